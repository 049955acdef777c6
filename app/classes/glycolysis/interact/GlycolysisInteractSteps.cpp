#include "classes/glycolysis/interact/GlycolysisInteract.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::glycolysis::exercise {

namespace {
// A molecule and its copy change places at half size: the one that leaves shrinks as it
// fades, the one that takes over grows back to full size.
constexpr interact::Pose kShrinkOut{.alpha = 0, .xScale = 0.5, .yScale = 0.5};
constexpr interact::Pose kGrowOut{.alpha = 0, .xScale = 1, .yScale = 1};
}  // namespace

// Forward: a stage at n starts n units after the step; every tween lasts one unit unless
// its span says otherwise. `instantAt(t).to` puts an object at a keyframe without a tween.
// A stage that the arming does not wait for runs past the row's arming time.
void glycolysisInteractSteps(interact::Steps<Obj>& s) {
  using enum Obj;
  using namespace step_events;

  // Into the cell through the transport protein.
  s.drag(1, {.object = Glucose})
      .at(1).in({Membrane, TransportProtein, Glucose})
      .arm(2);
  s.tap(2, TransportProtein)
      .at(1).to(Glucose, 2)  // the protein's outer mouth
      .arm(2);
  s.drag(3, {.object = Glucose, .targetIndex = 2, .invertHit = true})
      .at(1).in(Carrier).out({TransportProtein, Glucose})
      .instantAt(2).toTurning(TransportProtein, 2, 180).to(Glucose, 3)  // the inner mouth
      .at(2).out(Carrier).in({TransportProtein, Glucose})
      .arm(3);

  // Hexokinase.
  s.drag(4, {.object = GlucoseRing})
      .at(1).out({TransportProtein, Glucose, Membrane})
      .at(2).in(HK)
      .at(3).in({GlucoseRing, kAtp1})
      .arm(4);
  s.drag(5, {.object = Adp1, .with = kAtp1})
      .at(1).to(GlucoseRing, 2)
      .arm(2);
  s.tap(6, Adp1)
      .at(1).to(kAtp1, 2)
      .arm(2);
  s.drag(7, {.object = P1})
      .at(1).out(Bond1)  // the bond breaks
      .at(2).in(Highlight)
      .arm(3);
  s.drag(8, {.object = G6P, .invertHit = true})
      .at(1).to(P1, 3)  // onto the hydroxyl group
      .at(2).out({GlucoseRing, Highlight}).in(GlucoseRingWithoutH)
      .at(3).out({GlucoseRingWithoutH, P1}).in(G6P)
      .arm(4);
  s.drag(9, {.object = Adp1, .targetIndex = 2, .invertHit = true})
      .at(1).to(G6P, 3)  // upper left
      .arm(2);

  // Phosphoglucose isomerase.
  s.drag(10, {.object = G6P, .targetIndex = 2})
      .at(1).to(Adp1, 3)  // off right
      .at(2).out(HK)
      .at(3).in({PGI, PGIActiveSite})
      .arm(4);
  s.tap(11, PGI)
      .at(1).to(G6P, 4)
      .arm(2);
  s.drag(12, {.object = F6P, .invertHit = true})
      .at(1).in(F6P).out(G6P)
      .arm(2);

  // Phosphofructokinase.
  s.drag(13, {.object = F6P, .targetIndex = 2})
      .at(1).to(F6P, 3)  // left
      .at(2).out({PGI, PGIActiveSite})
      .at(3).in(PFK)
      .arm(4);
  s.drag(14, {.object = Adp2, .with = kAtp2})
      .at(1).to(F6P, 4)
      .at(2).in(kAtp2)
      .arm(3);
  s.tap(15, Adp2)
      .at(1).to(kAtp2, 2)
      .arm(2);
  s.drag(16, {.object = P2})
      .instantAt(1).to(Highlight, 2)
      .at(1).out(Bond2)
      .at(2).in(Highlight)
      .arm(3);
  s.drag(17, {.object = Adp2, .targetIndex = 2, .invertHit = true})
      .at(1).to(kP2AndBond, 3)  // on F6P's right end: F1,6-BP
      .at(2).out(Highlight).in(Bond2)
      .arm(3);
  s.drag(18, {.object = F6P, .targetIndex = 3, .invertHit = true, .withField = "otherObj1"})
      .atStart().offset(kP2AndBond, -1)
      .at(1).to(Adp2, 3)  // off right
      .arm(2);

  // Aldolase.
  s.drag(19, {.object = F6P, .targetIndex = 4, .withField = "otherObj1"})
      .at(1).to(F6P, 5).to(kP2AndBond, 4)  // left
      .at(2).out(PFK)
      .at(3).in(ALD)
      .arm(4);
  s.tap(20, ALD)
      .at(1).to(F6P, 6).to(kP2AndBond, 5)
      .arm(2);
  s.drag(21, {.object = DHAP, .invertHit = true})
      .at(1).in({DHAP, G3P1})
      .span(1, 3).out({F6P, kP2AndBond})
      .arm(3);
  s.drag(22, {.object = G3P1, .invertHit = true})
      .at(1).to(DHAP, 2)  // left
      .arm(2);

  // Triose phosphate isomerase; the first G3P waits in the upper right.
  s.drag(23, {.object = DHAP, .targetIndex = 2})
      .at(1).toScaling(G3P1, 2, 0.5)
      .at(2).out(ALD)
      .at(3).in(TPI)  // runs on
      .arm(3);
  s.tap(24, TPI)
      .at(1).to(DHAP, 3)
      .arm(2);
  s.tap(25, G3P2)
      .at(1).in(G3P2).out(DHAP)
      .arm(2);

  // G3P dehydrogenase: the G3P picture gives way to the base with its top.
  s.group(26, kGdhGroup)
      .at(1).to(G3P2, 2).out(TPI)
      .at(2).in({kG3P, GDH, NadPlus})
      .at(3).out(G3P2)
      .arm(4);
  s.tap(27, Base)
      .at(1).to({kG3P, NadPlus}, 2)
      .arm(2);
  s.drag(28, {.object = HAtom})
      .at(1).out(UpperBond)  // the H atom comes loose
      .arm(2);
  s.tap(29, ZoomH)
      .atStart().scale(ZoomH, 3)
      .at(1).to(HAtom, 3)  // beside NAD+
      .at(2).in(ZoomH)
      .arm(3);
  s.group(30, kNadhGroup)
      .atStart().scale(HPlus, 3)
      .at(1).in({Electron, HPlus})
      .at(2).to(Electron, 2)  // to NAD+
      .at(3).in(Nadh)
      .at(4).out({Electron, NadPlus, HAtom, ZoomH})  // runs on
      .arm(4);
  s.drag(31, {.object = Pi, .with = {OAtom, PiBond}})
      .atStart().offset(PiBond, 7)
      .at(1).to({HPlus, Nadh}, 2)  // off right
      .instantAt(2).to(PiBond, 8)
      .at(2).in(kFreePhosphate)  // lower left
      .arm(3);
  s.drag(32, {.object = Base, .targetIndex = 2, .invertHit = true, .withField = "otherObj2"})
      .atStart().offset(kBpgBonds, -1)
      .at(1).to(kPiAndO, 2).to(PiBond, 1)  // onto the base in GDH
      .at(2).in(BaseBond)  // BPG
      .arm(3);
  // The first BPG waits as its copy; the second G3P and NAD+ come in at their start.
  s.group(33, kGdhGroup)
      .atStart().scale(BpgCopy, 0.5)
      .at(1).to({Base, kPiAndO}, 3).to(kBpgBonds, 2)  // BPG to the upper left
      .at(2).out({kG3P, kBpgParts})
      .instantAt(3).to({kG3P, kPiAndO, BaseBond}, 1).to(PiBond, 8)
      .instantAt(3).to({NadPlus, Nadh, HPlus, ZoomH, Electron}, 1).out({Nadh, HPlus, ZoomH, Electron})
      .at(3).in(BpgCopy)  // at its waiting place
      .span(3, 4.5).tweenTo(G3P1, 3, kGrowOut)
      .at(4).in({kG3P, NadPlus})
      .arm(5);

  // Phosphoglycerate kinase, after the second G3P's replay.
  s.group(34, kPgkGroup)
      .atStart().offset(OAtom, 0)
      .at(1).to(kG3P, 2)
      .at(2).to(NadPlus, 2)
      .at(3).out(UpperBond)
      .at(4).to(HAtom, 3)
      .at(5).in(ZoomH)
      .at(6).in({Electron, HPlus})
      .at(7).to(Electron, 2)
      .at(8).out({Electron, NadPlus, HAtom, ZoomH}).in(Nadh)
      .at(9).to(Nadh, 2)  // off right
      .at(10).to(HPlus, 2)  // off right
      .at(11).in({OAtom, Pi, PiBond})
      .at(12).to(kPiAndO, 2).to(PiBond, 1)
      .at(13).in(BaseBond)
      .at(14).to({Base, kPiAndO}, 4).to(kBpgBonds, 3)  // BPG to the left
      .at(15).out(GDH)
      .at(16).in({PGK, Adp3})  // runs on
      .arm(16);
  s.autoStep(35).arm(1);  // passes on at once; the step after it unlocks the back arrow
  s.tap(36, PGK)
      .at(1).to({Base, kPiAndO}, 5).to(kBpgBonds, 4)  // BPG in PGK
      .at(2).to(Adp3, 2)  // runs on
      .arm(2);
  s.autoStep(37).arm(1);
  s.tap(38, PGK)
      .at(1).out(kBpgBonds)
      .at(2).to(Pi, 6)  // onto ADP 3
      .at(3).in(Adp3Bond)  // ATP
      .at(4).to(OAtom, 6).to(UpperBond, 5)  // on top of the base
      .at(5).in(UpperBond)  // 3PG
      .arm(6);
  s.autoStep(39).arm(1);
  // The first 3PG waits as its copy; the second BPG comes in at the left.
  s.group(40, kPgkGroup)
      .atStart().scale(ThreePgCopy, 0.5).offset(OAtom, 0)
      .at(1).to(Adp3, 3).to(Adp3Bond, 2).to(Pi, 7)  // ATP off right
      .at(2).to(kBaseAndUpperBond, 6).to(OAtom, 7)  // 3PG to the right
      .at(3).out({Base, OAtom, kBpgBonds, UpperBond, kAtp3}).in(ThreePgCopy)
      .at(4).to({Adp3, Adp3Bond}, 1).to({Base, kPiAndO}, 4).to(kBpgBonds, 3)
      .at(5).in(Adp3)
      .span(5, 7).tweenTo(BpgCopy, 2, kGrowOut)
      .at(6).in({Base, kBpgParts})
      .arm(7);

  // Phosphoglycerate mutase, after the second BPG's replay.
  s.drag(41, {.object = Base, .targetIndex = 5, .withField = "otherObj3"})
      .atStart().offset(OAtom, 1)
      .at(1).to({Base, kPiAndO}, 5).to(kBpgBonds, 4)
      .at(2).in(Adp3)
      .at(3).to(Adp3, 2)
      .at(4).out(kBpgBonds)
      .at(5).to(Pi, 6)
      .at(6).in(Adp3Bond)
      .at(7).to(OAtom, 6).to(UpperBond, 5)
      .at(8).in(UpperBond)
      .at(9).to(Adp3, 3).to(Adp3Bond, 2).to(Pi, 7)  // ATP off right
      .at(10).to(kBaseAndUpperBond, 7).to(OAtom, 8)  // 3PG to the left
      .at(11).out(PGK)
      .at(12).in(PGM)
      .arm(13);
  s.tap(42, PGM)
      .at(1).to(kBaseAndUpperBond, 8).to(OAtom, 9)  // 3PG in PGM
      .arm(2);
  s.drag(43, {.object = TwoPG, .invertHit = true})
      .at(1).in(TwoPG).out(k3PG)
      .arm(2);
  // The first 2PG waits as its copy; the second 3PG comes in at the left.
  s.drag(44, {.object = Base, .targetIndex = 5, .withField = "otherObj3"})
      .atStart().scale(TwoPgCopy, 0.5)
      .at(1).tweenTo(TwoPG, 2, kShrinkOut).in(TwoPgCopy)  // at the same point
      .instantAt(2).to(kBaseAndUpperBond, 7).to(OAtom, 8)
      .span(2, 4).toScaling(ThreePgCopy, 2, 1)
      .at(4).out(ThreePgCopy).in(k3PG)
      .arm(5);

  // Enolase, after the second 3PG's replay.
  s.drag(45, {.object = TwoPG, .targetIndex = 2})
      .atStart().scale(TwoPG, 1)
      .at(1).to(kBaseAndUpperBond, 8).to(OAtom, 9)
      .instantAt(2).to(TwoPG, 1)
      .at(2).in(TwoPG)
      .at(3).out(k3PG)
      .at(4).to(TwoPG, 3).to(TwoPgCopy, 2)  // 2PG to the left, its copy to the upper left
      .at(5).out(PGM)
      .at(6).in(ENO)
      .arm(7);
  s.tap(46, TwoPG)
      .at(1).to(TwoPG, 4)
      .arm(2);
  s.drag(47, {.object = PEP, .invertHit = true})
      .at(1).in({PEP, Water}).out(TwoPG)
      .at(2).to(Water, 2)  // off right
      .arm(3);
  // The first PEP waits as its copy; the second 2PG comes in at the left.
  s.drag(48, {.object = TwoPG, .targetIndex = 2})
      .atStart().scale(PepCopy, 0.5)
      .instantAt(1).out(Water)
      .at(1).tweenTo(PEP, 2, kShrinkOut).in(PepCopy)  // at the same point
      .at(2).toScaling(TwoPgCopy, 3, 1)
      .instantAt(3).to(TwoPG, 3)
      .at(3).in(TwoPG)
      .instantAt(4).out(TwoPgCopy)
      .arm(4);

  // Pyruvate kinase, after the second 2PG's replay.
  s.drag(49, {.object = PEP, .targetIndex = 2})
      .atStart().scale(PEP, 1)
      .at(1).to(TwoPG, 4)
      .instantAt(2).to({PEP, Water}, 1)
      .at(2).in({PEP, Water}).out(TwoPG)
      .at(3).to(Water, 2)  // off right
      .at(4).to(PEP, 3).to(PepCopy, 2)  // PEP to the upper left, its copy to the left
      .at(5).out(ENO)
      .at(6).in({Adp4, KinaseH, PK})
      .arm(7);
  s.drag(50, {.object = Adp4, .with = {KinaseH}})
      .at(1).to(PEP, 4)
      .arm(2);
  s.tap(51, PEP)
      .at(1).to({Adp4, KinaseH}, 2)
      .arm(2);
  s.drag(52, {.object = PepPhosphate})
      .at(1).in({PepWithoutPhosphate, PepPhosphate}).out(PEP)
      .arm(2);
  s.drag(53, {.object = Pyruvate, .invertHit = true})
      .at(1).to(PepPhosphate, 2).to(KinaseH, 3)  // onto ADP 4; the H to the PEP
      .at(2).out({PepWithoutPhosphate, KinaseH})
      .at(3).in({Pyruvate, Adp4Bond})
      .arm(4);
  s.drag(54, {.object = Adp4, .targetIndex = 2, .invertHit = true, .withField = "otherObj1"})
      .atStart().offset(Adp4Bond, -1)
      .at(1).to(Pyruvate, 2)  // off right
      .at(2).out(Pyruvate)
      .arm(3);
  // The second PEP and a new ADP; the PEP copy hands over at the upper left.
  s.group(55, kPkGroup)
      .at(1).to({Adp4, PepPhosphate}, 3).to(Adp4Bond, 2)  // ATP off right
      .instantAt(2).out({Adp4, PepPhosphate, Adp4Bond})
      .at(2).to(PEP, 3).to({Pyruvate, KinaseH}, 1).to({Adp4, PepPhosphate, Adp4Bond}, 1)
      .at(3).toScaling(PepCopy, 3, 1)
      .at(4).out(PepCopy)  // runs on
      .span(4, 4.5).in({Adp4, PEP, KinaseH})
      .arm(4.5);

  // The summary.
  s.info(56)  // the second PEP's replay, then the equation
      .at(1).to(PEP, 4)
      .at(2).to({Adp4, KinaseH}, 2)
      .at(3).in({PepWithoutPhosphate, PepPhosphate}).out(PEP)
      .at(4).to(PepPhosphate, 2).to(KinaseH, 3)
      .at(5).out({PepWithoutPhosphate, KinaseH})
      .at(6).in({Pyruvate, Adp4Bond})
      .span(7, 9).to(Pyruvate, 2)  // off right
      .at(9).to({Adp4, PepPhosphate}, 3).to(Adp4Bond, 2)  // ATP off right
      .at(10).in(Equation)
      .arm(11);
  s.info(57)  // the equation alone
      .atStart().send(HIDETEXT)
      .arm(1);
  s.info(58)
      .atStart().send(SHOWTEXT)
      .at(1).in(ProductTable)
      .arm(2);
  s.end(59)  // the host's end button takes the next arrow's place
      .atStart().send(HIDETEXT)
      .unlockNext()  // enabled while hidden, for the way back to 58
      .arm(1);
  s.finish(60).arm(1);
}

}  // namespace mirelune::glycolysis::exercise
