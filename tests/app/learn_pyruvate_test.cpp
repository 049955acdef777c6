// The lesson player's rules on the Pyruvate oxidation lesson.
#include <cmath>
#include <memory>
#include <sstream>

#include "AppSwitches.h"
#include "classes/interface/ObjectData.h"
#include "classes/pyruvate/learning/PyruvateLearn.h"
#include "classes/steps/lesson/LessonPlayer.h"
#include "learn_fixture.h"

namespace learntest {
namespace {

using namespace mirelune::step_events;
using mirelune::lesson::LessonPlayer;
using mirelune::pyruvate::Obj;

// What the learner sees of one object.
struct Seen {
  std::string name;
  double alpha = 0;
  double x = 0, y = 0, xScale = 1, yScale = 1, rotation = 0;
  std::string text;
};

std::string describe(const Seen& s) {
  std::ostringstream out;
  out << s.name << " alpha " << s.alpha << " at (" << s.x << ", " << s.y << ") scale (" << s.xScale
      << ", " << s.yScale << ") rotation " << s.rotation << " '" << s.text << "'";
  return out.str();
}

class PyruvateLesson : public LessonEngineTest {
 protected:
  void build() {
    lesson = std::make_unique<LessonPlayer>(mirelune::pyruvate::pyruvateLearnDef());
  }
  eng::ObjectPtr obj(Obj o) const { return lesson->object(static_cast<int>(o)); }

  // Runs until the step's unlock has come and every tween has ended.
  void settle() {
    const std::size_t mark = lastLock();
    for (int i = 0; i < 400; ++i) {
      if (count(UNLOCKNEXT, mark) > 0 && engine->tweens().size() == 0) return;
      advance(50);
    }
    FAIL() << "the step never settled";
  }
  std::size_t lastLock() const {
    for (std::size_t i = events.size(); i > 0; --i)
      if (events[i - 1].name == LOCKNEXT) return i - 1;
    return 0;
  }
  // How long the step just started keeps the arrows locked, in ms.
  double lockedFor() {
    const std::size_t mark = lastLock();
    const double start = events[mark].t;
    for (int i = 0; i < 20000 && count(UNLOCKNEXT, mark) == 0; ++i) advance(1, 1);
    return timeOf(UNLOCKNEXT, mark) - start;
  }
  void playTo(int step) {
    runToExactly(100);
    settle();
    while (lesson->getStep() < step) {
      lesson->nextStep();
      settle();
    }
  }

  std::vector<Seen> scene() const {
    std::vector<Seen> out;
    for (const auto& child : lesson->group()->children()) {
      Seen s;
      s.name = child->name;
      s.alpha = child->alpha();
      if (s.alpha > 0) {
        s.x = child->x(), s.y = child->y();
        s.xScale = child->xScale(), s.yScale = child->yScale(), s.rotation = child->rotation();
        if (child->kind() == eng::Kind::Text) s.text = static_cast<const eng::Text&>(*child).text();
      }
      out.push_back(s);
    }
    const auto& label = lesson->textLabel();
    out.push_back({"textLabel", label->alpha(), label->x(), label->y(), 1, 1, 0, label->text()});
    return out;
  }

