#include "classes/etc/interact/ETCInteract.h"
#include "classes/steps/interact/ExerciseBuilder.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::etc::exercise {

namespace {

using enum Obj;
using namespace step_events;
using Steps = interact::Steps<Obj>;

// A third of a unit: one slot of the rotor, each frame fading in over a third of it.
constexpr double kRotorSlot = 1.0 / 3;

void matrixNadh(Steps& s) {
  s.drag(2, {.object = Nadh1})
      .at(1).in(Nadh1)
      .arm(2);
  s.tap(3, ComplexI)
      .atStart().captionUp()
      .at(1).to(Nadh1, 2)
      .arm(2);
  s.drag(4, {.object = NadPlus1, .invertHit = true})
      .at(1).out(Nadh1).inTo(Proton1, 2).in(NadPlus1).inTo(kElectrons12, 2)
      .arm(2);
  s.group(5, kElectronsAtComplexI)
      .at(1).to(NadPlus1, 2)
      .at(2).to(CoQ, 2)
      .arm(3);
  s.group(6, kProtonsThroughComplexI)
      .at(1).to(kElectrons12, 3)
      .at(2).in(kProtons2to4)
      .arm(3);
}

// The chain, one pass at a time: a row's cells that differ by pass are written under
// `p.n`; the rest holds for all three passes.
void chain(Steps& s, const ChainPass& p) {
  const int k = p.first;
  const Obj e = p.electron;  // goes ahead through cyt c
  const Obj e2 = p.second;   // follows it in step k + 6
  const List both{e, e2};

  // CoQ to complex III.
  auto coq = s.drag(k, {.object = CoQ, .targetIndex = p.n == 1 ? 1 : 2, .withField = p.coqList});
  if (p.n == 1) {
    coq.at(1).to(Proton1, 3).to(Proton2, 2)
        .at(2).to(Proton3, 2)
        .at(3).to(Proton4, 2)
        .arm(5);
  } else if (p.n == 2) {
    coq.atStart().offset(kElectrons34, 2)
        .at(1).to(kElectrons34, 3)
        .arm(2);
  } else {
    coq.atStart().offset(Electron3, 2)
        .at(1).out(Fadh2_3).in(Fad3).to(Electron3, 3)
        .at(2).to(Electron4, 3)
        .at(3).out(Fad3)
        .arm(4);
  }

  // Tap complex III.
  auto tapIII = s.tap(k + 1, ComplexIII);
  if (p.n == 3) tapIII.atStart().captionUp();
  tapIII.at(1).to(CoQ, 3).to(both, 4);
  if (p.n == 2) tapIII.at(1).out(Fadh2_1);
  tapIII.arm(2);

  // The first electron onto cyt c.
  s.drag(k + 2, {.object = e, .targetIndex = 2})
      .at(1).to(both, 5)
      .at(2).to(CoQ, 1)
      .arm(3);
  // Cyt c, carrying it, to complex IV.
  s.drag(k + 3, {.object = CytC, .withField = p.cytcList})
      .atStart().offset(e, 5)
      .at(1).to(e, 6)
      .arm(2);
  // The electron into complex IV.
  s.drag(k + 4, {.object = e, .targetIndex = 3})
      .at(1).to(CytC, 2).to(e, 7)
      .arm(2);
  // Cyt c back to complex III.
  s.drag(k + 5, {.object = CytC, .targetIndex = 2})
      .at(1).to(e, 8)
      .arm(2);

  // The second electron makes the same trip by itself; then the protons of complex III.
  auto protonsIII = s.group(k + 6, kProtonsThroughComplexIII);
  protonsIII.at(1).to(CytC, 1)
      .at(2).to(e2, 6)
      .at(3).to(CytC, 2).to(e2, 7)
      .at(4).to(e2, 8)
      .at(5).to(CytC, 1);
  if (p.n != 1) protonsIII.at(5).to(kProtons5to8, 1);
  protonsIII.at(6).in(kProtons5to8)
      .arm(7);

  // Oxygen and two protons to complex IV.
  auto oxygen = s.group(k + 7, kOxygenToComplexIV);
  if (p.n == 1) {
    oxygen.at(1).to(kProtons5to8, 2)
        .at(2).in(O)
        .at(3).in(kProtons9and10)
        .arm(4);
  } else if (p.n == 2) {
    oxygen.at(1).to(O, 1).to(kProtons5to8, 2).to(kProtons9to12, 1)
        .at(2).in(kOxygenAndTwoProtons)
        .arm(3);
  } else {
    oxygen.at(0).to(kProtons9to12, 1)
        .at(1).to(kProtons5to8, 2).to(O, 1)
        .at(2).in(O)
        .at(3).in(kProtons9and10)
        .arm(4);
  }

  // Tap complex IV.
  s.tap(k + 8, ComplexIV)
      .at(1).to(p.n == 1 ? kOxygenAndTwoProtons : kProtons9and10, 2)
      .arm(2);

  // Water leaves; the protons of complex IV.
  auto protonsIV = s.group(k + 9, kProtonsThroughComplexIV);
  if (p.n == 1) {
    protonsIV.at(1).to(both, 9)
        .at(2).out({both, kProtons9and10, O}).in(H2O)
        .at(4).to(H2O, 2).inTo(kProtons11and12, 2)
        .arm(5);
  } else if (p.n == 2) {
    protonsIV.at(1).to(both, 9).to(H2O, 1)
        .at(2).out({both, kProtons9and10, O}).in(kProtons11and12).in(H2O)
        .at(4).to(H2O, 2)
        .at(5).to(kProtons11and12, 2)
        .arm(6);
  } else {
    protonsIV.at(1).to(both, 9).to(H2O, 1)
        .at(2).out({both, kProtons9and10, O}).in(H2O)
        .at(4).to(H2O, 2)
        .at(6).inTo(kProtons11and12, 2)
        .arm(7);
  }
}

// The tally of pass 1; succinate in the close-up of complex II.
void succinate(Steps& s) {
  s.info(17)
      .at(1).to(kProtons9to12, 3)
      .at(2).in(kProtonGlows).out(kProtons1to12)
      .arm(3);
  s.info(18)
      .atStart().send(LOCKNEXT).text(Counter4, "80")
      .at(1).out(kProtonGlows).in(kProtons1to12)
      .at(2).out({kProtons2to12, H2O})
      .at(3).to(Proton1, 4)
      .at(4).in(Counter4)
      .arm(5);
  s.tap(19, ComplexII)
      .atStart().send(LOCKNEXT)
      .at(1).out({Proton1, Counter4})
      .arm(2);
  s.drag(20, {.object = SuccinateBase, .with = kSuccinateParts})
      .atStart().to(kSuccinateParts, 2).out(kSuccinateParts)
      .at(1).out(SynthaseBase).in(kZoom)
      .at(2).in(Fad2)
      .at(3).in(kSuccinateParts).scaleXY(kSuccinateParts, 2, 2.3)
      .arm(4);
  s.tap(21, ComplexIICloseUp)
      .at(1).to(kSuccinateParts, 3)
      .arm(2);
  s.drag(22, {.object = SuccinateBase, .targetIndex = 2, .invertHit = true, .with = kSuccinateParts})
      .at(1).out(kHorizontalBonds)
      .at(2).to(HAtom1, 4)
      .at(3).to(HAtom2, 4)  // H atom 1's key 4
      .at(4).out({kHAtoms, Fad2}).in(Fadh2_4)
      .arm(5);
  s.group(23, kElectronsOfFadh2)
      .at(1).in(SynthaseBase).to(kFumarate, 4)
      .at(2).out({Fadh2_4, kZoom}).to(Fadh2_1, 2)
      .at(3).in(Fad1)
      .at(4).out(Fad1).in(Fadh2_1).inTo(kElectrons34, 2)
      .arm(5);
}

// The tally of pass 2; the cytoplasmic NADH at the glycerol-3-phosphate shuttle.
void shuttle(Steps& s) {
  s.info(34)
      .at(1).to({Proton9, Proton10, Proton11}, 3)
      .at(2).in(kGlows5to12).out(kProtons5to12)
      .arm(3);
  s.info(35)
      .atStart().text(Counter4, "12")
      .at(1).out(kGlows5to12)
      .at(2).out({kProtons2to12, H2O}).to(Proton1, 4)
      .at(3).in({Proton1, Counter4})
      .arm(4);
  s.tap(36, Nadh2)
      .atStart().captionDown()
      .at(1).out({Proton1, Counter4})
      .at(2).inTo(Nadh2, 2).to(kElectrons34, 12)
      .arm(3);
  s.autoStep(kAutoStep).arm(0);
  s.drag(38, {.object = NadPlus2, .invertHit = true, .with = {Proton13}})
      .at(1).to(NadPlus2, 1)
      .at(2).out(Nadh2).in(NadPlus2).inTo(kElectrons34, 13).inTo(Proton13, 2)
      .arm(3);
  s.tap(39, Fad3)
      .at(1).to(NadPlus2, 2).to(Proton13, 3)
      .at(2).in(Fad3)
      .arm(3);
  s.tap(40, Fadh2_3)
      .at(1).to(kElectrons34, 14)
      .at(2).out(Fad3).in(Fadh2_3)
      .arm(3);
}

// The tally of pass 3; the total; ATP synthase; the yield.
void synthaseAndYield(Steps& s) {
  s.info(51)
      .atStart().send(LOCKNEXT)
      .at(1).to(kProtons9to12, 3)
      .at(2).in(kGlows5to12).out(kProtons5to12)
      .arm(3);
  s.info(52)
      .atStart().text(Counter4, "12")
      .at(1).out(kGlows5to12).in(kProtons5to12)
      .at(2).out({kProtons2to12, H2O}).in(Proton1)
      .at(3).in(Counter4)
      .arm(4);
  s.info(53)
      .at(1).out(Counter4)
      .at(2).text(Counter4, "104")  // while it is hidden
      .at(3).in({Counter4, kTotalsLabels})
      .arm(4);
  s.tap(54, AtpSynthase)
      .at(1).out({Proton1, Counter4, kTotalsLabels})
      .arm(2);
  s.group(55, kAdpAndPhosphate)
      .at(1).out({kSynthase, kComplexImages, CytC, CoQ})
      .at(2).to(kSynthase, 2)
      .at(3).in(kSynthase)
      .at(4).in(kProtons18to21)
      .at(5).in(kAdpAndP)
      .arm(6);
  s.drag(56, {.object = Proton18})
      .at(1).to(kAdpAndP, 2)
      .arm(2);
  s.drag(57, {.object = Proton18, .targetIndex = 2})  // into the lower half of the screen
      .arm(1);
  s.group(58, kProtonsTurningTheRotor)
      .at(1).to(Proton18, 3)
      .at(2).rotor(kRotorFrames, kRotorSlot, 1, 0)
      .at(11.0 / 3).to(P, 3)
      .arm(14.0 / 3);
  s.drag(59, {.object = Adp, .targetIndex = 2, .invertHit = true, .withField = "otherObj1"})
      .at(1).to(kProtons19to21, 2)
      .span(2, 8).to(P, 4)
      .span(2, 4).to(Proton19, 3)
      .span(4, 6).to(Proton20, 3)
      .span(6, 8).to(Proton21, 3)
      .at(2).rotor(kRotorFrames, kRotorSlot, 3, 1)
      .at(8).in(AdpPBond)
      .arm(9);
  s.info(60)
      .at(1).to(Adp, 3).to(P, 5).to(AdpPBond, 2)
      .at(2).out({kSynthase, kRotorFrames, kProtons18to21})
      .at(3).to(kSynthase, 1)
      .at(4).in({kSynthase, kComplexImages})
      .at(5).in({Proton1, Counter4})
      .arm(6);
  s.info(61)
      .at(1).in({YieldText1, YieldText2})
      .arm(2);
  s.info(62)
      .at(1).in(YieldText3)
      .arm(2);
  s.info(63)
      .at(1).in(YieldText4)
      .arm(2);
  s.end(kEndStep).arm(1);
  s.finish(kFinishStep).noUnlockPrev().arm(0);
}

}  // namespace

// Forward: a stage at n starts n units after the step; every tween lasts one unit unless a
// span says otherwise.
void etcInteractSteps(Steps& s) {
  matrixNadh(s);
  chain(s, kChainPasses[0]);
  succinate(s);
  chain(s, kChainPasses[1]);
  shuttle(s);
  chain(s, kChainPasses[2]);
  synthaseAndYield(s);
}

}  // namespace mirelune::etc::exercise
