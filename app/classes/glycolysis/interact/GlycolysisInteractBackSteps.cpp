#include "classes/glycolysis/interact/GlycolysisInteract.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::glycolysis::exercise {

namespace {
constexpr interact::Pose kGrowIn{.alpha = 1, .xScale = 1, .yScale = 1};
constexpr interact::Pose kShrinkIn{.alpha = 1, .xScale = 0.5, .yScale = 0.5};
}  // namespace

// The way back onto step k undoes forward step k + 1, starting at once, and arms step k's
// interaction again. Most ways back fade the step left out over the first unit, move what
// must go back while it is hidden, and fade step k's objects in over the third. The auto
// steps 35, 37 and 39 pass straight on backwards too, so they have no row; the end step
// and the finish step are never returned to.
void glycolysisInteractBackSteps(interact::Steps<Obj>& s) {
  using enum Obj;
  using namespace step_events;

  // Into the cell.
  s.back(1)
      .at(0).to(Glucose, 1)
      .arm(1);
  s.back(2)  // the transport protein turns back at once, while hidden
      .at(0).out({TransportProtein, Glucose})
      .instantAt(1).toTurning(TransportProtein, 1, 0).to(Glucose, 2)
      .at(1).in({TransportProtein, Glucose})
      .arm(2);
  s.back(3)  // the transport protein stays turned, at its keyframe 2
      .at(0).out({HK, GlucoseRing, kAtp1})
      .instantAt(1).to(Glucose, 3)
      .at(1).in({TransportProtein, Glucose, Membrane})
      .arm(2);

  // Hexokinase.
  s.back(4)
      .at(0).out(GlucoseRing)
      .at(1).to(GlucoseRing, 1)
      .at(2).in(GlucoseRing)
      .arm(3);
  s.back(5)
      .at(0).out(kAtp1)
      .at(1).to(kAtp1, 1)
      .at(2).in(kAtp1)
      .arm(3);
  s.back(6)
      .at(0).out(Highlight).in(Bond1)
      .arm(1);
  s.back(7)
      .at(0).out(G6P)
      .at(1).to(P1, 2)
      .at(2).in({P1, GlucoseRing, Highlight})
      .arm(3);
  s.back(8)
      .at(0).out(G6P)
      .at(1).to(G6P, 1)
      .at(2).in(G6P)
      .arm(3);
  s.back(9)
      .at(0).out({Adp1, PGI, PGIActiveSite})
      .at(1).to(Adp1, 2)
      .at(2).in({HK, Adp1})
      .arm(3);

  // Phosphoglucose isomerase.
  s.back(10)
      .at(0).out(G6P)
      .at(1).to(G6P, 3)
      .at(2).in(G6P)
      .arm(3);
  s.back(11)  // G6P comes back in PGI, where it was left
      .at(0).out(F6P)
      .at(2).in(G6P)
      .arm(3);
  s.back(12)
      .at(0).out({PFK, F6P})
      .at(1).to(F6P, 1)
      .at(2).in({PGI, PGIActiveSite, F6P})
      .arm(3);

  // Phosphofructokinase.
  s.back(13)
      .at(0).out({F6P, kAtp2})
      .at(1).to(F6P, 3)
      .at(2).in(F6P)
      .arm(3);
  s.back(14)
      .at(0).out(kAtp2)
      .at(1).to(kAtp2, 1)
      .at(2).in(kAtp2)
      .arm(3);
  s.back(15)
      .at(0).out(Highlight)
      .instantAt(1).to(Highlight, 1)
      .at(1).in(Bond2)
      .arm(2);
  s.back(16)  // bond 2 stays hidden
      .at(0).out(kP2AndBond)
      .at(1).to(kP2AndBond, 2)
      .at(2).in({P2, Highlight})
      .arm(3);
  s.back(17)
      .atStart().offset(kP2AndBond, 0)
      .at(0).out(Adp2)
      .at(1).to(Adp2, 2)
      .at(2).in(Adp2)
      .arm(3);
  s.back(18)
      .at(0).out({F6P, kP2AndBond, ALD})
      .at(1).to(F6P, 4).to(kP2AndBond, 3)
      .at(2).in({F6P, kP2AndBond, PFK})
      .arm(3);

  // Aldolase.
  s.back(19)
      .at(0).out({F6P, kP2AndBond})
      .at(1).to(F6P, 5).to(kP2AndBond, 4)
      .at(2).in({F6P, kP2AndBond})
      .arm(3);
  s.back(20)  // the sugar comes back in ALD, where it was left
      .at(0).out({DHAP, G3P1})
      .at(2).in({F6P, kP2AndBond})
      .arm(3);
  s.back(21)
      .at(0).to(DHAP, 1)
      .arm(1);
  s.back(22)  // G3P 1 is seen growing back below ALD
      .at(0).out(TPI)
      .at(1).toScaling(G3P1, 1, 1)
      .at(2).in(ALD)
      .arm(3);

  // Triose phosphate isomerase.
  s.back(23)
      .at(0).out(DHAP)
      .at(1).to(DHAP, 2)
      .at(2).in(DHAP)
      .arm(3);
  s.back(24)
      .at(0).out(G3P2)
      .at(1).in(DHAP)
      .arm(2);
  s.back(25)  // G3P 1 keeps waiting at half size
      .at(0).out({GDH, NadPlus, kG3P})
      .at(1).to(G3P2, 1)
      .at(2).in({G3P2, TPI})
      .arm(3);

  // G3P dehydrogenase.
  s.back(26)
      .at(0).to({kG3P, NadPlus}, 1)
      .arm(1);
  s.back(27)
      .at(0).in(UpperBond)
      .arm(1);
  s.back(28)
      .at(0).out({HAtom, ZoomH})
      .at(1).to(HAtom, 2)
      .at(2).in(HAtom)
      .arm(3);
  s.back(29)
      .at(0).out({Nadh, HPlus})
      .at(1).to(Electron, 1)
      .at(2).in({NadPlus, HAtom, ZoomH})
      .arm(3);
  s.back(30)
      .at(0).out({kFreePhosphate, HPlus, Nadh})
      .at(1).to({HPlus, Nadh}, 1)
      .at(2).in({HPlus, Nadh})
      .arm(3);
  s.back(31)
      .atStart().offset(PiBond, 7)
      .at(0).out({BaseBond, kFreePhosphate})
      .at(1).to(kPiAndO, 1).to(PiBond, 8)
      .at(2).in(kFreePhosphate)
      .arm(3);
  // G3P 1 back to its waiting place, and the first BPG in GDH.
  s.back(32)
      .atStart().scale(G3P1, 0.5).offset(kBpgBonds, -1)
      .at(0).out({kG3P, NadPlus, BpgCopy})
      .instantAt(1).to({G3P1, NadPlus, UpperBond}, 2).to(HAtom, 3)  // the last three hidden
      .instantAt(1).to({Base, kPiAndO}, 2).to(kBpgBonds, 1)
      .at(1).in({Base, kBpgParts, G3P1})
      .arm(2);
  // The second G3P and NAD+ at their start; the BPG copy keeps waiting.
  s.back(33)
      .at(0).out({PGK, Adp3, Base, kBpgParts, Nadh, HPlus})
      .instantAt(1).to({kG3P, NadPlus}, 1).to({kPiAndO, BaseBond}, 1).to(PiBond, 8)
      .instantAt(1).to({Electron, Nadh, HPlus}, 1)  // hidden
      .at(1).in(GDH).in({kG3P, NadPlus})
      .arm(2);

  // Phosphoglycerate kinase.
  s.back(34)  // from 36, over the auto step 35: BPG to the left
      .atStart().offset(OAtom, 0)
      .at(0).to({Base, kPiAndO}, 4).to(kBpgBonds, 3).to(Adp3, 1)
      .arm(1);
  s.back(36)  // from 38, over the auto step 37: BPG in PGK again
      .at(0).out({UpperBond, Adp3Bond})
      .at(1).to(kPiAndO, 5).to(UpperBond, 4)
      .at(2).in(kBpgBonds)
      .arm(3);
  // From 40, over the auto step 39: 3PG and ATP in PGK, the BPG copy back at its place.
  s.back(38)
      .atStart().scale(BpgCopy, 0.5)
      .at(0).out({k3PG, kAtp3, kBpgBonds, ThreePgCopy})
      .instantAt(1).to(kBaseAndUpperBond, 5).to(OAtom, 6)  // 3PG in PGK
      .instantAt(1).to(Adp3, 2).to(Adp3Bond, 1).to(Pi, 6)  // ATP in PGK
      .instantAt(1).to(kBpgBonds, 4)  // hidden
      .at(1).in(k3PG)
      .at(2).in(kAtp3)
      .instantAt(3).to(BpgCopy, 1)  // its waiting place
      .at(3).in(BpgCopy)
      .arm(4);
  // The second BPG at the left; the 3PG copy keeps waiting.
  s.back(40)
      .atStart().offset(OAtom, 0)
      .at(0).out({PGM, Adp3, Adp3Bond, UpperBond, Base, OAtom, Pi, kBpgBonds})
      .at(1).to({Adp3, Adp3Bond}, 1).to(UpperBond, 5).to({Base, kPiAndO}, 4).to(kBpgBonds, 3)
      .at(2).in({PGK, Adp3, Base, kBpgParts})
      .arm(3);

  // Phosphoglycerate mutase.
  s.back(41)
      .at(0).out(k3PG)
      .at(1).to(kBaseAndUpperBond, 7).to(OAtom, 8)
      .at(2).in(k3PG)
      .arm(3);
  s.back(42)
      .at(0).out(TwoPG).in(k3PG)
      .arm(1);
  s.back(43)  // the 3PG copy goes back to its waiting place, the 2PG back into PGM
      .at(0).in(ThreePgCopy).out(k3PG)
      .instantAt(1).to(kBaseAndUpperBond, 8).to(OAtom, 9)  // hidden
      .span(1, 3).toScaling(ThreePgCopy, 1, 0.5)
      .at(3).out(TwoPgCopy).tweenTo(TwoPG, 1, kGrowIn)
      .arm(4);
  s.back(44)
      .at(0).out(ENO)
      .at(1).to(kBaseAndUpperBond, 7).to(OAtom, 8).to(TwoPgCopy, 1).out(TwoPG)
      .at(2).to(TwoPG, 2).in({PGM, k3PG})
      .arm(3);

  // Enolase.
  s.back(45)
      .at(0).out(TwoPG)
      .instantAt(1).to(TwoPG, 3)
      .at(1).in(TwoPG)
      .arm(2);
  s.back(46)
      .at(0).out({PEP, Water})
      .instantAt(1).to(Water, 1)
      .at(1).in(TwoPG)
      .arm(2);
  s.back(47)  // PEP back in ENO, the 2PG copy back at its second waiting place
      .at(0).out(PepCopy).tweenTo(PEP, 1, kGrowIn)
      .at(1).out(TwoPG).tweenTo(TwoPgCopy, 2, kShrinkIn)
      .at(2).to(TwoPG, 4)  // hidden
      .arm(3);
  s.back(48)  // the PEP copy is seen going back to its first waiting place
      .at(0).out({Adp4, PK, Water, PEP, KinaseH})
      .at(1).to(PEP, 1).to(TwoPG, 3).to(Water, 1).to(PepCopy, 1)
      .at(2).in({ENO, TwoPG})
      .arm(3);

  // Pyruvate kinase.
  s.back(49)
      .at(0).out(PEP)
      .at(1).to(PEP, 3)
      .at(2).in(PEP)
      .arm(3);
  s.back(50)
      .at(0).out({Adp4, KinaseH})
      .at(1).to({Adp4, KinaseH}, 1)
      .at(2).in({Adp4, KinaseH})
      .arm(3);
  s.back(51)
      .at(0).out({PepWithoutPhosphate, PepPhosphate})
      .at(1).in(PEP)
      .arm(2);
  s.back(52)
      .at(0).out({PepPhosphate, Adp4Bond, KinaseH, Pyruvate})
      .at(1).to(PepPhosphate, 1).to(KinaseH, 2)
      .at(2).in({PepPhosphate, KinaseH, PepWithoutPhosphate})
      .arm(3);
  s.back(53)
      .atStart().offset(Adp4Bond, 0)
      .at(0).to(Pyruvate, 1)  // hidden
      .at(1).in(Pyruvate)
      .arm(2);
  s.back(54)  // ATP back in PK; the PEP copy waits at the left again
      .atStart().scale(PepCopy, 0.5).to(PepCopy, 2)
      .at(0).out({Adp4, PEP, KinaseH})
      .at(1).to({Adp4, PepPhosphate}, 2).to(Adp4Bond, 1).to(PEP, 4)
      .at(2).in({Adp4Bond, PepPhosphate, Adp4, PepCopy})
      .arm(3);
  s.back(55)  // the next arrow goes while the group waits again
      .atStart().send(LOCKNEXT)
      .at(0).out({PEP, Adp4, KinaseH, PepPhosphate, Pyruvate, Adp4Bond, Equation})
      .at(1).to(PEP, 3).to(Pyruvate, 1)
      .at(2).to({Adp4, KinaseH, PepPhosphate, Adp4Bond}, 1)
      .at(3).in({PEP, Adp4, KinaseH})
      .arm(4);

  // The summary. The next arrow is still enabled from the step left, so these send no
  // unlock of it.
  s.back(56)  // the equation stays
      .atStart().send(SHOWTEXT)
      .keepNext()
      .arm(0);
  s.back(57)
      .atStart().send(HIDETEXT)
      .at(0).out(ProductTable)
      .keepNext()
      .arm(1);
  s.back(58)
      .atStart().send(SHOWTEXT).send(HIDEENDBUTTON)
      .keepNext()
      .arm(0);
}

}  // namespace mirelune::glycolysis::exercise
