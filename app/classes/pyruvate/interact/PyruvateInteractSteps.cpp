#include "classes/pyruvate/interact/PyruvateInteract.h"
#include "classes/steps/interact/ExerciseBuilder.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::pyruvate::exercise {

interact::StepTable pyruvateInteractSteps() {
  using enum Obj;
  using namespace step_events;
  interact::Steps<Obj> s;

  // Forward: a stage at n starts n units after the step; every tween lasts one unit.
  s.drag(1, {.object = Pyruvate})  // into the transport proteins
      .at(1).in({Background, Pyruvate})
      .arm(2);
  s.tap(2, Pyruvate)
      .at(1).toTurning(Pyruvate, 2, 90)
      .arm(2);
  s.drag(3, {.object = Pyruvate, .targetIndex = 2})  // onto E1
      .at(1).in(EnergyBurst)
      .at(2).out(EnergyBurst)
      .at(3).toTurning(Pyruvate, 3, 0)
      .at(4).out({Background, Pyruvate})
      .at(5).in({EnzymeComplex, Fad}).to(Pyruvate, 4)
      .at(6).in(Pyruvate)
      .arm(7);
  s.tap(4, EnzymeComplex)
      .at(1).to(Pyruvate, 5)
      .arm(2);
  s.drag(5, {.object = Co2, .invertHit = true})  // a stage held for two units
      .at(1).out(Pyruvate).in({Acetyl, Co2Part})
      .at(3).out(Co2Part).in(Co2)
      .arm(4);
  s.drag(6, {.object = Acetyl})
      .at(1).to(Co2, 2)
      .arm(2);
  s.drag(7, {.object = CoA})
      .at(1).to(Acetyl, 2)
      .at(2).in(CoA)
      .arm(3);
  s.tap(8, CoA)
      .at(1).to(CoA, 2)
      .arm(2);
  s.tap(9, Fad)
      .at(1).in(Bond)
      .at(2).inTo(kHydrogens, 2)
      .arm(3);
  s.drag(10, {.object = NadPlus})
      .at(1).to(kHydrogens, 3)
      .at(2).out({Fad, kHydrogens}).in(Fadh2)
      .at(3).inTo(NadPlus, 2)
      .arm(4);
  s.tap(11, NadPlus)
      .at(1).to(NadPlus, 3)
      .arm(2);
  s.drag(12, {.object = SecondH, .invertHit = true})  // a stage held for two units
      .at(1).out(Fadh2).in(Fad).inTo(kHydrogens, 2)
      .at(3).to(FirstH, 4)
      .at(4).out({NadPlus, FirstH}).in(Nadh)
      .arm(5);
  s.drag(13, {.object = Nadh, .invertHit = true})
      .at(1).to(SecondH, 4)
      .arm(2);
  s.drag(14, {.object = Acetyl, .targetIndex = 2, .invertHit = true, .withField = "otherObj"})
      .at(1).to(Nadh, 2)
      .arm(2);
  s.end(15)
      .at(1).to(kAcetylCoA, 3)
      .at(2).in(ProductTable)
      .arm(3);
  s.finish(16).arm(1);

  // The way back onto step k undoes forward step k + 1, starting at once, and arms step
  // k's interaction again.
  s.back(1)
      .at(0).out(Pyruvate)
      .at(1).toTurning(Pyruvate, 1, 0)
      .at(2).in(Pyruvate)
      .arm(3);
  s.back(2)
      .at(0).out({Pyruvate, EnzymeComplex, Fad})
      .at(1).toTurning(Pyruvate, 2, 90)
      .at(2).in({Pyruvate, Background})
      .arm(3);
  s.back(3)
      .at(0).out(Pyruvate)
      .at(1).to(Pyruvate, 4)
      .at(2).in(Pyruvate)
      .arm(3);
  s.back(4)
      .at(0).out({Co2, Acetyl})
      .at(1).in(Pyruvate)
      .arm(2);
  s.back(5)
      .at(0).out(Co2)
      .at(1).to(Co2, 1)
      .at(2).in(Co2)
      .arm(3);
  s.back(6)
      .at(0).out({CoA, Acetyl})
      .at(1).to(Acetyl, 1)
      .at(2).in(Acetyl)
      .arm(3);
  s.back(7)
      .at(0).out(CoA)
      .at(1).to(CoA, 1)
      .at(2).in(CoA)
      .arm(3);
  s.back(8)
      .at(0).out({Bond, kHydrogens})
      .at(1).to(kHydrogens, 1)
      .arm(2);
  s.back(9)
      .at(0).out({Fadh2, NadPlus})
      .at(1).to(NadPlus, 1).to(kHydrogens, 2)
      .at(2).in({Fad, kHydrogens})
      .arm(3);
  s.back(10)
      .at(0).out(NadPlus)
      .at(1).to(NadPlus, 2)
      .at(2).in(NadPlus)
      .arm(3);
  s.back(11)
      .at(0).out({Fad, kHydrogens, Nadh})
      .at(1).to(kHydrogens, 3)
      .at(2).in({Fadh2, NadPlus})
      .arm(3);
  s.back(12)
      .at(0).out(SecondH)
      .at(1).to(SecondH, 2)
      .at(2).in(SecondH)
      .arm(3);
  s.back(13)
      .at(0).out(Nadh)
      .at(1).to(Nadh, 1)
      .at(2).in(Nadh)
      .arm(3);
  s.back(14)
      .atStart().send(HIDEENDBUTTON)
      .at(0).out({ProductTable, kAcetylCoA})
      .at(1).to(kAcetylCoA, 2)
      .at(2).in(kAcetylCoA)
      .arm(3);
  // Back onto the end step: the frame alone (no row).
  return s.take();
}

}  // namespace mirelune::pyruvate::exercise
