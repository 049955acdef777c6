#include "classes/glycolysis/learning/GlycolysisLearn.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::glycolysis {

using namespace step_events;

// The way back onto each step, undoing the step after it. Every change is made at once when
// the way back starts, unless a row gives a time; the arrows come back 200 ms (0.4 units)
// later, or at once where a row unlocks at 0.
void glycolysisBackSteps(lesson::Steps<Obj>& steps) {
  using enum Obj;

  // The topic title stays hidden.
  steps.back(1)
      .instantAt(0.4).to(Glucose1, 1)
      .unlock(0.4);

  steps.back(2)
      .atStart().to(kGlucoses2to5, 1)
          .in({Cell, Glucose1, GlucoseLabel})
          .out({Membrane, Carrier1, kSideLabels})
      .unlock(0.4);

  steps.back(3)
      .atStart().out({Carrier2, Carrier3}).in(Carrier1)
      .unlock(0.4);

  steps.back(4)
      .atStart().in({Carrier3, Membrane, kSideLabels, kGlucoses2to5})
          .out({HK, kAtp1, GlucoseRing})
          .to(GlucoseRing, 1).to(kAtp1, 1)
      .unlock(0.4);

  steps.back(5)
      .atStart().in({Bond1, GlucoseRing, P1}).out(G6P).to(P1, 2)
      .unlock(0.4);

  steps.back(6)
      .atStart().to(Adp1, 2).to(G6P, 1).in(HK)
      .unlock(0.4);

  steps.back(7)
      .atStart().out(kPGIWithSite).to(G6P, 3)
      .unlock(0.4);

  steps.back(8)
      .atStart().out(F6P).in(G6P)
      .unlock(0.4);

  steps.back(9)
      .atStart().to(F6P, 1).in(kPGIWithSite)
      .unlock(0.4);

  steps.back(10)
      .atStart().out({PFK, kAtp2}).to(F6P, 3).to(kAtp2, 1)
      .unlock(0.4);

  steps.back(11)
      .atStart().out(F16BP).in(F6P).to(kP2WithBond, 2)
      .unlock(0.4);

  steps.back(12)
      .atStart().to(Adp2, 2).to(F16BP, 1).to(kP2WithBond, 3).in(PFK)
      .unlock(0.4);

  steps.back(13)
      .atStart().out(ALD).to(F16BP, 2).to(kP2WithBond, 4)
      .unlock(0.4);

  steps.back(14)
      .atStart().in({F16BP, kP2WithBond, ALD}).out({DHAP, G3P1})
      .unlock(0.4);

  steps.back(15)
      .atStart().alpha(0.25, ALD).in(G3P1).out({SmallG3P, kMoleculeLabels}).to(DHAP, 1)
      .unlock(0.4);

  steps.back(16)
      .atStart().in(kMoleculeLabels).out(TPI).to(DHAP, 2)
      .unlock(0.4);

  steps.back(17)
      .atStart().in({DHAP, TPI}).out(G3P2)
      .unlock(0.4);

  steps.back(18)
      .atStart().alpha(0.5, TPI).to(G3P2, 1).to(SmallG3P, 1)
      .unlock(0.4);

  steps.back(19)
      .atStart().in(G3P2)
          .out({kG3P, GDH, NadPlus})
          .to({kG3P, NadPlus}, 1)
      .unlock(0.4);

  steps.back(20)
      .atStart().in(UpperBond).to(HAtom, 2).to(UpperBond, 2)
      .unlock(0.4);

  steps.back(21)
      .atStart().out(kRedoxLabels)
      .unlock(0.4);

  steps.back(22)
      .atStart().in({kRedoxLabels, NadPlus, HAtom}).out({HPlus, Nadh}).to(Electron, 1)
      .unlock(0.4);

  steps.back(23)
      .atStart().out({OAtom, Pi, BaseBond, PiBond}).to(OAtom, 1).to(Pi, 1)
      .unlock(0.4);

  steps.back(24)
      .atStart().in(kBpg).to(kBpgBodies, 2).to(kBpgBonds, 1).to(Nadh, 1)
      .unlock(0.4);

  // The first BPG, sent off right by step 25, is hidden where it stands.
  steps.back(25)
      .atStart().scale(SmallG3P, 1).to(SmallG3P, 2).in(SmallG3P)
          .in({GDH, Nadh, HPlus})
          .out(kBpg)
          .out({kBpgCopy, HPlus222, Nadh222})
      .unlock(0.4);

  steps.back(26)
      .atStart().alpha(0.2, GDH).in({HPlus, Nadh, HPlus222, Nadh222})
      .unlock(0.4);

  steps.back(27)
      .atStart().out({PGK, Adp3})
          .to(kBpgBodies, 4).to(kBpgBonds, 3)
          .to(kBpgCopy, 1)
          .to(Adp3, 1)
      .unlock(0.4);

  steps.back(28)
      .atStart().in(kBpgBonds)
          .to(Pi, 5).to(OAtom, 5).to(UpperBond, 4)
          .out({Adp3Bond, UpperBond, Minus2})
      .unlock(0.4);

  steps.back(29).unlock(0.4);

  steps.back(30)
      .atStart().in({kAtp3, Base, OAtom, Minus2, UpperBond})
          .to(Adp3, 2).to(Adp3Bond, 1).to(Pi, 6)
          .to(Base, 5).to(OAtom, 6).to(Minus2, 1).to(UpperBond, 5)
      .unlock(0.4);

  // The ATP and the 3PG that step 31 sent off right are hidden where they stand; the BPG
  // copy comes back at the left waiting place and fades in after the arrows are back.
  steps.back(31)
      .atStart().in(PGK)
          .out({k3pgCopy, kAtpCopy, k3pg, kBpgBonds, kAtp3})
      .instantAt(0.4).to({CopyBase, CopyPi, Oxy222, CopyBaseBond}, 4).to(CopyPiBond, 2)
      .span(0.4, 1.4).in(kBpgCopy)
      .unlock(0.4);

  steps.back(32)
      .atStart().in({kAtp3, kAtpCopy}).alpha(0.2, PGK).to(Pi, 8).to(CopyPi, 2)
      .unlock(0.4);

  steps.back(33)
      .atStart().in({k3pg, k3pgCopy})
          .out({PGM, TwoPG})
          .to(CopyBase, 2).to(Oxy222, 2).to(Minus222, 1).to(VBinding222, 1)
          .to(Base, 7).to(OAtom, 8).to(Minus2, 3).to(UpperBond, 7)
      .unlock(0.4);

  steps.back(34)
      .atStart().to(TwoPG, 1).in({PGM, k3pgCopy}).out(TwoPG222)
      .unlock(0.4);

  steps.back(35)
      .atStart().out(ENO).to(TwoPG, 3).to(TwoPG222, 1)
      .unlock(0.4);

  steps.back(36)
      .atStart().in(TwoPG).out(PEP).to(PEP, 1)
      .unlock(0.4);

  // The PEP is put where its copy stands before the copy goes.
  steps.back(37)
      .atStart().in({TwoPG222, PEP}).to(TwoPG, 4).to(PEP, 2)
      .instantAt(0.4).out({Pep222, Water})
      .unlock(0.4);

  steps.back(38)
      .atStart().in(ENO).to(PEP, 5).to(Pep222, 1)
      .unlock(0.4);

  // PK stays at the bottom of the drawing order.
  steps.back(39)
      .atStart().to(PEP, 3).to(Pep222, 3).to(Adp4, 1).to(KinaseH, 1)
          .out({Adp4, PK, KinaseH})
      .unlock(0.4);

  // The ATP copy's parts go back, hidden, to where step 32 left them, for the way back there.
  steps.back(40)
      .atStart().in({PEP, Adp4, KinaseH})
          .to(KinaseH, 2).to(Adp4, 2)
          .out({Pyruvate, PepPhosphate, Adp4Bond})
          .to(Pyruvate, 1).to(PepPhosphate, 1).to(Adp4Bond, 1)
          .to(Adp222, 1).to(CopyPi, 2).to(CopyBaseBond, 2)
      .unlock(0.4);

  // The ATP goes back to the right, where step 41 left it, also after a visit to step 43,
  // which formed the second ATP in PK with the same pictures.
  steps.back(41)
      .atStart().to(Pyruvate, 1)
          .to(Adp4, 3).to(PepPhosphate, 3).to(Adp4Bond, 2)
          .in({Adp4, PepPhosphate, Adp4Bond, Pyruvate})
          .out({Adp222, CopyPi, CopyBaseBond, CopyPyruvate})
      .unlock(0.4);

  steps.back(42)
      .atStart().in({Pep222, PK}).out({Pyruvate, Adp4, PepPhosphate, Adp4Bond})
      .unlock(0.4);

  steps.back(43)
      .atStart().out(Equation)
      .unlock(0);

  steps.back(44).send(SHOWTEXT).unlock(0.4);

  steps.back(45)
      .atStart().out(ProductTable)
      .send(HIDETEXT)
      .unlock(0);

  steps.back(46).send(SHOWTEXT).send(HIDEENDBUTTON).unlock(0.4);
}

}  // namespace mirelune::glycolysis
