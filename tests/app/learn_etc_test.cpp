// The ETC lesson's own cases: the rotor, the counters, the pumping flash, the caption's two
// places and the long ways back. The rules every lesson keeps are checked for it with the
// other topics (topic_lesson_checks_test.cpp).
#include <map>
#include <memory>

#include "classes/etc/learning/ETCLearn.h"
#include "classes/interface/ObjectData.h"
#include "classes/steps/lesson/LessonPlayer.h"
#include "topic_lesson_fixture.h"

namespace learntest {
namespace {

using namespace mirelune::step_events;
using mirelune::etc::Obj;
using mirelune::lesson::LessonPlayer;

Obj nth(Obj first, int k) { return static_cast<Obj>(static_cast<int>(first) + k - 1); }

class ETCLesson : public topictest::LessonWalk {
 protected:
  // A new lesson, its step 1 started.
  void build() {
    LessonWalk::build(mirelune::etc::etcLearnDef());
    advance(LessonPlayer::kFirstStepDelay, 1);
  }
  eng::ObjectPtr obj(Obj o) const { return lesson->object(static_cast<int>(o)); }
  double alpha(Obj o) const { return obj(o)->alpha(); }
  std::string text(Obj o) const { return static_cast<const eng::Text&>(*obj(o)).text(); }
  eng::Point kf(Obj o, int k) const {
    const auto& f = obj(o)->ext<mirelune::Keyframes>();
    return {f.xt.at(k), f.yt.at(k)};
  }
  // Starts the next step and returns when it started.
  double next() {
    lesson->nextStep();
    return now();
  }
  // What the learner sees: objects outside the content area count as hidden.
  std::vector<topictest::Seen> inView() const {
    std::vector<topictest::Seen> out = scene();
    for (topictest::Seen& s : out) {
      const bool onScreen = s.x >= 0 && s.x <= 480 && s.y >= 0 && s.y <= 320;
      if (onScreen) continue;
      topictest::Seen hidden;
      hidden.name = s.name;
      s = hidden;
    }
    return out;
  }
};

TEST_F(ETCLesson, BuiltInDrawingOrderWithTheComplexesInTheirGroup) {
  build();
  const auto& group = *lesson->group();
  EXPECT_EQ(group.numChildren(), 105);
  // Every direct child at the place its row has in the drawing order.
  int previous = -1;
  for (int id = 0; id <= static_cast<int>(Obj::CytoplasmicNadPlus); ++id) {
    const eng::ObjectPtr o = lesson->object(id);
    ASSERT_TRUE(o) << id;
    if (o->parent() != &group) continue;
    const int index = group.indexOf(o.get());
    EXPECT_GT(index, previous) << o->name;
    previous = index;
  }
  const auto& complexes = static_cast<const eng::Group&>(*obj(Obj::ComplexGroup));
  EXPECT_EQ(complexes.numChildren(), 5);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(complexes.children()[k], obj(mirelune::etc::kComplexImages[k]));
  EXPECT_EQ(obj(Obj::CloseUpFad)->rotation(), -18);
  EXPECT_EQ(obj(Obj::CloseUpFadh2)->rotation(), -18);
}

// One turn shows the four frames one after another: each fully shown from a third of the
// rotor's unit (250 ms) after it starts until one unit after, then fading out over a unit
// while the next one comes; the turn ends five units after it starts.
TEST_F(ETCLesson, RotorTurnsShowTheFourFramesInTheirSlots) {
  build();
  ASSERT_TRUE(playTo(73));
  const double r = 250;
  auto checkTurn = [&](double d, const char* which) {
    for (int k = 1; k <= 4; ++k) {
      const double start = d + (k - 1) * r;
      runToExactly(start + 100);
      for (int j = 1; j <= 4; ++j) {
        const double a = alpha(nth(Obj::RotorFrame1, j));
        if (j == k) {
          EXPECT_EQ(a, 1) << which << ": frame " << j << " in slot " << k;
        } else if (j == k - 1) {
          EXPECT_NEAR(a, 0.6, 1e-9) << which << ": frame " << j << " fading in slot " << k;
        } else {
          EXPECT_EQ(a, 0) << which << ": frame " << j << " in slot " << k;
        }
      }
      runToExactly(start + r);
      EXPECT_EQ(alpha(nth(Obj::RotorFrame1, k)), 1) << which << ": frame " << k << " at its slot's end";
    }
    runToExactly(d + 5 * r - 1);
    EXPECT_GT(alpha(Obj::RotorFrame4), 0) << which;
    runToExactly(d + 5 * r);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(alpha(nth(Obj::RotorFrame1, j)), 0) << which << ": frame " << j;
  };

  const double t74 = next();
  checkTurn(t74 + 500, "step 74");
  EXPECT_EQ(timeOf(UNLOCKNEXT, lastLock()), t74 + 1750);  // as the turn ends
  ASSERT_TRUE(settle());
  lesson->nextStep();  // 75
  ASSERT_TRUE(settle());
  const double t76 = next();
  checkTurn(t76 + 1000, "step 76, first turn");
  runToExactly(t76 + 2749);  // nothing between the turns
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(alpha(nth(Obj::RotorFrame1, j)), 0);
  checkTurn(t76 + 2750, "step 76, second turn");
  checkTurn(t76 + 4500, "step 76, third turn");
  EXPECT_EQ(alpha(Obj::AdpPBond), 0);
  runToExactly(t76 + 6250);  // the bond has faded in
  EXPECT_EQ(alpha(Obj::AdpPBond), 1);
  EXPECT_EQ(timeOf(UNLOCKNEXT, lastLock()), t76 + 6250);
}

// Watched frame by frame through the whole lesson and back: a counter's text changes only
// in a frame that draws it hidden, after a frame that drew it hidden or all but hidden.
TEST_F(ETCLesson, CountersChangeTheirTextOnlyWhileHidden) {
  build();
  const std::vector<Obj> counters{Obj::Counter1, Obj::Counter2, Obj::Counter3, Obj::Counter4};
  std::map<Obj, std::string> was;
  std::map<Obj, double> wasAlpha;
  std::map<Obj, std::vector<std::string>> shown;  // the text each time the counter appears
  for (Obj c : counters) was[c] = text(c), wasAlpha[c] = alpha(c);
  auto watch = [&](double untilMs) {
    while (now() < untilMs) {
      advance(1, 1);
      for (Obj c : counters) {
        if (text(c) != was[c]) {
          EXPECT_EQ(alpha(c), 0) << "counter " << obj(c)->name << " became '" << text(c) << "' at step "
                                 << lesson->getStep();
          EXPECT_LE(wasAlpha[c], 0.01) << "counter " << obj(c)->name << " was '" << was[c] << "'";
        }
        if (wasAlpha[c] == 0 && alpha(c) > 0) shown[c].push_back(text(c));
        was[c] = text(c), wasAlpha[c] = alpha(c);
      }
    }
  };
  auto playOut = [&](int stepsSeen) {
    const double start = now();
    // Every step ends within 10 units of its unlock.
    const double unlock = stepsSeen > 0 ? lesson->steps().forward.at(stepsSeen).unlock
                                        : lesson->steps().backward.at(-stepsSeen).unlock;
    watch(start + unlock * 500 + 1000);
  };
  playOut(1);
  for (int step = 2; step <= 83; ++step) {
    lesson->nextStep();
    playOut(step);
  }
  EXPECT_EQ(shown[Obj::Counter1], (std::vector<std::string>{"2", "8"}));
  EXPECT_EQ(shown[Obj::Counter2], (std::vector<std::string>{"2"}));
  EXPECT_EQ(shown[Obj::Counter3], (std::vector<std::string>{"2"}));
  EXPECT_EQ(shown[Obj::Counter4], (std::vector<std::string>{"80", "12", "12", "104", "104"}));
  shown.clear();
  for (int step = 82; step >= 1; --step) {
    lesson->prevStep();
    playOut(-step);
  }
  // Going back shows each earlier reading again.
  EXPECT_EQ(shown[Obj::Counter4], (std::vector<std::string>{"104", "12", "12", "80"}));
  EXPECT_EQ(shown[Obj::Counter1], (std::vector<std::string>{"8", "2"}));
}

// Each glow comes over its proton while the proton goes, is held a unit, and goes while the
// proton comes back.
TEST_F(ETCLesson, PumpingFlashLightsEachPumpedProtonInPlace) {
  build();
  struct Case {
    int step;
    int first, last;  // the protons flashed
  };
  for (const Case c : {Case{30, 1, 12}, Case{48, 5, 12}, Case{63, 5, 12}}) {
    ASSERT_TRUE(playTo(c.step - 1));
    std::map<int, double> before;  // protons 9 and 10 were hidden: they only come back
    for (int k = c.first; k <= c.last; ++k) before[k] = alpha(nth(Obj::Proton1, k));
    const double t = next();
    runToExactly(t + 750);
    for (int k = c.first; k <= c.last; ++k) {
      EXPECT_NEAR(alpha(nth(Obj::ProtonGlow1, k)), 0.5, 1e-9) << c.step << ": glow " << k;
      EXPECT_NEAR(alpha(nth(Obj::Proton1, k)), before[k] / 2, 1e-9) << c.step << ": proton " << k;
    }
    runToExactly(t + 1250);
    for (int k = 1; k <= 12; ++k) {
      const Obj glow = nth(Obj::ProtonGlow1, k), proton = nth(Obj::Proton1, k);
      const bool flashed = k >= c.first && k <= c.last;
      EXPECT_EQ(alpha(glow), flashed ? 1 : 0) << c.step << ": glow " << k;
      if (!flashed) continue;
      EXPECT_EQ(alpha(proton), 0) << c.step << ": proton " << k;
      EXPECT_EQ(obj(glow)->x(), obj(proton)->x()) << c.step << ": glow " << k;
      EXPECT_EQ(obj(glow)->y(), obj(proton)->y()) << c.step << ": glow " << k;
    }
    EXPECT_EQ(timeOf(UNLOCKNEXT, lastLock()), -1);
    runToExactly(t + 1500);
    EXPECT_EQ(timeOf(UNLOCKNEXT, lastLock()), t + 1500);  // as the glows start to go
    ASSERT_TRUE(settle());
    for (int k = c.first; k <= c.last; ++k) {
      EXPECT_EQ(alpha(nth(Obj::ProtonGlow1, k)), 0) << c.step << ": glow " << k;
      EXPECT_EQ(alpha(nth(Obj::Proton1, k)), 1) << c.step << ": proton " << k;
    }
  }
}

// The caption panel's place after each step: down after step 1, up after 2 to 6, down after
// 7 to 11, up after 12 to 49, down after 50 to 53, up after 54.
TEST_F(ETCLesson, CaptionStandsUpOrDownAsEachStepLeavesIt) {
  build();
  const double up = mirelune::screen.top + 36;
  const double home = lesson->captionHome().y;
  auto upAfter = [](int step) { return (step >= 2 && step <= 6) || (step >= 12 && step <= 49) || step >= 54; };
  ASSERT_TRUE(playTo(1));
  EXPECT_EQ(lesson->textLabel()->y(), home);
  for (int step = 2; step <= 84; ++step) {
    lesson->nextStep();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lesson->textLabel()->y(), upAfter(step) ? up : home) << "step " << step;
  }
  lesson->prevStep();  // onto 83: no branch
  ASSERT_TRUE(settle());
  for (int step = 82; step >= 1; --step) {
    lesson->prevStep();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lesson->textLabel()->y(), upAfter(step) ? up : home) << "back to step " << step;
  }
}

