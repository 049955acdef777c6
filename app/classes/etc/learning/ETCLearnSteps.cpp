#include "classes/etc/learning/ETCLearn.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::etc {

using namespace step_events;

namespace {

using enum Obj;

// The two electrons of a route, standing in for those of the matrix NADH.
constexpr lesson::Swaps<Obj> kSecondPair = {{Electron1, Electron3}, {Electron2, Electron4}};

// The components of the chain.
void components(lesson::Steps<Obj>& steps) {
  steps.forward(1).unlock(2);

  steps.forward(2)
      .send(TITLEREMOVE)
      .captionUp()
      .at(2).in({ComponentLabel1, ComponentNumber1})
      .at(3).in({ComponentLabel2, ComponentNumber2})
      .at(4).in({ComponentLabel3, ComponentNumber3})
      .at(5).in({ComponentLabel4, ComponentNumber4})
      .at(6).in({ComponentLabel5, ComponentNumber5})
      .at(7).in({ComponentLabel6, ComponentNumber6})
      .unlock(8);

  steps.forward(3)
      .at(1).in(ComplexHighlight1)
      .at(2).in(ComplexHighlight2)
      .at(3).in(ComplexHighlight3)
      .at(4).in(ComplexHighlight4)
      .unlock(5);

  // The carriers show that they move.
  steps.forward(4)
      .at(1).out({kComponentLabels, kComponentNumbers, kComplexHighlights})
      .at(2).to(CoQ, 2)
      .at(3).to(CoQ, 3)
      .at(4).to(CoQ, 1)
      .at(5).to(CytC, 2)
      .at(6).to(CytC, 1)
      .unlock(6);

  steps.forward(5).at(1).in(AtpSynthaseLabel).unlock(1);

  steps.forward(6)
      .at(1).out(AtpSynthaseLabel)
      .at(2).in(G3pShuttleLabel)
      .unlock(2);
}

// The reduced carriers made in the earlier stages. A counter is given its text only
// while it is hidden.
void reducedCarriers(lesson::Steps<Obj>& steps) {
  steps.forward(7)
      .captionDown()
      .at(0).out(G3pShuttleLabel)
      .at(1).in(CytoplasmicNadh)
      .at(2).in(MatrixFadh2)
      .at(3).in(MatrixNadh)
      .unlock(3);

  steps.forward(8).text(Counter2, "2").at(1).in(Counter2).unlock(1);
  steps.forward(9).text(Counter3, "2").at(1).in(Counter3).unlock(1);
  steps.forward(10).text(Counter1, "2").at(1).in(Counter1).unlock(1);

  steps.forward(11)
      .at(1).out(Counter1)
      .instantAt(2).text(Counter1, "8")
      .at(3).in(Counter1)
      .unlock(3);
}

// The matrix NADH: 10 protons pumped for each, 80 in all.
void matrixNadh(lesson::Steps<Obj>& steps) {
  steps.forward(12)
      .captionUp()
      .at(0).out({CytoplasmicNadh, MatrixFadh2})
      .at(2).out({Counter1, Counter2, Counter3})
      .unlock(2);

  steps.forward(13).at(1).to(MatrixNadh, 2).unlock(1);

  steps.forward(14)
      .at(1).out(MatrixNadh).in(MatrixNadPlus)
            .in({Proton1, kElectrons12}).to({Proton1, kElectrons12}, 2)
      .unlock(1);

  steps.forward(15).at(1).to(MatrixNadPlus, 2).unlock(1);

  steps.forward(16)
      .at(1).in({ElectronegativityArrow, kScaleLabels})
      .at(2).in(ComponentNumber1)
      .at(3).in(ComponentNumber2)
      .at(4).in(ComponentNumber3)
      .at(5).in(ComponentNumber4)
      .at(6).in(ComponentNumber5)
      .at(7).in(ComponentNumber6)
      .unlock(8);

  steps.forward(17).at(1).out({ElectronegativityArrow, kScaleLabels, kComponentNumbers}).unlock(1);

  steps.forward(18)
      .at(1).to(CoQ, 2)
      .at(2).to(kElectrons12, 3)
      .unlock(2);

  // Four protons pumped through NADH dehydrogenase.
  steps.forward(19)
      .at(1).in(kProtons2to4)
      .at(2).to(Proton1, 3)
      .at(3).to(Proton2, 2)
      .at(4).to(Proton3, 2)
      .at(5).to(Proton4, 2)
      .unlock(6);

  steps.forward(20).at(1).to(CoQ, 3).to(kElectrons12, 4).unlock(1);

  steps.forward(21)
      .at(1).to(kElectrons12, 5)
      .at(2).to(CoQ, 1)
      .unlock(2);

  steps.forward(22).unlock(1);

  steps.forward(23).at(1).to(Electron1, 6).unlock(1);

  // Cyt c carries the electrons one at a time.
  steps.forward(24)
      .at(1).to(CytC, 2).to(Electron1, 7)
      .at(2).to(Electron1, 8)
      .at(3).to(CytC, 1)
      .at(4).to(Electron2, 6)
      .at(5).to(CytC, 2).to(Electron2, 7)
      .at(6).to(Electron2, 8)
      .at(7).to(CytC, 1)
      .unlock(7);

  // Four protons pumped through the cytochrome b-c1 complex.
  steps.forward(25)
      .at(1).in(kProtons5to8)
      .at(2).to(Proton5, 2)
      .at(3).to(Proton6, 2)
      .at(4).to(Proton7, 2)
      .at(5).to(Proton8, 2)
      .unlock(6);

  steps.forward(26)
      .at(1).in(Oxygen)
      .at(2).to(Oxygen, 2)
      .unlock(3);

  steps.forward(27)
      .at(1).in(kProtons9to12)
      .at(2).to(kProtons9and10, 2)
      .unlock(3);

  steps.forward(28)
      .at(1).out({kElectrons12, kProtons9and10, Oxygen})
      .at(2).in(Water)
      .at(3).to(Water, 2).to(kProtons11and12, 2)
      .unlock(4);

  // Two protons pumped through the cytochrome oxidase complex.
  steps.forward(29)
      .at(1).to({kProtons9and10, Proton11}, 3)
      .at(2).to(Proton12, 3)
      .unlock(2);

  steps.forward(30).at(1).flash(kGlows1to12, kProtons1to12).unlock(3);

  steps.forward(31)
      .text(Counter4, "80")
      .at(1).out({kProtons2to12, Water})
      .at(2).to(Proton1, 4)
      .at(3).in(Counter4)
      .unlock(3);
}

// The FADH2 of succinate dehydrogenase, made in a close-up: a cross-fade, not a camera move.
void succinateRoute(lesson::Steps<Obj>& steps) {
  steps.forward(32)
      .at(1).out({Proton1, Counter4})
      .at(2).in(ComplexHighlight2)
      .unlock(2);

  steps.forward(33).at(1).out(ComplexHighlight2).to(kSuccinateParts, 2).unlock(1);

  // Close-up in.
  steps.forward(34)
      .at(1).out({kSuccinateParts, kMembrane}).in(kCloseUp)
      .at(2).in(CloseUpFad).to(kSuccinateParts, 3)
      .at(3).in(kSuccinateParts).scaleXY(kSuccinateParts, 2, 2.3)
      .unlock(3);

  steps.forward(35).unlock(1);

  steps.forward(36)
      .at(1).out(kSuccinateBonds)
      .at(2).to(SuccinateUpperH, 4)
      .at(3).to(SuccinateLowerH, 4)
      .at(4).out({kSuccinateHs, CloseUpFad}).in(CloseUpFadh2)
      .unlock(4);

  // The fumarate leaves.
  steps.forward(37).at(1).to(kFumarate, 4).unlock(1);

  // Close-up out.
  steps.forward(38)
      .at(1).out({CloseUpFadh2, kCloseUp}).in({kMembrane, ComplexIIFad})
      .at(2).toScaling(MatrixFadh2, 2, 0.7)
      .at(3).in(MatrixFadh2)
      .at(4).out(ComplexIIFad).in(kElectrons34).to(kElectrons34, 2)
      .at(5).to(kElectrons34, 3)
      .unlock(5);

  steps.forward(39)
      .at(1).out(MatrixFadh2).scale(MatrixFadh2, 1).to(CoQ, 3).to(kElectrons34, 4)
      .unlock(1);

  steps.forward(40).asStep(21, kSecondPair).unlock(2);
  steps.forward(41).asStep(23, kSecondPair).unlock(1);
  steps.forward(42).asStep(24, kSecondPair).unlock(7);

  steps.forward(43)
      .at(0).to(kProtons5to8, 1)
      .at(1).in(kProtons5to8)
      .at(2).to(Proton5, 2)
      .at(3).to(Proton6, 2)
      .at(4).to(Proton7, 2)
      .at(5).to(Proton8, 2)
      .unlock(6);

  steps.forward(44)
      .instantAt(1).to(Oxygen, 1)
      .at(1).in(Oxygen)
      .at(2).to(Oxygen, 2)
      .unlock(3);

  steps.forward(45)
      .instantAt(1).to(kProtons9to12, 1)
      .at(1).in(kProtons9to12)
      .at(2).to(kProtons9and10, 2)
      .unlock(3);

  steps.forward(46)
      .at(1).out({kElectrons34, kProtons9and10, Oxygen})
      .instantAt(2).to(Water, 1)
      .at(2).in(Water)
      .at(3).to({Water, kProtons11and12}, 2)
      .unlock(4);

  steps.forward(47).asStep(29).unlock(2);

  steps.forward(48).at(1).flash(kGlows5to12, kProtons5to12).unlock(3);

  // Proton 1 is moved to its tally place, where it already stands.
  steps.forward(49)
      .text(Counter4, "12")
      .at(1).out({kProtons2to12, Water}).to(Proton1, 4)
      .at(2).in({Counter4, Proton1})
      .unlock(2);
}

// The cytoplasmic NADH and the glycerol-3-phosphate shuttle.
void shuttleRoute(lesson::Steps<Obj>& steps) {
  steps.forward(50)
      .captionDown()
      .at(2).out({Proton1, Counter4})
      .unlock(2);

  steps.forward(51).at(1).in(CytoplasmicNadh).to(kElectrons34, 12).unlock(1);

  steps.forward(52)
      .at(1).out(CytoplasmicNadh).in(CytoplasmicNadPlus)
            .in(kElectrons34).to(kElectrons34, 13)
            .in(Proton13).to(Proton13, 2)
      .at(2).to(CytoplasmicNadPlus, 2)
      .at(3).to(Proton13, 3)
      .unlock(3);

  steps.forward(53)
      .at(1).in(ShuttleFad)
      .at(2).to(kElectrons34, 14)
      .at(3).out(ShuttleFad).in(ShuttleFadh2)
      .at(5).out(ShuttleFadh2).in(ShuttleFad).to(Electron3, 3)
      .at(6).to(Electron4, 3)
      .unlock(6);

  steps.forward(54)
      .captionUp()
      .at(1).out(ShuttleFad)
      .at(2).to(CoQ, 3).to(kElectrons34, 4)
      .unlock(2);

  steps.forward(55).asStep(40).unlock(2);
  steps.forward(56).asStep(41).unlock(1);
  steps.forward(57).asStep(42).unlock(7);
  steps.forward(58).asStep(43, {}, 1).unlock(7);
  steps.forward(59).asStep(44).unlock(3);
  steps.forward(60).asStep(45).unlock(3);
  steps.forward(61).asStep(46).unlock(4);
  steps.forward(62).asStep(47).unlock(2);
  steps.forward(63).asStep(48).unlock(3);

  steps.forward(64)
      .text(Counter4, "12")
      .at(1).out({kProtons2to12, Water}).in(Proton1)
      .at(2).in(Counter4)
      .unlock(2);
}

// The totals, then ATP synthase in the centre, its rotor and the making of one ATP.
void synthase(lesson::Steps<Obj>& steps) {
  // Counter 4 changes its text when its fade-out ends.
  steps.forward(65)
      .at(1).out(Counter4)
      .instantAt(2).text(Counter4, "104")
      .at(2).in({Counter4, kTotalsLabels})
      .unlock(3);

  steps.forward(66)
      .at(1).out({Proton1, Counter4, kTotalsLabels})
      .at(2).out({kAtpSynthase, kComplexImages, CytC, CoQ})
      .at(3).to(kAtpSynthase, 2)
      .at(4).in(kAtpSynthase)
      .unlock(4);

  steps.forward(67).at(1).in(kProtons18to21).unlock(2);
  steps.forward(68).unlock(1);
  steps.forward(69).unlock(1);
  steps.forward(70).unlock(1);

  steps.forward(71).at(1).in(kPhLabels).unlock(2);

  steps.forward(72)
      .at(1).out(kPhLabels)
      .at(2).in({Adp, P}).to({Adp, P}, 2)
      .unlock(3);

  steps.forward(73).at(1).to(Proton18, 2).unlock(2);

  steps.forward(74)
      .span(1, 4).to(Proton18, 3)
      .at(1).spinRotor(kRotorFrames, kRotorTime)
      .unlock(3.5);

  steps.forward(75).span(1, 4).to(P, 3).unlock(4);

  steps.forward(76)
      .at(1).to(Proton19, 2)
      .span(2, 5).to(Proton19, 3)
      .span(2, 12).to(P, 4)
      .at(2).spinRotor(kRotorFrames, kRotorTime)
      .at(4.5).to(Proton20, 2)
      .span(5.5, 8.5).to(Proton20, 3)
      .at(5.5).spinRotor(kRotorFrames, kRotorTime)
      .at(8).to(Proton21, 2)
      .span(9, 12).to(Proton21, 3)
      .at(9).spinRotor(kRotorFrames, kRotorTime)
      .at(11.5).in(AdpPBond)
      .unlock(12.5);

  // The new ATP leaves.
  steps.forward(77)
      .at(1).to(Adp, 3).to(P, 5).to(AdpPBond, 2)
      .at(2).out(kProtons18to21)
      .unlock(3);
}

// The yield, and the end.
void yield(lesson::Steps<Obj>& steps) {
  // CoQ and cyt c stay hidden.
  steps.forward(78)
      .text(Counter4, "104")
      .at(1).out(kAtpSynthase)
      .at(2).to(kAtpSynthase, 1)
      .at(3).in({kAtpSynthase, kComplexImages})
      .at(4).in(Proton1)
      .at(5).in(Counter4)
      .unlock(5);

  steps.forward(79).at(1).in(YieldText1).unlock(1);
  steps.forward(80).at(1).in(YieldText2).unlock(1);
  steps.forward(81).at(1).in(YieldText3).unlock(1);
  steps.forward(82).at(1).in(YieldText4).unlock(1);

  steps.forward(83).send(SHOWENDBUTTON).unlock(1);
  steps.forward(84).send(LEARNFINISH).unlock(1);
}

}  // namespace

void etcLearnSteps(lesson::Steps<Obj>& steps) {
  components(steps);
  reducedCarriers(steps);
  matrixNadh(steps);
  succinateRoute(steps);
  shuttleRoute(steps);
  synthase(steps);
  yield(steps);
}

}  // namespace mirelune::etc
