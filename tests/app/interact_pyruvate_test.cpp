// The Pyruvate oxidation exercise's own cases, the ones its steps are built around; the
// rules every exercise keeps are checked for it with the other topics
// (topic_exercise_checks_test.cpp).
#include <memory>

#include "classes/interface/ObjectData.h"
#include "classes/pyruvate/interact/PyruvateInteract.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "topic_exercise_fixture.h"

namespace interacttest {
namespace {

using namespace mirelune::step_events;
using mirelune::pyruvate::exercise::Obj;

class PyruvateExercise : public topictest::ExerciseWalk {
 protected:
  void SetUp() override {
    ExerciseWalk::SetUp();
    build(mirelune::pyruvate::exercise::pyruvateInteractDef());
  }
  eng::ObjectPtr obj(Obj o) const { return player->object(static_cast<int>(o)); }
};

TEST_F(PyruvateExercise, TheFinishLeavesTheAcetylCoaAboveTheTopAndTheProductTableShown) {
  ASSERT_TRUE(start());
  ASSERT_TRUE(walkTo(mirelune::pyruvate::exercise::kFinishStep));
  for (Obj o : {Obj::Acetyl, Obj::CoA, Obj::Bond}) EXPECT_LT(obj(o)->y(), 0);
  EXPECT_EQ(obj(Obj::ProductTable)->alpha(), 1);
}

TEST_F(PyruvateExercise, TheTransportRectangleEndsAtThePyruvatesHeight) {
  ASSERT_TRUE(start());
  dragTo(*obj(Obj::Pyruvate), 340, 160);
  EXPECT_EQ(player->getStep(), 1);
  EXPECT_TRUE(logged("Out of target range"));
  advance(500);
  EXPECT_EQ(obj(Obj::Pyruvate)->x(), 96);
  dragTo(*obj(Obj::Pyruvate), 340, 159.5);
  EXPECT_EQ(player->getStep(), 2);
  advance(200);  // a hit stays where it was dropped until step 2 moves it on
  EXPECT_EQ(obj(Obj::Pyruvate)->x(), 340);
}

// Turned by 90 degrees, the pyruvate is 136 wide and 70 high on the screen.
TEST_F(PyruvateExercise, TheTurnedPyruvateIsTappedWhereItLies) {
  ASSERT_TRUE(start());
  ASSERT_TRUE(solve());
  runToArmed();
  ASSERT_EQ(obj(Obj::Pyruvate)->rotation(), 90);
  const double x = obj(Obj::Pyruvate)->x(), y = obj(Obj::Pyruvate)->y();
  down(x, y + 50);
  up(x, y + 50);
  EXPECT_EQ(player->getStep(), 2);
  down(x + 60, y);
  up(x + 60, y);
  EXPECT_EQ(player->getStep(), 3);
}

// Steps 5 and 13 find their molecule already outside its rectangle; steps 12 and 14 find
// it inside.
TEST_F(PyruvateExercise, DragsOutOfTheComplexStartOnOneSideOfTheirRectangle) {
  ASSERT_TRUE(start());
  struct Case {
    int step;
    Obj object;
    bool hitInPlace;
  };
  const Case cases[] = {{5, Obj::Co2, true}, {12, Obj::SecondH, false}, {13, Obj::Nadh, true},
                        {14, Obj::Acetyl, false}};
  for (const Case& c : cases) {
    ASSERT_TRUE(walkTo(c.step));
    const eng::Point rest{obj(c.object)->x(), obj(c.object)->y()};
    down(rest.x, rest.y);
    up(rest.x, rest.y);
    EXPECT_EQ(player->getStep(), c.hitInPlace ? c.step + 1 : c.step) << c.step;
    if (!c.hitInPlace) {
      advance(500);
      EXPECT_EQ(obj(c.object)->x(), rest.x) << c.step;
      ASSERT_TRUE(solve());
    }
    runToArmed();
  }
}

TEST_F(PyruvateExercise, TheAcetylCoaMovesAsOneUnit) {
  ASSERT_TRUE(start());
  ASSERT_TRUE(walkTo(14));
  const auto acetyl = obj(Obj::Acetyl), coa = obj(Obj::CoA), bond = obj(Obj::Bond);
  const double dx = coa->x() - acetyl->x(), bondDy = bond->y() - acetyl->y();
  down(acetyl->x(), acetyl->y());
  move(acetyl->x() + 10, acetyl->y() + 5);  // still inside the complex: a miss
  EXPECT_DOUBLE_EQ(coa->x() - acetyl->x(), dx);
  EXPECT_DOUBLE_EQ(bond->y() - acetyl->y(), bondDy);
  up(acetyl->x(), acetyl->y());
  advance(500);
  for (const auto& o : {acetyl, coa, bond}) {
    EXPECT_EQ(o->x(), o->ext<mirelune::Keyframes>().xt.at(2)) << o->name;
    EXPECT_EQ(o->y(), o->ext<mirelune::Keyframes>().yt.at(2)) << o->name;
  }
  dragTo(*acetyl, 100, 300);
  ASSERT_EQ(player->getStep(), 15);
  EXPECT_DOUBLE_EQ(coa->x() - acetyl->x(), dx);
  runToArmed();
  for (const auto& o : {acetyl, coa, bond}) {
    EXPECT_EQ(o->y(), o->ext<mirelune::Keyframes>().yt.at(3)) << o->name;
  }
}

// Back from step 6 to 5: the acetyl still carries step 6's drag, which only removes itself;
// forward again, step 6 arms it anew, and one listener is all it ever has.
TEST_F(PyruvateExercise, ADragLeftBehindByGoingBackAnswersOnlyWithTheGuard) {
  ASSERT_TRUE(start());
  ASSERT_TRUE(walkTo(6));
  const auto acetyl = obj(Obj::Acetyl);
  player->prevStep();
  runToArmed();
  const eng::Point at{acetyl->x(), acetyl->y()};
  dragTo(*acetyl, 300, 200);
  EXPECT_TRUE(logged("objectMove:step error! 5 6"));
  EXPECT_EQ(acetyl->x(), at.x);
  EXPECT_EQ(player->getStep(), 5);

  // Once more, without touching the acetyl in between.
  ASSERT_TRUE(solve());
  runToArmed();
  player->prevStep();
  runToArmed();
  ASSERT_TRUE(solve());
  runToArmed();
  ASSERT_EQ(player->getStep(), 6);
  ASSERT_TRUE(solve());
  EXPECT_EQ(player->getStep(), 7);
  EXPECT_FALSE(acetyl->hasTouchListeners());
  EXPECT_EQ(countLogged("objectMove:step error! 5 6"), 1);
  EXPECT_FALSE(logged("objectMove:step error! 7 6"));  // no second listener of step 6
}

}  // namespace
}  // namespace interacttest