// Step 6 fades the "G3P Shuttle" label in during its last unit; step 7, started at the
// unlock, fades it out from its start, and its fade decides.
TEST_F(ETCLesson, ShuttleLabelEndsHiddenWhenStepSevenCutsItsFadeIn) {
  build();
  ASSERT_TRUE(playTo(5));
  lesson->nextStep();
  EXPECT_EQ(lockedFor(), 1000);
  advance(250, 1);
  EXPECT_NEAR(alpha(Obj::G3pShuttleLabel), 0.5, 1e-9);  // still fading in
  lesson->nextStep();
  ASSERT_TRUE(settle());
  EXPECT_EQ(alpha(Obj::G3pShuttleLabel), 0);
}

// Far ways back: after playing on, going back to step k shows what step k showed.
TEST_F(ETCLesson, LongWaysBackShowEachStepAsItWas) {
  struct Case {
    int step, playedTo;
  };
  for (const Case c : {Case{1, 12}, Case{6, 30}, Case{11, 38}, Case{30, 49}, Case{30, 64}, Case{31, 49},
                       Case{33, 38}, Case{37, 45}, Case{45, 51}, Case{65, 78}, Case{77, 83}}) {
    build();
    ASSERT_TRUE(playTo(c.step));
    const auto expected = inView();
    ASSERT_TRUE(playTo(c.playedTo));
    while (lesson->getStep() > c.step) {
      lesson->prevStep();
      ASSERT_TRUE(settle());
    }
    for (const std::string& d : topictest::differences(expected, inView()))
      ADD_FAILURE() << "back to " << c.step << " from " << c.playedTo << ": " << d;
  }
}

