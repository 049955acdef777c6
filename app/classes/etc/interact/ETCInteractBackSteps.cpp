#include "classes/etc/interact/ETCInteract.h"
#include "classes/steps/interact/ExerciseBuilder.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::etc::exercise {

namespace {

using enum Obj;
using namespace step_events;
using Steps = interact::Steps<Obj>;

// Times count from the press. A swap at d fades its objects out from d, moves them from
// d + 1 and fades them in from d + 2; the row's next time says whether it waits for that
// (advancing: the next stage at d + 2) or not (standing).

void matrixNadh(Steps& s) {
  s.back(2)
      .atStart().captionDown()
      .at(0).swap({{Nadh1, 1}})
      .arm(2);
  s.back(3)
      .at(0).out({Proton1, NadPlus1, kElectrons12})
      .at(1).to({Proton1, kElectrons12}, 1)
      .at(2).in(Nadh1)
      .arm(3);
  s.back(4)
      .at(0).swap({{NadPlus1, 1}, {CoQ, 1}})
      .arm(2);
  s.back(5)
      .at(0).out(kProtons2to4).swap({{kElectrons12, 2}})
      .at(2).in(Electron1)  // a second fade-in, alongside the swap's
      .arm(3);
  s.back(6)
      .at(0).swap({{Proton1, 2}, {kProtons2to4, 1}})
      .arm(2);
}

// The ways back onto the chain's steps, one pass at a time; the cells that differ by pass
// are written under `p.n`.
void chain(Steps& s, const ChainPass& p) {
  const int k = p.first;
  const Obj e = p.electron;
  const Obj e2 = p.second;
  const List both{e, e2};

  // Onto the CoQ drag.
  auto coq = s.back(k);
  if (p.n == 1) {
    coq.at(0).swap({{CoQ, 2}, {kElectrons12, 3}})
        .arm(2);
  } else if (p.n == 2) {
    coq.at(0).swap({{CoQ, 1}, {kElectrons34, 3}})
        .at(2).in(Fadh2_1)
        .arm(3);
  } else {
    coq.atStart().send(LOCKNEXT).captionDown()
        .at(0).swap({{CoQ, 1}, {kElectrons34, 3}})
        .arm(2);
  }

  // Onto the tap of complex III.
  s.back(k + 1)
      .at(0).swap({{both, 4}, {CoQ, 3}})
      .arm(2);
  // Onto the electron's drag to cyt c: its offset back to what it was then.
  s.back(k + 2)
      .atStart().offset(e, p.n == 1 ? 1 : 2)
      .at(0).swap({{e, 5}})
      .arm(2);
  // Onto the drag of cyt c to complex IV.
  s.back(k + 3)
      .at(0).swap({{CytC, 1}, {e, 6}})
      .arm(2);
  // Onto the electron's drag into complex IV.
  s.back(k + 4)
      .at(0).swap({{e, 7}})
      .arm(2);

  // Onto cyt c's drag back to complex III.
  auto cytcBack = s.back(k + 5);
  if (p.n == 1) {
    cytcBack.at(0).out(kProtons5to8).swap({{CytC, 2}, {e2, 5}})
        .arm(2);
  } else if (p.n == 2) {
    cytcBack.at(0).swap({{CytC, 2}, {e2, 5}}).out(kProtons5to8)  // standing
        .at(1).to(kProtons5to8, 2)
        .arm(2);
  } else {
    cytcBack.at(0).swap({{e2, 5}, {CytC, 2}})
        .at(2).out(kProtons5to8)  // where they stand; nothing moves from 3 to 4
        .arm(4);
  }

  // Onto the protons of complex III.
  auto protonsIII = s.back(k + 6);
  if (p.n == 1) {
    protonsIII.at(0).out({kProtons9to12, O}).swap({{kProtons5to8, 1}})
        .arm(2);
  } else if (p.n == 2) {
    protonsIII.at(0).swap({{kProtons5to8, 1}}).out({O, kProtons9to12})  // standing
        .at(1).to(kProtons9to12, 3)  // O stays where it is
        .arm(2);
  } else {
    protonsIII.at(0).swap({{kProtons5to8, 1}}).out({O, kProtons9to12})  // standing
        .at(1).to(O, 2).to(kProtons9to12, 3)
        .arm(2);
  }

  // Onto the oxygen and its two protons.
  s.back(k + 7)
      .at(0).swap({{kOxygenAndTwoProtons, 1}})
      .arm(2);

  // Onto the tap of complex IV (a standing swap).
  auto tapIV = s.back(k + 8);
  if (p.n == 1) tapIV.atStart().out(kProtons11and12);
  tapIV.at(0).swap({{both, 8}}).out(H2O);
  if (p.n != 1) tapIV.at(0).out(kProtons11and12);
  tapIV.at(1).to(H2O, p.n == 2 ? 2 : 1).to(kProtons11and12, 1)
      .at(2).in(kOxygenAndTwoProtons)
      .arm(3);

  // Onto the protons of complex IV.
  auto protonsIV = s.back(k + 9);
  protonsIV.atStart().send(LOCKNEXT);
  if (p.n == 1) {
    protonsIV.at(0).out({kProtons11and12, kProtonGlows})
        .at(1).to(kProtons9to12, 2)
        .at(2).in({kProtons1to8, kProtons11and12})
        .arm(3);
  } else {
    protonsIV.at(0).out(kGlows5to12)
        .at(1).to(kProtons9to12, 2)
        .at(2).in({kProtons5to8, kProtons11and12})
        .arm(p.n == 2 ? 2 : 3);
  }
}

// The tally of pass 1; succinate.
void succinate(Steps& s) {
  s.back(17)
      .atStart().send(LOCKNEXT).text(Counter4, "80")
      .at(0).out({kProtons2to12, H2O, Counter4}).swap({{Proton1, 3}})  // shows beneath glow 1
      .at(2).in(kProtonGlows)
      .arm(3);
  s.back(18)
      .at(0).in({Proton1, Counter4})
      .arm(1);
  s.back(19)
      .at(0).out({kZoom, Fad2, kSuccinateParts})
      .at(1).to(kSuccinateParts, 1)
      .at(2).in(SynthaseBase)
      .arm(3);
  s.back(20)
      .at(0).swap({{kSuccinateParts, 2}})
      .arm(2);
  s.back(21)
      .at(0).out(Fadh2_4)
      .at(1).to(kHAtoms, 3)
      .at(2).in({Fad2, kHAtoms, kHorizontalBonds})
      .arm(3);
  s.back(22)
      .at(0).swap({{SuccinateBase, 3}, {VerticalBond, 3}}).out({SynthaseBase, Fadh2_1, kElectrons34})
      .at(1).to({Fadh2_1, kElectrons34}, 1).to(kHorizontalBonds, 3)
      .at(2).in({Fadh2_4, kZoom})
      .arm(3);
  s.back(23)
      .atStart().offset(kElectrons34, 1)
      .at(0).swap({{kElectrons34, 2}})
      .arm(2);
}

// The tally of pass 2; the shuttle.
void shuttle(Steps& s) {
  s.back(34)
      .atStart().send(LOCKNEXT)
      .at(0).out({Proton1, Counter4})
      .at(1).to(Proton1, 3)
      .at(2).in({kGlows5to12, H2O})
      .arm(3);
  s.back(35)
      .atStart().captionUp()
      .at(0).out(Nadh2)
      .at(1).in({Proton1, Counter4})
      .arm(2);
  // From step 38: the auto step 37 passes at once on the way back too.
  s.back(36)
      .at(0).out({NadPlus2, kElectrons34, Proton13})
      .at(1).to(NadPlus2, 2).to(kElectrons34, 12).to(Proton13, 1).to(Nadh2, 2)
      .at(2).in(Nadh2)
      .arm(3);
  s.back(38)
      .at(0).out(Fad3).swap({{NadPlus2, 1}, {Proton13, 2}})
      .arm(2);
  s.back(39)
      .at(0).out(Fadh2_3).swap({{kElectrons34, 13}})
      .at(2).in(Fad3)
      .arm(3);
  s.back(40)
      .atStart().offset(Electron3, 5)
      .at(0).swap({{kElectrons34, 14}})
      .at(2).in(Fadh2_3)
      .arm(3);
}

// The tally of pass 3; the total; ATP synthase; the yield.
void synthaseAndYield(Steps& s) {
  s.back(51)
      .atStart().send(LOCKNEXT)
      .at(0).out({Proton1, Counter4})
      .at(1).in({kGlows5to12, H2O})
      .arm(2);
  s.back(52)
      .atStart().send(LOCKNEXT)
      .at(0).out({Counter4, kTotalsLabels})
      .at(1).text(Counter4, "12")  // while it is hidden
      .at(2).in(Counter4)
      .arm(3);
  s.back(53)
      .at(0).in({Proton1, Counter4, kTotalsLabels})
      .arm(1);
  s.back(54)
      .at(0).out({AtpSynthase, kRotorFrames, kAdpAndP, kProtons18to21})
      .at(1).swap({{kSynthase, 1}})
      .at(3).in({kSynthase, kComplexImages, CytC, CoQ})
      .arm(4);
  s.back(55)
      .at(0).swap({{kAdpAndP, 1}})
      .arm(2);
  s.back(56)
      .at(0).swap({{Proton18, 1}})
      .arm(2);
  s.back(57)
      .at(0).swap({{Proton18, 2}, {P, 2}})
      .arm(2);
  // Rotor frame 4, which step 59 left showing, goes: step 58 ended with every frame hidden.
  s.back(58)
      .at(0).out({AdpPBond, RotorFrame4}).swap({{kProtons19to21, 1}, {P, 3}})
      .arm(2);
  // Step 59 ended with rotor frame 4 alone showing.
  s.back(59)
      .atStart().send(LOCKNEXT)
      .at(0).out({Proton1, Counter4, kSynthase, kComplexImages})
      .at(1).to(kSynthase, 2)
      .at(2).in({AtpSynthase, RotorFrame4, SynthaseBase}).swap({{Adp, 2}, {P, 4}, {AdpPBond, 1}})
      .arm(4);
  s.back(60)
      .atStart().send(LOCKNEXT)
      .at(0).out({YieldText1, YieldText2})
      .arm(1);
  s.back(61)
      .atStart().send(LOCKNEXT)
      .at(0).out(YieldText3)
      .at(1).in(YieldText2)  // it is showing already
      .arm(2);
  s.back(62)
      .atStart().send(LOCKNEXT)
      .at(0).out(YieldText4)
      .arm(1);
  s.back(63)
      .atStart().send(HIDEENDBUTTON)
      .arm(0);
}

}  // namespace

// The way back onto step k undoes forward step k + 1, starting at once, and arms step k's
// interaction again (or, onto an info step, unlocks the next arrow). Going back from step 2
// changes nothing (the exercise's first played step); there is no way back onto 64.
void etcInteractBackSteps(Steps& s) {
  matrixNadh(s);
  chain(s, kChainPasses[0]);
  succinate(s);
  chain(s, kChainPasses[1]);
  shuttle(s);
  chain(s, kChainPasses[2]);
  synthaseAndYield(s);
}

}  // namespace mirelune::etc::exercise
