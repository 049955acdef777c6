#include "classes/etc/learning/ETCLearn.h"
#include "classes/steps/lesson/StepEvents.h"

// The way back onto each step, undoing the step after it. Stages start as soon as the back
// arrow is released; most fade out what the next step brought, put it back while hidden
// and fade in what it removed.
namespace mirelune::etc {

using namespace step_events;

namespace {

using enum Obj;

constexpr lesson::Swaps<Obj> kSecondPair = {{Electron1, Electron3}, {Electron2, Electron4}};

void components(lesson::Steps<Obj>& steps) {
  steps.back(1)
      .captionDown()
      .at(0).out({kComponentLabels, kComponentNumbers})
      .unlock(1);

  steps.back(2).at(0).out(kComplexHighlights).unlock(1);
  steps.back(3).at(0).in({kComponentLabels, kComponentNumbers, kComplexHighlights}).unlock(1);
  steps.back(4).at(0).out(AtpSynthaseLabel).unlock(1);

  steps.back(5)
      .at(0).out(G3pShuttleLabel)
      .at(1).in(AtpSynthaseLabel)
      .unlock(2);

  // The "ATP Synthase" label stays hidden.
  steps.back(6)
      .captionUp()
      .at(0).out({CytoplasmicNadh, MatrixFadh2, MatrixNadh})
      .at(1).in(G3pShuttleLabel)
      .unlock(2);
}

void reducedCarriers(lesson::Steps<Obj>& steps) {
  steps.back(7).at(0).out(Counter2).unlock(1);
  steps.back(8).at(0).out(Counter3).unlock(1);
  steps.back(9).at(0).out(Counter1).unlock(1);

  steps.back(10)
      .at(0).out(Counter1)
      .instantAt(1).text(Counter1, "2")
      .at(2).in(Counter1)
      .unlock(3);

  steps.back(11)
      .captionDown()
      .at(0).in({CytoplasmicNadh, MatrixFadh2})
      .at(2).in({Counter1, Counter2, Counter3})
      .unlock(3);
}

void matrixNadh(lesson::Steps<Obj>& steps) {
  steps.back(12)
      .at(0).out(MatrixNadh)
      .at(1).to(MatrixNadh, 1)
      .at(2).in(MatrixNadh)
      .unlock(3);

  // The matrix NADH comes back at kf 2.
  steps.back(13)
      .at(0).out({MatrixNadPlus, Proton1, kElectrons12})
      .at(1).to({Proton1, kElectrons12}, 1)
      .at(2).in(MatrixNadh)
      .unlock(3);

  steps.back(14)
      .at(0).out(MatrixNadPlus)
      .at(1).to(MatrixNadPlus, 1)
      .at(2).in(MatrixNadPlus)
      .unlock(3);

  steps.back(15).at(0).out({ElectronegativityArrow, kScaleLabels, kComponentNumbers}).unlock(1);
  steps.back(16).at(0).in({ElectronegativityArrow, kScaleLabels, kComponentNumbers}).unlock(1);

  steps.back(17)
      .at(0).out({CoQ, kElectrons12})
      .at(1).to(CoQ, 1).to(kElectrons12, 2)
      .at(2).in({CoQ, kElectrons12})
      .unlock(3);

  steps.back(18)
      .at(0).out({Proton1, kProtons2to4})
      .at(1).to(Proton1, 2).in(Proton1).to(kProtons2to4, 1)
      .unlock(2);

  steps.back(19)
      .at(0).out({kElectrons12, CoQ})
      .at(1).to(kElectrons12, 3).to(CoQ, 2)
      .at(2).in({kElectrons12, CoQ})
      .unlock(3);

  // The fade-in runs on for one unit after the unlock.
  steps.back(20)
      .at(0).out({kElectrons12, CoQ})
      .at(1).to(kElectrons12, 4).to(CoQ, 3)
      .at(2).in({kElectrons12, CoQ})
      .unlock(2);

  steps.back(21).unlock(0);

  steps.back(22)
      .at(0).out(Electron1)
      .at(1).to(Electron1, 5)
      .at(2).in(Electron1)
      .unlock(3);

  steps.back(23)
      .at(0).out(kElectrons12)
      .at(1).to(Electron1, 6).to(Electron2, 5)
      .at(2).in(kElectrons12)
      .unlock(3);

  steps.back(24)
      .at(0).out(kProtons5to8)
      .at(1).to(kProtons5to8, 1)
      .unlock(2);

  steps.back(25)
      .at(0).out(Oxygen)
      .instantAt(1).to(Oxygen, 1)
      .unlock(1);

  steps.back(26)
      .at(0).out(kProtons9to12)
      .instantAt(1).to(kProtons9and10, 1)
      .unlock(1);

  steps.back(27)
      .at(0).out(Water).to(Water, 1).to(kProtons11and12, 1)
            .in({kElectrons12, kProtons9and10, Oxygen})
      .unlock(1);

  steps.back(28)
      .at(0).out(kProtons9to12)
      .at(1).to(kProtons9to12, 2)
      .at(2).in(kProtons11and12)
      .unlock(3);

  // The flash of step 30 leaves the scene as it found it.
  steps.back(29).unlock(0);

  steps.back(30)
      .at(0).out({Counter4, Proton1})
      .at(1).to(Proton1, 3)
      .instantAt(1).to(kProtons9to12, 3).to(Water, 2)
      .at(2).in({Water, kProtons1to12})
      .unlock(3);

  steps.back(31)
      .at(0).out(ComplexHighlight2)
      .at(1).in({Proton1, Counter4})
      .unlock(2);
}

void succinateRoute(lesson::Steps<Obj>& steps) {
  // The succinate fades in below the screen, where it waits.
  steps.back(32)
      .at(0).out(kSuccinateParts)
      .at(1).to(kSuccinateParts, 1)
      .at(2).in({ComplexHighlight2, kSuccinateParts})
      .unlock(3);

  // Close-up out.
  steps.back(33)
      .at(0).out(kSuccinateParts).to(kSuccinateParts, 2).scale(kSuccinateParts, 1)
            .out({kCloseUp, CloseUpFad})
      .at(1).in({kSuccinateParts, kMembrane})
      .unlock(2);

  steps.back(34).unlock(1);

  steps.back(35)
      .at(0).out(CloseUpFadh2)
      .at(1).to(kSuccinateHs, 3)
      .at(2).in({CloseUpFad, kSuccinateHs, kSuccinateBonds})
      .unlock(3);

  steps.back(36)
      .at(0).out(kFumarate)
      .at(1).to(kFumarate, 3)
      .at(2).in({SuccinateBase, SuccinateVerticalBond})
      .unlock(3);

  // Close-up in.
  steps.back(37)
      .at(0).out(MatrixFadh2).scale(MatrixFadh2, 1).out({kElectrons34, kMembrane})
      .at(1).to({kElectrons34, MatrixFadh2}, 1)
      .at(2).in({CloseUpFadh2, kCloseUp})
      .unlock(3);

  steps.back(38)
      .at(0).out({CoQ, kElectrons34})
      .at(1).to(CoQ, 1).to(kElectrons34, 3)
      .at(2).in(MatrixFadh2).scale(MatrixFadh2, 0.7).in({CoQ, kElectrons34})
      .unlock(3);

  steps.back(39)
      .at(0).out({kElectrons34, CoQ})
      .at(1).to(kElectrons34, 4).to(CoQ, 3)
      .at(2).in({kElectrons34, CoQ})
      .unlock(3);

  steps.back(40).asWayBack(22, kSecondPair).unlock(3);
  steps.back(41).asWayBack(23, kSecondPair).unlock(3);

  // Protons 5 to 8 stay at kf 2; the unlock waits one more unit.
  steps.back(42).at(0).out(kProtons5to8).unlock(2);

  steps.back(43).at(0).out(Oxygen).unlock(1);
  steps.back(44).asWayBack(26).unlock(1);
  steps.back(45).asWayBack(27, kSecondPair).unlock(1);
  steps.back(46).asWayBack(28).unlock(3);
  steps.back(47).unlock(0);

  // Proton 1 stays at its tally place.
  steps.back(48)
      .at(0).out({Counter4, Proton1})
      .instantAt(1).text(Counter4, "80").to(kProtons9to12, 3).to(Water, 2)
      .at(2).in({kProtons5to12, Water})
      .unlock(3);

  steps.back(49)
      .captionUp()
      .at(2).in({Proton1, Counter4})
      .unlock(3);
}

void shuttleRoute(lesson::Steps<Obj>& steps) {
  steps.back(50)
      .at(0).out(CytoplasmicNadh)
      .at(1).to(kElectrons34, 8)
      .unlock(2);

  // Proton 13 stays hidden.
  steps.back(51)
      .at(0).out({CytoplasmicNadPlus, kElectrons34, Proton13})
      .at(1).to(kElectrons34, 12).to({Proton13, CytoplasmicNadPlus}, 1)
      .at(2).in(CytoplasmicNadh)
      .unlock(3);

  steps.back(52)
      .at(0).out({kElectrons34, ShuttleFad})
      .at(1).to(kElectrons34, 13)
      .at(2).in(kElectrons34)
      .unlock(3);

  steps.back(53)
      .captionDown()
      .at(2).out({CoQ, kElectrons34})
      .at(3).to(CoQ, 1).to(kElectrons34, 3)
      .at(4).in({CoQ, kElectrons34, ShuttleFad})
      .unlock(5);

  steps.back(54).asWayBack(39).unlock(3);
  steps.back(55).asWayBack(40).unlock(3);
  steps.back(56).asWayBack(41).unlock(3);
  steps.back(57).asWayBack(42).unlock(2);
  steps.back(58).asWayBack(43).unlock(1);
  steps.back(59).asWayBack(44).unlock(1);
  steps.back(60).asWayBack(45).unlock(1);
  steps.back(61).asWayBack(46).unlock(3);
  steps.back(62).unlock(0);

  steps.back(63)
      .at(0).out({Counter4, Proton1})
      .at(1).in({kProtons5to12, Water})
      .unlock(2);

  steps.back(64)
      .at(0).out({Counter4, kTotalsLabels})
      .instantAt(1).text(Counter4, "12")
      .at(2).in(Counter4)
      .unlock(3);
}

void synthase(lesson::Steps<Obj>& steps) {
  // Counter 4 reads "104".
  steps.back(65)
      .at(0).out(kAtpSynthase)
      .at(1).to(kAtpSynthase, 1)
      .at(2).in({kAtpSynthase, Proton1, Counter4, kTotalsLabels, kComplexImages, CytC, CoQ})
      .unlock(3);

  steps.back(66).at(0).out(kProtons18to21).unlock(1);
  steps.back(67).unlock(0);
  steps.back(68).unlock(0);
  steps.back(69).unlock(0);
  steps.back(70).at(0).out(kPhLabels).unlock(1);

  steps.back(71)
      .at(0).out({Adp, P})
      .at(1).to({Adp, P}, 1)
      .at(2).in(kPhLabels)
      .unlock(3);

  steps.back(72).at(0).to(Proton18, 1).unlock(1);

  steps.back(73)
      .at(0).out(Proton18)
      .instantAt(1).to(Proton18, 2)
      .at(1).in(Proton18)
      .unlock(2);

  steps.back(74)
      .at(0).out(P)
      .instantAt(1).to(P, 2)
      .at(1).in(P)
      .unlock(2);

  steps.back(75)
      .at(0).out({kProtons19to21, P, AdpPBond})
      .at(1).to(kProtons19to21, 1).to(P, 3)
      .at(2).in({kProtons19to21, P})
      .unlock(3);

  // Protons 18 to 21 fade in below the screen, where step 76 left them.
  steps.back(76)
      .at(0).out({Adp, P, AdpPBond})
      .at(1).to(Adp, 2).to(P, 4).to(AdpPBond, 1)
      .at(2).in({Adp, P, AdpPBond, kProtons18to21})
      .unlock(3);

  steps.back(77)
      .at(0).out({Proton1, Counter4, kAtpSynthase, kComplexImages})
      .at(1).to(kAtpSynthase, 2)
      .at(2).in(kAtpSynthase)
      .unlock(3);
}

void yield(lesson::Steps<Obj>& steps) {
  steps.back(78).at(0).out(YieldText1).unlock(1);
  steps.back(79).at(0).out(YieldText2).unlock(1);
  // The unlock waits one more unit.
  steps.back(80).at(0).out(YieldText3).unlock(2);
  steps.back(81).at(0).out(YieldText4).unlock(1);
  steps.back(82).send(HIDEENDBUTTON).unlock(0);
}

}  // namespace

void etcLearnBackSteps(lesson::Steps<Obj>& steps) {
  components(steps);
  reducedCarriers(steps);
  matrixNadh(steps);
  succinateRoute(steps);
  shuttleRoute(steps);
  synthase(steps);
  yield(steps);
}

}  // namespace mirelune::etc