TEST_F(ETCLesson, ReturningToStepElevenShowsTheFadh2AtFullSizeBesideItsCounter) {
  build();
  ASSERT_TRUE(playTo(38));
  EXPECT_NEAR(obj(Obj::MatrixFadh2)->xScale(), 0.7, 1e-9);
  while (lesson->getStep() > 11) {
    lesson->prevStep();
    ASSERT_TRUE(settle());
  }
  EXPECT_EQ(alpha(Obj::MatrixFadh2), 1);
  EXPECT_EQ(obj(Obj::MatrixFadh2)->xScale(), 1);
  EXPECT_EQ(obj(Obj::MatrixFadh2)->x(), kf(Obj::MatrixFadh2, 1).x);
  EXPECT_EQ(obj(Obj::MatrixFadh2)->y(), kf(Obj::MatrixFadh2, 1).y);
  EXPECT_EQ(alpha(Obj::Counter3), 1);
  EXPECT_EQ(text(Obj::Counter3), "2");
}

// The way back writes its final running delay, after the step line and the lock; a step
// forward writes none.
TEST_F(ETCLesson, WayBackWritesItsRunningDelay) {
  build();
  auto texts = [this] {
    std::vector<std::string> out;
    for (const auto& l : engine->console().drain()) out.push_back(l.text);
    return out;
  };
  for (const auto& [from, line] : {std::pair{22, "0"}, std::pair{54, "2500"}}) {
    ASSERT_TRUE(playTo(from));
    texts();
    lesson->prevStep();
    ASSERT_TRUE(settle());
    EXPECT_EQ(texts(), (std::vector<std::string>{"PREV " + std::to_string(from - 1), "lock buttons", line,
                                                 "unlock buttons"}));
    lesson->nextStep();
    ASSERT_TRUE(settle());
    EXPECT_EQ(texts(), (std::vector<std::string>{std::to_string(from), "lock buttons", "unlock buttons"}));
  }
}

TEST_F(ETCLesson, ClassBuildsALessonThatStartsItself) {
  auto module = mirelune::etc::ETCLearn::create();
  runToExactly(1100);
  EXPECT_EQ(module->getStep(), 1);
  EXPECT_EQ(timeOf(UNLOCKNEXT), 1100);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().target, module->group().get());
}

}  // namespace
}  // namespace learntest