  std::unique_ptr<LessonPlayer> lesson;
};

TEST_F(PyruvateLesson, FirstUnlockComes1100msAfterTheLessonIsBuilt) {
  build();
  runToExactly(99);
  EXPECT_TRUE(events.empty());
  runToExactly(100);
  EXPECT_EQ(namesFrom(0), (std::vector<std::string>{LOCKNEXT, LOCKPREV}));
  runToExactly(1099);
  EXPECT_EQ(count(UNLOCKNEXT), 0);
  runToExactly(1100);
  EXPECT_EQ(timeOf(UNLOCKNEXT), 1100);
  EXPECT_EQ(count(UNLOCKPREV), 0);  // step 1 never unlocks the back arrow
}

TEST_F(PyruvateLesson, EveryStepKeepsTheArrowsLockedUntilItsUnlock) {
  build();
  runToExactly(100);
  const auto& table = lesson->steps();
  for (int step = 1; step <= 21; ++step) {
    if (step > 1) lesson->nextStep();
    EXPECT_EQ(lockedFor(), table.forward.at(step).unlock * 500) << "step " << step;
    settle();
  }
  // The Part's own figures for a few of them.
  EXPECT_EQ(table.forward.at(2).unlock * 500, 4500);
  EXPECT_EQ(table.forward.at(18).unlock * 500, 5750);
  for (int back = 20; back >= 1; --back) {
    lesson->prevStep();
    // Back from the finish step has no branch: the frame unlocks after 0.4 units.
    const double expected = back == 20 ? 200 : table.backward.at(back).unlock * 500;
    EXPECT_EQ(lockedFor(), expected) << "back to " << back;
    settle();
  }
}

TEST_F(PyruvateLesson, StepEventsComeInTheirOrder) {
  build();
  playTo(1);
  struct Case {
    bool forward;
    int stepAfter;
    std::vector<std::string> events;
  };
  std::size_t mark = events.size();
  lesson->nextStep();
  settle();
  EXPECT_EQ(namesFrom(mark),
            (std::vector<std::string>{LOCKNEXT, LOCKPREV, TITLEREMOVE, UNLOCKNEXT, UNLOCKPREV}));
  mark = events.size();
  lesson->prevStep();
  settle();
  EXPECT_EQ(namesFrom(mark), (std::vector<std::string>{LOCKNEXT, LOCKPREV, UNLOCKNEXT}));
  EXPECT_EQ(lesson->getStep(), 1);

  mark = events.size();
  lesson->prevStep();  // at step 1: nothing
  advance(1000);
  EXPECT_EQ(namesFrom(mark), std::vector<std::string>{});

  playTo(19);
  const Case cases[] = {
      {true, 20, {LOCKNEXT, LOCKPREV, SHOWENDBUTTON, UNLOCKNEXT, UNLOCKPREV}},
      {true, 21, {LOCKNEXT, LOCKPREV, LEARNFINISH, UNLOCKNEXT, UNLOCKPREV}},
      {true, 22, {LOCKNEXT, LOCKPREV, UNLOCKNEXT, UNLOCKPREV}},  // past the finish
      {false, 21, {LOCKNEXT, LOCKPREV, UNLOCKNEXT, UNLOCKPREV}},
      {false, 20, {LOCKNEXT, LOCKPREV, UNLOCKNEXT, UNLOCKPREV}},  // no branch
      {false, 19, {LOCKNEXT, LOCKPREV, HIDEENDBUTTON, UNLOCKNEXT, UNLOCKPREV}},
  };
  for (const Case& c : cases) {
    mark = events.size();
    if (c.forward) {
      lesson->nextStep();
    } else {
      lesson->prevStep();
    }
    settle();
    EXPECT_EQ(lesson->getStep(), c.stepAfter);
    EXPECT_EQ(namesFrom(mark), c.events) << "onto step " << c.stepAfter;
  }
}

TEST_F(PyruvateLesson, StepsPastTheFinishShowNothingAndUnlockAfterOneUnit) {
  build();
  playTo(21);
  auto before = scene();
  lesson->nextStep();
  EXPECT_EQ(lesson->textLabel()->text(), "");
  EXPECT_EQ(lesson->pageNumber()->text(), "22");
  EXPECT_EQ(lockedFor(), 500);
  settle();
  auto after = scene();
  after.back().text = before.back().text;  // the caption is the only change
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(describe(after[i]), describe(before[i]));
}

TEST_F(PyruvateLesson, CaptionAndPageNumberFollowTheStepBothWays) {
  build();
  const auto& captions = lesson->captions();
  EXPECT_EQ(lesson->textLabel()->text(), captions[0]);  // shown from the start
  playTo(5);
  EXPECT_EQ(lesson->textLabel()->text(), captions[4]);
  EXPECT_EQ(lesson->pageNumber()->text(), "5");
  EXPECT_EQ(lesson->pageNumber()->alpha(), 0);  // the step number is off
  lesson->prevStep();
  EXPECT_EQ(lesson->textLabel()->text(), captions[3]);
  EXPECT_EQ(lesson->pageNumber()->text(), "4");
  EXPECT_EQ(lesson->textLabel()->x(), lesson->captionHome().x);
  EXPECT_EQ(lesson->textLabel()->y(), lesson->captionHome().y);

  mirelune::G_showPageNum = true;
  build();
  EXPECT_EQ(lesson->pageNumber()->alpha(), 1);
  mirelune::G_showPageNum = false;
}

TEST_F(PyruvateLesson, ReplayTakesPyruvateOnesStartWhenEachStageBegins) {
  build();
  playTo(17);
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
  settle();
  EXPECT_EQ(obj(Obj::Pyruvate2)->alpha(), 0);  // the one difference from step 17
}

TEST_F(PyruvateLesson, BackToStepOneLeavesTheCellShrinkingForOneUnitAfterTheUnlock) {
  build();
  playTo(2);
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
  playTo(5);
  lesson->prevStep();
  settle();
  EXPECT_EQ(obj(Obj::Backdrop)->alpha(), 1);
  EXPECT_EQ(obj(Obj::Cell)->alpha(), 0.5);
  EXPECT_EQ(obj(Obj::Cell)->xScale(), 5);
  for (Obj p : {Obj::Pyruvate1, Obj::Pyruvate2}) {
    const auto& f = obj(p)->ext<mirelune::Keyframes>();
    EXPECT_EQ(obj(p)->x(), f.xt.at(2));
    EXPECT_EQ(obj(p)->y(), f.yt.at(2));
  }
}

// After forward step k + 1 and its way back, the scene is the one forward step k left.
TEST_F(PyruvateLesson, RoundTripRestoresEveryStep) {
  build();
  playTo(1);
  for (int k = 1; k <= 20; ++k) {
    const std::vector<Seen> expected = scene();
    lesson->nextStep();
    settle();
    lesson->prevStep();
    settle();
    const std::vector<Seen> got = scene();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(describe(got[i]), describe(expected[i])) << "back to step " << k;
    }
    lesson->nextStep();
    settle();
  }
}

TEST_F(PyruvateLesson, BuiltSceneIsHiddenAtKeyframeOne) {
  build();
  for (const auto& child : lesson->group()->children()) {
    EXPECT_EQ(child->alpha(), 0) << child->name;
    const auto* k = child->findExt<mirelune::Keyframes>();
    ASSERT_TRUE(k) << child->name;
    EXPECT_EQ(child->x(), k->xt.at(1)) << child->name;
    EXPECT_EQ(child->y(), k->yt.at(1)) << child->name;
  }
  EXPECT_EQ(obj(Obj::Cell)->xScale(), 0.5);
  EXPECT_EQ(lesson->group()->numChildren(), 22);
  // The equation and the product table draw over everything else.
  EXPECT_EQ(lesson->group()->indexOf(obj(Obj::ProductTable).get()), 21);
  EXPECT_EQ(lesson->group()->indexOf(obj(Obj::Equation).get()), 20);
}

TEST_F(PyruvateLesson, TablesHoldEveryBranchWithItsOwnUnlock) {
  build();
  const auto& t = lesson->steps();
  for (int s = 1; s <= 21; ++s) {
    ASSERT_TRUE(t.forward.count(s)) << s;
    EXPECT_TRUE(t.forward.at(s).hasUnlock()) << s;
  }
  for (int s = 1; s <= 19; ++s) {
    ASSERT_TRUE(t.backward.count(s)) << s;
    EXPECT_TRUE(t.backward.at(s).hasUnlock()) << s;
  }
  EXPECT_EQ(t.forward.size(), 21u);
  EXPECT_EQ(t.backward.size(), 19u);
}

std::size_t codePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

TEST_F(PyruvateLesson, CaptionsHaveTheirForm) {
  const auto& captions = mirelune::pyruvate::pyruvateLearnCaptions();
  ASSERT_EQ(captions.size(), 20u);
  for (std::size_t i = 0; i < 18; ++i) {
    const std::size_t n = codePoints(captions[i]);
    EXPECT_GE(n, 50u) << "caption " << i + 1;
    EXPECT_LE(n, 248u) << "caption " << i + 1;
    EXPECT_EQ(captions[i].find("\u2192"), std::string::npos) << "caption " << i + 1;
  }
  EXPECT_EQ(captions[18], "");
  EXPECT_EQ(captions[19], "");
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
