#include "classes/pyruvate/learning/PyruvateLearn.h"

#include "classes/constants/screen.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::pyruvate {

using namespace step_events;

namespace {

// Forward steps; every stage lasts one unit unless a span says otherwise.
void forwardSteps(lesson::Steps<Obj>& steps) {
  using enum Obj;
  const double cx = screen.centerX;
  const double cy = screen.centerY;

  steps.forward(1).at(1).in({Cell, kPyruvates}).unlock(2);

  steps.forward(2)
      .send(TITLEREMOVE)
      .span(2, 4).scale(kPyruvates, 0.1).out(kPyruvates).moveTo(kPyruvates, cx + 50, cy)
      .span(4, 7).scale(Cell, 5).moveX(Cell, cx - 350).alpha(0.5, Cell)
      .at(6).in(Backdrop)
      .instantAt(7).scale(kPyruvates, 1).to(kPyruvates, 1)
      .at(7).in(kPyruvates)
      .at(8).in(kLabels)
      .unlock(9);

  steps.forward(3)
      .at(1).out(kLabels).moveX(Pyruvate1, cx + 100).rotate(Pyruvate1, 90)
      .at(2).in(Burst)
      .at(3).out(Burst)
      .at(4).moveXToKeyframe(Pyruvate1, 2).rotate(Pyruvate1, 0)
      .unlock(5);

  steps.forward(4)
      .at(1).moveX(Pyruvate2, cx + 100).rotate(Pyruvate2, 90)
      .at(2).in(Burst)
      .at(3).out(Burst)
      .at(4).moveXToKeyframe(Pyruvate2, 2).rotate(Pyruvate2, 0)
      .unlock(5);

  steps.forward(5)
      .at(1).out({Backdrop, Cell})
      .at(2).to(kPyruvates, 1)
      .at(3).in({EnzymeComplex, Fad})
      .unlock(4);

  steps.forward(6).unlock(2);

  steps.forward(7).at(1).to(Pyruvate1, 3).unlock(2);

  steps.forward(8)
      .at(1).out(Pyruvate1).in({CarboxylPiece, AcetylPiece})
      .at(2).out(CarboxylPiece).in(Co2)
      .unlock(3);

  steps.forward(9).at(1).out(Co2).to(Co2, 2).unlock(2);

  steps.forward(10).at(1).to(AcetylPiece, 2).unlock(2);

  steps.forward(11)
      .at(1).in(CoA)
      .at(2).to(CoA, 2)
      .unlock(3);

  steps.forward(12).at(1).in(Bond).unlock(2);

  steps.forward(13).at(1).in(Fadh2).unlock(2);

  steps.forward(14).at(1).in(NadPlus).to(NadPlus, 2).unlock(2);

  steps.forward(15)
      .at(1).out(Fadh2).in(kHydrogens).to(kHydrogens, 2)
      .at(2).out(Hydrogen1)
      .at(3).out(NadPlus).in(Nadh)
      .unlock(4);

  steps.forward(16)
      .at(1).to(Nadh, 2)
      .at(2).to(Hydrogen2, 3)
      .unlock(3);

  steps.forward(17).at(1).to({AcetylPiece, CoA}, 3).to(Bond, 2).unlock(2);

  // Steps 7 to 17 again for the second pyruvate, at double speed, with pyruvate 1's
  // picture standing in for pyruvate 2.
  steps.forward(18)
      .instantAt(1).moveToKeyframeOf(Pyruvate1, Pyruvate2, 1)
      .span(1, 2).in(Pyruvate1)
      .instantAt(2).out(Pyruvate2)
      .span(2, 2.5).out(AcetylPiece)
      .span(2.5, 3).to(Pyruvate1, 3).to({CarboxylPiece, AcetylPiece}, 1).out(Co2)
      .span(3, 3.5).out(Pyruvate1).to(Co2, 1).in({CarboxylPiece, AcetylPiece})
      .span(3.5, 4).out(CarboxylPiece).in(Co2)
      .span(4, 4.5).out(Co2).to(Co2, 2)
      .span(4.5, 5).to(AcetylPiece, 2)
      .span(5, 5.5).out(Bond).alpha(1, CoA)
      .span(5.5, 6).to(CoA, 2).to(Bond, 1)
      .span(6, 6.5).in(Bond)
      .span(6.5, 7).to({AcetylPiece, CoA}, 3).to(Bond, 2)
      .span(7, 7.5).in(Fadh2).out(kHydrogens)
      .span(7.5, 8).to(NadPlus, 2).to(kHydrogens, 1)
      .span(8, 8.5).out({Fadh2, Nadh}).in({kHydrogens, Fad, NadPlus}).to(kHydrogens, 2)
      .span(8.5, 9).out(Hydrogen1).to(Nadh, 1)
      .span(9, 9.5).out(NadPlus).in(Nadh)
      .span(9.5, 10.5).to(Nadh, 2)
      .span(10.5, 11.5).to(Hydrogen2, 3)
      .unlock(11.5);

  steps.forward(19).at(1).in(Equation).unlock(2);

  steps.forward(20).send(SHOWENDBUTTON).at(1).in(ProductTable).unlock(2);

  steps.forward(21).send(LEARNFINISH).unlock(1);
}

// The way back onto each step, undoing the step after it. Stages are one unit long and
// chained from 0.4 units.
void backwardSteps(lesson::Steps<Obj>& steps) {
  using enum Obj;
  const double cx = screen.centerX;

  steps.back(1)
      .at(0.4).out(kLabels)
      .at(1.4).out(Backdrop)
      .span(2.4, 5.4).scale(Cell, 0.5).moveX(Cell, cx).alpha(1, Cell)
      .unlock(4.4);

  steps.back(2)
      .at(0.4).to(Pyruvate1, 1)
      .at(1.4).in(kLabels)
      .unlock(2.4);

  steps.back(3).at(0.4).to(Pyruvate2, 1).unlock(1.4);

  steps.back(4)
      .at(0.4).out({EnzymeComplex, Fad})
      .at(1.4).to(kPyruvates, 2)
      .at(2.4).alpha(1, Backdrop).alpha(0.5, Cell)
      .unlock(3.4);

  steps.back(5).unlock(0.4);

  steps.back(6).at(0.4).to(Pyruvate1, 1).unlock(1.4);

  steps.back(7)
      .at(0.4).out({AcetylPiece, Co2})
      .at(1.4).in(Pyruvate1)
      .unlock(2.4);

  steps.back(8)
      .at(0.4).out(Co2).to(Co2, 1)
      .at(1.4).in(Co2)
      .unlock(2.4);

  steps.back(9)
      .at(0.4).out(AcetylPiece)
      .at(1.4).to(AcetylPiece, 1)
      .at(2.4).in(AcetylPiece)
      .unlock(3.4);

  steps.back(10)
      .at(0.4).out(CoA)
      .at(1.4).to(CoA, 1)
      .unlock(2.4);

  steps.back(11).at(0.4).out(Bond).unlock(1.4);

  steps.back(12).at(0.4).out(Fadh2).unlock(1.4);

  steps.back(13)
      .at(0.4).out(NadPlus)
      .at(1.4).to(NadPlus, 1)
      .unlock(2.4);

  steps.back(14)
      .at(0.4).out({Nadh, Hydrogen2})
      .at(1.4).to(kHydrogens, 1)
      .at(2.4).in({Fadh2, NadPlus})
      .unlock(3.4);

  steps.back(15)
      .at(0.4).out({Nadh, Hydrogen2})
      .at(1.4).to(Nadh, 1).to(Hydrogen2, 2)
      .at(2.4).in({Nadh, Hydrogen2, Fad})
      .unlock(3.4);

  steps.back(16)
      .at(0.4).out({AcetylPiece, CoA, Bond})
      .at(1.4).to({AcetylPiece, CoA}, 2).to(Bond, 1)
      .at(2.4).in({AcetylPiece, CoA, Bond})
      .unlock(3.4);

  steps.back(17).at(0.4).in({Pyruvate2, EnzymeComplex}).unlock(1.4);

  steps.back(18).at(0.4).out(Equation).unlock(1.4);

  steps.back(19).send(HIDEENDBUTTON).at(0.4).out(ProductTable).unlock(1.4);
}

}  // namespace

lesson::StepTable pyruvateLearnSteps() {
  lesson::Steps<Obj> steps;
  forwardSteps(steps);
  backwardSteps(steps);
  return steps.take();
}

}  // namespace mirelune::pyruvate
