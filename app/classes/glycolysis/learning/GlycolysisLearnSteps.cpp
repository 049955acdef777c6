#include "classes/glycolysis/learning/GlycolysisLearn.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::glycolysis {

using namespace step_events;

// Forward steps. `span(a, b)` runs from a to b units after the step starts, `instantAt(a)`
// changes at once at a, `atStart()` when the step begins.
void glycolysisForwardSteps(lesson::Steps<Obj>& steps) {
  using enum Obj;

  // Glucose carried into the cell.
  steps.forward(1)
      .span(1, 2).in({Cell, kGlucoses})
      .span(3, 4).in(GlucoseLabel)
      .unlock(4);

  steps.forward(2)
      .send(TITLEREMOVE)
      .span(1, 3).to(Glucose1, 2)
      .unlock(3);

  // The other glucoses move while the cell gives way to the membrane: from the step's start.
  steps.forward(3)
      .span(0, 2).to(kGlucoses2to5, 2)
      .span(1, 2).out({Cell, Glucose1, GlucoseLabel})
      .span(2, 3).in({Membrane, Carrier1})
      .span(5, 6).in(kSideLabels)
      .unlock(6);

  steps.forward(4)
      .span(1, 2).in(Carrier2).out(Carrier1)
      .span(2, 3).in(Carrier3).out(Carrier2)
      .unlock(3);

  // Hexokinase.
  steps.forward(5)
      .span(1, 2).out({Carrier3, Membrane, kSideLabels, kGlucoses2to5})
      .span(2, 3).in({GlucoseRing, HK})
      .span(3, 4).in(kAtp1)
      .span(6, 8).to(GlucoseRing, 2)
      .span(8, 10).to(kAtp1, 2)
      .unlock(10);

  steps.forward(6)
      .span(1, 2).out(Bond1)
      .span(2, 4).to(P1, 3)
      .span(4, 5).out({GlucoseRing, P1}).in(G6P)
      .unlock(5);

  steps.forward(7)
      .span(1, 3).to(Adp1, 3)
      .span(3, 5).to(G6P, 3)
      .span(5, 7).out(HK)
      .unlock(7);

  // Phosphoglucose isomerase.
  steps.forward(8)
      .span(1, 2).in(kPGIWithSite)
      .span(2, 4).to(G6P, 4)
      .unlock(4);

  steps.forward(9)
      .span(1, 2).in(F6P).out(G6P)
      .unlock(2);

  // The arrows come back as PGI starts to fade, one unit before it has gone.
  steps.forward(10)
      .span(1, 3).to(F6P, 3)
      .span(3, 4).out(kPGIWithSite)
      .unlock(3);

  // Phosphofructokinase.
  steps.forward(11)
      .span(1, 2).in(PFK)
      .span(1, 3).to(F6P, 4)
      .span(3, 4).in(kAtp2)
      .span(4, 6).to(kAtp2, 2)
      .unlock(6);

  steps.forward(12)
      .instantAt(1).in(F16BP)
      .span(1, 2).out(F6P)
      .span(2, 3).out(Bond2)
      .span(3, 5).to(kP2WithBond, 3)
      .span(5, 6).in(Bond2)
      .unlock(6);

  steps.forward(13)
      .span(1, 4).to(Adp2, 3)
      .span(1, 3).out(PFK)
      .span(3, 4).to(F16BP, 2).to(kP2WithBond, 4)
      .unlock(4);

  // Aldolase.
  steps.forward(14)
      .span(1, 2).in(ALD)
      .span(2, 4).to(F16BP, 3).to(kP2WithBond, 5)
      .unlock(4);

  steps.forward(15)
      .span(1, 2).out({F16BP, kP2WithBond})
      .span(1, 3).in({DHAP, G3P1})
      .span(1, 3).alpha(0.25, ALD)
      .unlock(3);

  steps.forward(16)
      .span(1, 2).out(ALD)
      .span(2, 4).to(DHAP, 2)
      .span(4, 5).out(G3P1)
      .span(5, 6).in(SmallG3P)
      .span(6, 7).in(kMoleculeLabels)
      .unlock(7);

  // Triose phosphate isomerase.
  steps.forward(17)
      .span(1, 2).out(kMoleculeLabels)
      .span(2, 3).in(TPI)
      .span(3, 5).to(DHAP, 3)
      .unlock(5);

  steps.forward(18)
      .span(1, 3).out(DHAP)
      .span(3, 5).in(G3P2)
      .span(3, 5).alpha(0.5, TPI)
      .unlock(5);

  steps.forward(19)
      .span(1, 2).out(TPI)
      .span(1, 3).to(G3P2, 2)
      .span(1, 3).to(SmallG3P, 2)
      .unlock(3);

  // G3P dehydrogenase.
  steps.forward(20)
      .span(1, 2).in(GDH)
      .instantAt(2).out(G3P2).in(kG3P)
      .span(2, 4).to(kG3P, 2)
      .span(4, 5).in(NadPlus)
      .span(5, 7).to(NadPlus, 2)
      .unlock(7);

  steps.forward(21)
      .span(1, 2).out(UpperBond)
      .span(2, 4).to(HAtom, 3)
      .unlock(4);

  steps.forward(22)
      .span(1, 2).in(kRedoxLabels)
      .unlock(2);

  steps.forward(23)
      .atStart().scale({ZoomH, HPlus}, 3)
      .span(1, 2).out(kRedoxLabels)
      .span(2, 3).in(ZoomH)
      .span(5, 6).out(ZoomH).in({Electron, HPlus})
      .span(6, 8).to(Electron, 2)
      .span(8, 9).out({Electron, NadPlus, HAtom}).in(Nadh)
      .unlock(9);

  steps.forward(24)
      .instantAt(1).to(PiBond, 8)
      .span(1, 2).in({OAtom, Pi, PiBond})
      .span(2, 4).to(OAtom, 2).to(Pi, 2).to(PiBond, 1)
      .span(4, 5).in(BaseBond)
      .unlock(5);

  steps.forward(25)
      .span(1, 3).to(kBpgBodies, 3).to(kBpgBonds, 2)
      .span(3, 5).to(Nadh, 2)
      .unlock(5);

  // The same reaction for the second G3P. The grown small G3P fades out where the second
  // G3P fades in: at the base's keyframe 2, so that nothing jumps at the cross-fade.
  steps.forward(26)
      .span(1, 2).scale(SmallG3P, 2).moveToKeyframeOf(SmallG3P, Base, 2)
      .span(1, 2).out({kBpg, Nadh, HPlus, ZoomH, Electron})
      .span(2, 3).out(SmallG3P)
      .instantAt(2).to(NadPlus, 1).to(HAtom, 2).to(UpperBond, 2).to(Base, 2).to(Pi, 1).to(OAtom, 1)
          .to(BaseBond, 1).to(PiBond, 8).to(Nadh, 1).to(HPlus, 1).to(ZoomH, 1).to(Electron, 1)
      .span(2, 3).in(kG3P)
      .span(3, 4).in(NadPlus)
      .span(4, 5).to(NadPlus, 2)
      .span(5, 6).out(UpperBond)
      .span(6, 7).to(HAtom, 3)
      .span(7, 8).in(ZoomH)
      .span(8, 9).out(ZoomH).in({Electron, HPlus})
      .span(9, 10).to(Electron, 2)
      .span(10, 11).out({Electron, NadPlus, HAtom}).in(Nadh)
      .span(11, 12).in({OAtom, Pi, PiBond})
      .span(12, 13).to(OAtom, 2).to(Pi, 2).to(PiBond, 1)
      .span(13, 14).in(BaseBond)
      .span(14, 15).to(Nadh, 2)
      .span(15, 16).to(kBpgBodies, 4).to(kBpgBonds, 3)
      .span(16, 17).alpha(0.2, GDH)
      .span(17, 18).in({kBpgCopy, HPlus222, Nadh222})
      .unlock(18);

  steps.forward(27)
      .span(1, 2).out({HPlus, Nadh, HPlus222, Nadh222, GDH})
      .unlock(2);

  // Phosphoglycerate kinase.
  steps.forward(28)
      .span(1, 4).to({CopyBase, CopyPi, Oxy222, CopyBaseBond}, 4).to(CopyPiBond, 2)
      .span(1, 2).in(PGK)
      .span(2, 3).to(kBpgBodies, 5).to(kBpgBonds, 4)
      .span(3, 4).in(Adp3)
      .span(4, 5).to(Adp3, 2)
      .unlock(5);

  steps.forward(29)
      .span(1, 2).out(kBpgBonds)
      .span(2, 3).to(Pi, 6)
      .span(3, 4).in(Adp3Bond)
      .span(4, 5).to(OAtom, 6).to(UpperBond, 5)
      .span(5, 6).in({UpperBond, Minus2})
      .unlock(6);

  steps.forward(30).unlock(1);

  steps.forward(31)
      .span(1, 3).to(Adp3, 3).to(Adp3Bond, 2).to(Pi, 7)
      .span(3, 5).to(Base, 6).to(OAtom, 7).to(UpperBond, 6).to(Minus2, 2)
      .unlock(5);

  // The same reaction for the second BPG: the first one's pictures, hidden, go back to the
  // left waiting place and take over from the BPG copy.
  steps.forward(32)
      .atStart().out({Base, OAtom, UpperBond, Minus2, BaseBond, PiBond, kAtp3})
          .to({Adp3, Adp3Bond}, 1)
          .to(Base, 4).to(OAtom, 4).to(Pi, 4).to(BaseBond, 3).to(PiBond, 3)
      .instantAt(1).in(kBpg).out(kBpgCopy)
      .span(1, 2).to(kBpgBodies, 5).to(kBpgBonds, 4)
      .span(2, 3).in(Adp3)
      .span(3, 4).to(Adp3, 2)
      .span(4, 5).out(kBpgBonds)
      .span(5, 6).to(Pi, 6)
      .span(6, 7).in(Adp3Bond)
      .span(7, 8).to(OAtom, 6).to(UpperBond, 5).to(Minus2, 1)
      .span(8, 9).in({UpperBond, Minus2})
      .span(9, 10).to(Adp3, 4).to(Adp3Bond, 3).to(Pi, 8)
      .span(10, 11).to(Base, 7).to(OAtom, 8).to(UpperBond, 7).to(Minus2, 3)
      .span(11, 12).alpha(0.2, PGK)
      .instantAt(12).to(CopyBase, 2).to(Oxy222, 2).to(CopyPi, 2).to(CopyBaseBond, 2)
      .span(12, 13).in({k3pgCopy, kAtpCopy})
      .unlock(13);

  steps.forward(33)
      .span(1, 3).out({kAtp3, kAtpCopy, PGK})
      .unlock(3);

  // Phosphoglycerate mutase.
  steps.forward(34)
      .span(1, 4).to({CopyBase, Oxy222}, 3).to({Minus222, VBinding222}, 2)
      .span(1, 2).in(PGM)
      .span(3, 4).to(Base, 8).to(OAtom, 9).to(Minus2, 4).to(UpperBond, 8)
      .span(4, 5).in(TwoPG)
      .span(5, 6).out(k3pg)
      .unlock(6);

  steps.forward(35)
      .span(1, 2).to(TwoPG, 2)
      .instantAt(2).in(TwoPG222).out(TwoPG)
      .span(2, 3).to(TwoPG, 1)
      .span(3, 4).to(Base, 7).to(OAtom, 8).to(Minus2, 3).to(UpperBond, 7)
      .instantAt(4).in(k3pg).out(k3pgCopy)
      .span(4, 5).to(Base, 8).to(OAtom, 9).to(Minus2, 4).to(UpperBond, 8)
      .span(5, 6).in(TwoPG)
      .span(6, 7).out(k3pg)
      .span(7, 8).to(TwoPG, 3)
      .span(8, 9).out(PGM)
      .unlock(9);

  // Enolase.
  steps.forward(36)
      .span(1, 4).to(TwoPG222, 2)
      .span(1, 3).in(ENO)
      .span(3, 4).to(TwoPG, 4)
      .unlock(4);

  steps.forward(37)
      .instantAt(1).out(TwoPG).to(Water, 3)
      .span(1, 2).in({PEP, Water})
      .span(4, 6).to(Water, 4)
      .span(6, 7).out(Water)
      .span(7, 8).to(PEP, 2)
      .unlock(8);

  steps.forward(38)
      .instantAt(1).in(Pep222).out(PEP).to(TwoPG, 3).to(PEP, 1).to(Water, 3)
      .span(1, 2).in(TwoPG)
      .instantAt(2).out(TwoPG222)
      .span(2, 3).to(TwoPG, 4)
      .instantAt(5).out(TwoPG)
      .span(5, 6).in({PEP, Water})
      .span(8, 10).to(Water, 4)
      .span(10, 11).to(PEP, 5)
      .unlock(11);

  steps.forward(39)
      .span(1, 2).out(ENO)
      .span(2, 4).to(PEP, 3).to(Pep222, 3)
      .unlock(4);

  // Pyruvate kinase, beneath everything from here on.
  steps.forward(40)
      .atStart().toBack(PK)
      .span(1, 2).in({Adp4, PK, KinaseH})
      .span(2, 3).to(PEP, 4).to(Pep222, 2)
      .span(3, 4).to({Adp4, KinaseH}, 2)
      .unlock(4);

  steps.forward(41)
      .span(1, 2).to(KinaseH, 3)
      .span(2, 3).in({Pyruvate, PepPhosphate})
      .span(3, 4).out({PEP, KinaseH})
      .span(4, 6).to(PepPhosphate, 2)
      .span(6, 7).in(Adp4Bond)
      .span(7, 8).to(Adp4, 3).to(PepPhosphate, 3).to(Adp4Bond, 2)
      .unlock(8);

  // Copies take the places of the ATP and the pyruvate.
  steps.forward(42)
      .span(1, 2).to(Pyruvate, 2)
      .instantAt(2).out({Adp4, PepPhosphate, Adp4Bond, Pyruvate})
          .to(Adp222, 2).to(CopyPi, 3).to(CopyBaseBond, 3)
          .in({Adp222, CopyPi, CopyBaseBond, CopyPyruvate})
      .unlock(2);

  // The same reaction for the second PEP; its ATP stays in PK.
  steps.forward(43)
      .instantAt(1).to(PEP, 3).to(Adp4, 1).to(PepPhosphate, 1).to(Adp4Bond, 1).to(Pyruvate, 1)
          .to(KinaseH, 1)
          .out(Pep222)
          .in({Adp4, PEP, KinaseH})
      .span(1, 2).to(PEP, 4)
      .span(2, 3).to({Adp4, KinaseH}, 2)
      .span(3, 4).to(KinaseH, 3)
      .span(4, 5).in(PepPhosphate)
      .span(5, 6).in(Pyruvate)
      .span(6, 7).out({PEP, KinaseH})
      .span(7, 8).to(PepPhosphate, 2)
      .span(8, 9).in(Adp4Bond)
      .span(9, 10).alpha(0.2, PK)
      .unlock(10);

  // The summary.
  steps.forward(44)
      .span(1, 2).in(Equation)
      .unlock(2);

  steps.forward(45).send(HIDETEXT).unlock(1);

  steps.forward(46)
      .send(SHOWTEXT)
      .span(1, 2).in(ProductTable)
      .unlock(2);

  steps.forward(47).send(HIDETEXT).send(SHOWENDBUTTON).unlock(1);

  steps.forward(48).send(LEARNFINISH).unlock(1);
}

}  // namespace mirelune::glycolysis
