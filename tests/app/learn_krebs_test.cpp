// The Krebs cycle lesson's own rules: the zoom poses of the whole lesson, the caption's home
// in its fields and its moves, the highlight ring, and the events sent from timers. The
// rules every lesson keeps are checked for it with the other topics
// (topic_lesson_checks_test.cpp).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classes/constants/screen.h"
#include "classes/krebs/learning/KrebsLearn.h"
#include "classes/steps/lesson/LessonPlayer.h"
#include "topic_lesson_fixture.h"

namespace learntest {
namespace {

using namespace mirelune::step_events;
using mirelune::krebs::Obj;

struct Pose {
  double scale, x, y;
};
constexpr Pose kRest{1, 0, 0};
constexpr Pose kViewA{4, -630, 40};
constexpr Pose kViewB{4, -680, -180};
constexpr Pose kViewC{4, -630, -150};
constexpr Pose kViewD{4, -630, 0};

class KrebsLesson : public topictest::LessonWalk {
 protected:
  void build() { LessonWalk::build(mirelune::krebs::krebsLearnDef()); }
  eng::ObjectPtr obj(Obj o) const { return lesson->object(static_cast<int>(o)); }
  void expectPose(const Pose& p, const std::string& where) const {
    const auto& g = lesson->group();
    EXPECT_NEAR(g->xScale(), p.scale, 1e-9) << where;
    EXPECT_NEAR(g->yScale(), p.scale, 1e-9) << where;
    EXPECT_NEAR(g->x(), p.x, 1e-9) << where;
    EXPECT_NEAR(g->y(), p.y, 1e-9) << where;
  }
  double captionY() const { return lesson->textLabel()->y(); }
  double upY() const { return mirelune::screen.top + 36; }
  double downY() const { return lesson->captionHome().y + 5; }
};

// After each step, forward and back: the group's pose and where the caption stands.
TEST_F(KrebsLesson, EveryStepLeavesTheLessonInItsPoseAndTheCaptionInItsPlace) {
  build();
  auto poseAfter = [](int step) {
    if (step == 1) return kViewA;
    if (step == 2) return kViewB;
    if (step == 36) return kViewC;
    if (step == 37) return kViewD;
    return kRest;
  };
  auto check = [&](int step, const std::string& way) {
    const std::string where = way + std::to_string(step);
    expectPose(poseAfter(step), where);
    const bool up = step == 1 || step == 37;
    EXPECT_NEAR(captionY(), up ? upY() : downY(), 1e-9) << where;
    EXPECT_EQ(lesson->textLabel()->x(), mirelune::screen.centerX) << where;
  };
  ASSERT_TRUE(playTo(1));
  check(1, "after step ");
  for (int step = 2; step <= 41; ++step) {
    lesson->nextStep();
    ASSERT_TRUE(settle());
    check(step, "after step ");
  }
  for (int step = 40; step >= 1; --step) {
    lesson->prevStep();
    ASSERT_TRUE(settle());
    check(step, "back to step ");
  }
}

TEST_F(KrebsLesson, FirstZoomIsHalfwayAtThreeSecondsAndItsEventsComeWithTheUnlock) {
  build();
  EXPECT_EQ(captionY(), lesson->captionHome().y);
  runToExactly(3200);  // the zoom to view A runs from 2700 to 3700 ms after the build
  expectPose({2.5, -315, 20}, "at 3200 ms");
  runToExactly(3699);
  EXPECT_EQ(count(TITLEREMOVE), 0);
  EXPECT_EQ(count(MOVETEXTUP), 0);
  runToExactly(3700);
  expectPose(kViewA, "at 3700 ms");
  EXPECT_EQ(timeOf(TITLEREMOVE), 3700);
  EXPECT_EQ(timeOf(MOVETEXTUP), 3700);
  EXPECT_EQ(timeOf(UNLOCKNEXT), 3700);
  // The caption starts up with its panel as the arrows unlock, and is up one unit later.
  EXPECT_EQ(captionY(), lesson->captionHome().y);
  runToExactly(3950);
  EXPECT_NEAR(captionY(), (lesson->captionHome().y + upY()) / 2, 1e-9);
  runToExactly(4200);
  EXPECT_EQ(captionY(), upY());
  EXPECT_EQ(obj(Obj::HighlightRing)->alpha(), 0.5);
}

TEST_F(KrebsLesson, CaptionHomeIsKeptInItsFieldsFromCaptionOne) {
  build();
  const auto& label = lesson->textLabel();
  const auto* home = label->findExt<mirelune::lesson::CaptionHome>();
  ASSERT_TRUE(home);
  EXPECT_EQ(home->x1, mirelune::screen.centerX);
  EXPECT_NEAR(home->y1, mirelune::screen.bottom - label->height() / 2 - 15, 1e-9);
  EXPECT_EQ(label->x(), home->x1);
  EXPECT_EQ(label->y(), home->y1);
}

TEST_F(KrebsLesson, HighlightRingIsAYellowOutlineWithAClearFill) {
  build();
  const eng::ObjectPtr ring = obj(Obj::HighlightRing);
  ASSERT_EQ(ring->kind(), eng::Kind::Circle);
  EXPECT_EQ(static_cast<const eng::Circle&>(*ring).radius(), 25);
  EXPECT_EQ(ring->fill, (eng::Color{1, 1, 1, 0}));
  EXPECT_EQ(ring->stroke, (eng::Color{1, 1, 0, 1}));
  EXPECT_EQ(ring->strokeWidth, 5);
}

// When each step that moves the caption sends its event, counted from the step's start, and
// the caption then on its way: from timers at the end of the step, or at its start.
TEST_F(KrebsLesson, CaptionEventsComeAtTheirMomentAndTheCaptionMovesFromThere) {
  struct Case {
    int step;
    bool back;
    const char* event;
    double atMs;
  };
  const std::vector<Case> cases = {
      {2, false, MOVETEXTDOWN, 3600}, {1, true, MOVETEXTUP, 1000},   {37, false, MOVETEXTUP, 3600},
      {38, false, MOVETEXTDOWN, 0},   {37, true, MOVETEXTUP, 0},     {36, true, MOVETEXTDOWN, 0},
  };
  build();
  ASSERT_TRUE(playTo(1));
  // To the step the case starts from: the one before it, or after it on the way back.
  auto stepTo = [&](int from) {
    while (lesson->getStep() < from) {
      lesson->nextStep();
      ASSERT_TRUE(settle());
    }
    while (lesson->getStep() > from) {
      lesson->prevStep();
      ASSERT_TRUE(settle());
    }
  };
  for (const Case& c : cases) {
    const std::string where = std::string(c.back ? "back to " : "step ") + std::to_string(c.step);
    stepTo(c.back ? c.step + 1 : c.step - 1);
    const double from = captionY();
    const double to = c.event == std::string(MOVETEXTUP) ? upY() : downY();
    const std::size_t mark = events.size();
    const double t0 = now();
    if (c.back) {
      lesson->prevStep();
    } else {
      lesson->nextStep();
    }
    ASSERT_EQ(lesson->getStep(), c.step) << where;
    runToExactly(t0 + c.atMs);
    EXPECT_EQ(timeOf(c.event, mark), t0 + c.atMs) << where;
    EXPECT_EQ(captionY(), from) << where;
    runToExactly(t0 + c.atMs + 250);
    EXPECT_NEAR(captionY(), (from + to) / 2, 1e-9) << where;
    ASSERT_TRUE(settle());
    EXPECT_EQ(count(c.event, mark), 1) << where;
  }
}

TEST_F(KrebsLesson, StepTwoZoomsOutFortyPointsLowAndStepThirtySixRunsFromItsStart) {
  build();
  ASSERT_TRUE(playTo(1));
  double t0 = now();
  lesson->nextStep();
  runToExactly(t0 + 1600);  // between the zoom out and the zoom in
  expectPose({1, 0, 40}, "step 2 at 1600 ms");
  ASSERT_TRUE(playTo(35));

  t0 = now();
  const std::size_t mark = events.size();
  lesson->nextStep();
  EXPECT_EQ(obj(Obj::HighlightRing)->y(), 75);  // at once on its keyframe 2
  runToExactly(t0 + 250);
  EXPECT_NEAR(obj(Obj::CycleDiagram)->alpha(), 0.5, 1e-9);
  EXPECT_NEAR(obj(Obj::HighlightRing)->alpha(), 0.25, 1e-9);
  EXPECT_NEAR(obj(Obj::OxaloacetateImage)->alpha(), 0.7, 1e-9);  // fading from 100 ms
  runToExactly(t0 + 1000);
  expectPose(kRest, "step 36 at 1000 ms");
  runToExactly(t0 + 1500);
  expectPose({2.5, -315, -75}, "step 36 at 1500 ms");
  runToExactly(t0 + 2000);
  expectPose(kViewC, "step 36 at 2000 ms");
  EXPECT_EQ(timeOf(UNLOCKNEXT, mark), t0 + 2000);
}

// A step played again after its way back starts from the places the way back left.
TEST_F(KrebsLesson, StepsPlayedAgainAfterTheirWayBackStartAsTheFirstTime) {
  build();
  ASSERT_TRUE(playTo(20));
  lesson->prevStep();
  ASSERT_TRUE(settle());
  double t0 = now();
  lesson->nextStep();  // step 20 again: the phosphate flies in from the top right corner
  runToExactly(t0 + 600);
  EXPECT_EQ(obj(Obj::Phosphate)->x(), 480);
  EXPECT_EQ(obj(Obj::Phosphate)->y(), 0);
  EXPECT_EQ(obj(Obj::Phosphate)->alpha(), 0);
  runToExactly(t0 + 850);
  EXPECT_NEAR(obj(Obj::Phosphate)->x(), (480 + 261.6) / 2, 1e-9);
  EXPECT_NEAR(obj(Obj::Phosphate)->y(), 185.6 / 2, 1e-9);
  EXPECT_NEAR(obj(Obj::Phosphate)->alpha(), 0.5, 1e-9);

  ASSERT_TRUE(settle());
  ASSERT_TRUE(playTo(31));
  lesson->prevStep();
  ASSERT_TRUE(settle());
  t0 = now();
  lesson->nextStep();  // step 31 again: the malate's bonds come only at 2.2 units
  runToExactly(t0 + 1100);
  for (Obj bond : {Obj::MalateOBond, Obj::MalateHydroxylHBond, Obj::MalateAddedHBond})
    EXPECT_EQ(obj(bond)->alpha(), 0);
  runToExactly(t0 + 1350);
  for (Obj bond : {Obj::MalateOBond, Obj::MalateHydroxylHBond, Obj::MalateAddedHBond})
    EXPECT_NEAR(obj(bond)->alpha(), 0.5, 1e-9);
}

TEST_F(KrebsLesson, NextPressedWhileStepThirtySevenCaptionRisesTakesItDown) {
  build();
  ASSERT_TRUE(playTo(36));
  lesson->nextStep();
  const std::size_t mark = lastLock();
  for (int i = 0; i < 4000 && count(UNLOCKNEXT, mark) == 0; ++i) advance(1, 1);
  lesson->nextStep();  // the caption is still on its way up
  ASSERT_TRUE(settle());
  EXPECT_EQ(captionY(), downY());
}

// Step 1's timer would send the title removal and the caption move at 3700 ms; a lesson
// removed before then sends nothing more.
TEST_F(KrebsLesson, ARemovedLessonSendsNoLateEvents) {
  build();
  runToExactly(3000);
  const std::size_t mark = events.size();
  lesson.reset();
  runToExactly(6000);
  EXPECT_EQ(namesFrom(mark), std::vector<std::string>{});
}

TEST_F(KrebsLesson, ClassBuildsALessonThatStartsItself) {
  auto module = mirelune::krebs::KrebsLearn::create();
  runToExactly(3700);
  EXPECT_EQ(module->getStep(), 1);
  EXPECT_EQ(timeOf(UNLOCKNEXT), 3700);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().target, module->group().get());
}

}  // namespace
}  // namespace learntest
