// The Pyruvate oxidation lesson's own cases; the rules every lesson keeps are checked for
// it with the other topics (topic_lesson_checks_test.cpp).
#include <memory>

#include "classes/interface/ObjectData.h"
#include "classes/pyruvate/learning/PyruvateLearn.h"
#include "classes/steps/lesson/LessonPlayer.h"
#include "topic_lesson_fixture.h"

namespace learntest {
namespace {

using namespace mirelune::step_events;
using mirelune::pyruvate::Obj;

class PyruvateLesson : public topictest::LessonWalk {
 protected:
  void build() { LessonWalk::build(mirelune::pyruvate::pyruvateLearnDef()); }
  eng::ObjectPtr obj(Obj o) const { return lesson->object(static_cast<int>(o)); }
};

TEST_F(PyruvateLesson, BuiltWithTheCellAtHalfSizeAndTheSummariesOnTop) {
  build();
  EXPECT_EQ(obj(Obj::Cell)->xScale(), 0.5);
  EXPECT_EQ(lesson->group()->numChildren(), 22);
  // The equation and the product table draw over everything else.
  EXPECT_EQ(lesson->group()->indexOf(obj(Obj::ProductTable).get()), 21);
  EXPECT_EQ(lesson->group()->indexOf(obj(Obj::Equation).get()), 20);
}

TEST_F(PyruvateLesson, ReplayTakesPyruvateOnesStartWhenEachStageBegins) {
  build();
  ASSERT_TRUE(playTo(17));
  lesson->nextStep();
  const double t0 = now();
  const auto kf = [this](Obj o, int k) {
    const auto& f = obj(o)->ext<mirelune::Keyframes>();
    return eng::Point{f.xt.at(k), f.yt.at(k)};
  };
  const eng::Point from = kf(Obj::Pyruvate2, 1), to = kf(Obj::Pyruvate1, 3);
  runToExactly(t0 + 500);  // set at once onto pyruvate 2's place
  EXPECT_EQ(obj(Obj::Pyruvate1)->x(), from.x);
  EXPECT_EQ(obj(Obj::Pyruvate1)->y(), from.y);
  runToExactly(t0 + 1375);  // halfway through the move that starts at 2.5 units
  EXPECT_NEAR(obj(Obj::Pyruvate1)->x(), (from.x + to.x) / 2, 1e-9);
  EXPECT_NEAR(obj(Obj::Pyruvate1)->y(), (from.y + to.y) / 2, 1e-9);
  ASSERT_TRUE(settle());
  EXPECT_EQ(obj(Obj::Pyruvate2)->alpha(), 0);  // the one difference from step 17
}

TEST_F(PyruvateLesson, BackToStepOneLeavesTheCellShrinkingForOneUnitAfterTheUnlock) {
  build();
  ASSERT_TRUE(playTo(2));
  lesson->prevStep();
  EXPECT_EQ(lockedFor(), 2200);
  EXPECT_GT(obj(Obj::Cell)->xScale(), 0.5);
  advance(499);
  EXPECT_GT(obj(Obj::Cell)->xScale(), 0.5);
  advance(1);
  EXPECT_EQ(obj(Obj::Cell)->xScale(), 0.5);
  EXPECT_EQ(obj(Obj::Cell)->alpha(), 1);
}

TEST_F(PyruvateLesson, BackToStepFourShowsTheBackdropOverTheZoomedCell) {
  build();
  ASSERT_TRUE(playTo(5));
  lesson->prevStep();
  ASSERT_TRUE(settle());
  EXPECT_EQ(obj(Obj::Backdrop)->alpha(), 1);
  EXPECT_EQ(obj(Obj::Cell)->alpha(), 0.5);
  EXPECT_EQ(obj(Obj::Cell)->xScale(), 5);
  for (Obj p : {Obj::Pyruvate1, Obj::Pyruvate2}) {
    const auto& f = obj(p)->ext<mirelune::Keyframes>();
    EXPECT_EQ(obj(p)->x(), f.xt.at(2));
    EXPECT_EQ(obj(p)->y(), f.yt.at(2));
  }
}

TEST_F(PyruvateLesson, ClassBuildsALessonThatStartsItself) {
  auto module = mirelune::pyruvate::PyruvateLearn::create();
  runToExactly(1100);
  EXPECT_EQ(module->getStep(), 1);
  EXPECT_EQ(timeOf(UNLOCKNEXT), 1100);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().target, module->group().get());
}

}  // namespace
}  // namespace learntest
