// The ETC exercise's own cases, the ones its steps are built around; the rules every
// exercise keeps are checked for it with the other topics (topic_exercise_checks_test.cpp).
#include <cmath>
#include <string>
#include <vector>

#include "classes/etc/interact/ETCInteract.h"
#include "classes/interface/ObjectData.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "topic_exercise_fixture.h"

namespace interacttest {
namespace {

using namespace mirelune::step_events;
using mirelune::etc::exercise::Obj;
namespace etc = mirelune::etc::exercise;

class ETCExercise : public topictest::ExerciseWalk {
 protected:
  void SetUp() override {
    ExerciseWalk::SetUp();
    build(etc::etcInteractDef());
    ASSERT_TRUE(start());
  }
  eng::ObjectPtr obj(Obj o) const { return player->object(static_cast<int>(o)); }
  eng::Point keyOf(Obj o, int key) const {
    const auto& k = obj(o)->ext<mirelune::Keyframes>();
    return {k.xt.at(key), k.yt.at(key)};
  }
  void expectAt(Obj o, eng::Point p, const std::string& what) const {
    EXPECT_NEAR(obj(o)->x(), p.x, 1e-6) << obj(o)->name << " " << what;
    EXPECT_NEAR(obj(o)->y(), p.y, 1e-6) << obj(o)->name << " " << what;
  }
  void pressAndRelease(Obj o) {
    const double x = obj(o)->x(), y = obj(o)->y();
    down(x, y);
    up(x, y);
  }
  // Back, one press at a time, until `step`, each way back played out.
  void backTo(int step) {
    while (player->getStep() > step) {
      const int from = player->getStep();
      player->prevStep();
      ASSERT_LT(player->getStep(), from);
      runToArmed();
    }
    ASSERT_EQ(player->getStep(), step);
    ASSERT_TRUE(settleTweens());
  }
  double alphaOf(Obj o) const { return obj(o)->alpha(); }
};

// Steps 4, 38 and 59 find their molecule just outside its rectangle, so a press and release
// where it lies completes them. The electron that rests on cyt c at complex IV (steps 11, 28,
// 45) and the fumarate (22) rest where a release misses and must be dragged.
TEST_F(ETCExercise, OnlyTheThreeDragsOutCompleteWhereTheMoleculeRests) {
  struct Case {
    int step;
    Obj object;
    bool completesInPlace;
  };
  const Case cases[] = {{4, Obj::NadPlus1, true},      {11, Obj::Electron1, false},
                        {22, Obj::SuccinateBase, false}, {28, Obj::Electron3, false},
                        {38, Obj::NadPlus2, true},     {45, Obj::Electron3, false},
                        {59, Obj::Adp, true}};
  for (const Case& c : cases) {
    ASSERT_TRUE(walkTo(c.step)) << c.step;
    const eng::Point rest{obj(c.object)->x(), obj(c.object)->y()};
    pressAndRelease(c.object);
    if (c.completesInPlace) {
      EXPECT_EQ(player->getStep(), c.step + 1) << c.step;
    } else {
      EXPECT_EQ(player->getStep(), c.step) << c.step;
      EXPECT_TRUE(logged("Out of target range")) << c.step;
      ASSERT_TRUE(settleTweens());
      expectAt(c.object, rest, "after a release where it lay, step " + std::to_string(c.step));
      ASSERT_TRUE(solve()) << c.step;
    }
    runToArmed();
  }
}

// Wherever step 56 drops proton 18 into ATP synthase, step 57 still has it dragged down.
TEST_F(ETCExercise, TheProtonDroppedIntoTheSynthaseIsNotYetInTheMatrix) {
  const mirelune::DropRecord r = obj(Obj::Proton18)->ext<mirelune::TargetInfo>().at(0);
  const double m = 0.25;
  const eng::Point drops[] = {{r.left + m, r.top + m},
                              {r.left + r.width - m, r.top + r.height - m},
                              {r.left + r.width / 2, r.top + r.height - m}};
  ASSERT_TRUE(walkTo(56));
  for (const eng::Point& p : drops) {
    dropAt(*obj(Obj::Proton18), p);
    ASSERT_EQ(player->getStep(), 57) << p.x << ", " << p.y;
    runToArmed();
    pressAndRelease(Obj::Proton18);
    EXPECT_EQ(player->getStep(), 57) << "dropped at step 56 at " << p.x << ", " << p.y;
    ASSERT_TRUE(settleTweens());
    backTo(56);
  }
}

// A miss sends the leader home and each companion to the leader's home key plus its own
// offset, which the steps change from pass to pass and the ways back restore.
TEST_F(ETCExercise, AMissSendsEachCompanionToItsOwnKey) {
  // Where each object lands; an electron that is not a companion stays where it was.
  struct Companion {
    Obj object;
    int key;
  };
  struct Case {
    int step;
    int backFrom;  // 0: reached forward; else gone back to it from this step or a later one
    Obj leader;
    int entry;     // the drop record the step tests
    int home;
    std::vector<Companion> companions;
  };
  const Case cases[] = {
      {7, 0, Obj::CoQ, 1, 2, {{Obj::Electron1, 3}, {Obj::Electron2, 3}}},
      {10, 0, Obj::CytC, 1, 1, {{Obj::Electron1, 6}, {Obj::Electron2, 5}}},
      {10, 11, Obj::CytC, 1, 1, {{Obj::Electron1, 6}}},
      {7, 10, Obj::CoQ, 1, 2, {{Obj::Electron1, 3}, {Obj::Electron2, 3}}},
      {22, 0, Obj::SuccinateBase, 2, 3, {{Obj::VerticalBond, 3}, {Obj::HorizontalBond1, 3}, {Obj::HAtom2, 3}}},
      {24, 0, Obj::CoQ, 2, 1, {{Obj::Electron3, 3}, {Obj::Electron4, 3}}},
      {27, 0, Obj::CytC, 1, 1, {{Obj::Electron3, 6}, {Obj::Electron4, 5}}},
      {24, 28, Obj::CoQ, 2, 1, {{Obj::Electron3, 3}, {Obj::Electron4, 3}}},
      {38, 0, Obj::NadPlus2, 1, 1, {{Obj::Proton13, 1}}},  // its own key 1, not key 2 where it lay
      {41, 0, Obj::CoQ, 2, 1, {{Obj::Electron3, 3}, {Obj::Electron4, 3}}},
      {44, 0, Obj::CytC, 1, 1, {{Obj::Electron3, 6}}},
      {59, 0, Obj::Adp, 2, 2, {{Obj::P, 4}, {Obj::AdpPBond, 1}}},
  };
  for (const Case& c : cases) {
    const std::string what = "a miss at step " + std::to_string(c.step) +
                             (c.backFrom ? " back from " + std::to_string(c.backFrom) : "");
    if (c.backFrom) {
      if (player->getStep() < c.backFrom) {
        ASSERT_TRUE(walkTo(c.backFrom)) << what;
      }
      backTo(c.step);
    } else {
      ASSERT_TRUE(walkTo(c.step)) << what;
    }
    const auto leader = obj(c.leader);
    // Far off, on the side that misses: the dragged parts keep together on the way.
    const mirelune::DropRecord r = leader->ext<mirelune::TargetInfo>().at(static_cast<std::size_t>(c.entry - 1));
    const bool outward = c.step == 22 || c.step == 38 || c.step == 59;
    const eng::Point to = outward ? eng::Point{r.left + r.width / 2, r.top + r.height / 2}
                                  : eng::Point{r.left + r.width / 2, r.top + r.height + 40};
    const Companion& first = c.companions.front();
    const double dx = obj(first.object)->x() - leader->x(), dy = obj(first.object)->y() - leader->y();
    const eng::Point from = centre(*leader);
    down(from.x, from.y);
    move(from.x + to.x - leader->x(), from.y + to.y - leader->y());
    EXPECT_NEAR(obj(first.object)->x() - leader->x(), dx, 1e-6) << what;
    EXPECT_NEAR(obj(first.object)->y() - leader->y(), dy, 1e-6) << what;
    up(from.x + to.x - leader->x(), from.y + to.y - leader->y());
    EXPECT_EQ(player->getStep(), c.step) << what;
    ASSERT_TRUE(settleTweens());
    expectAt(c.leader, keyOf(c.leader, c.home), what);
    for (const Companion& k : c.companions) expectAt(k.object, keyOf(k.object, k.key), what);
    ASSERT_TRUE(solve()) << what;
    runToArmed();
  }
}

// Every group: each member but the last parks at its home key + 1, counts, and locks the back
// arrow; the last one moves the exercise on.
TEST_F(ETCExercise, EachGroupCountsItsMembersAndLocksTheBackArrowUntilDone) {
  const std::vector<int> groupSteps = {5, 6, 13, 14, 16, 23, 30, 31, 33, 47, 48, 50, 55, 58};
  for (int step : groupSteps) {
    ASSERT_TRUE(walkTo(step)) << step;
    const auto& members = player->def().moveGroups.at(static_cast<std::size_t>(forwardRow(step)->interaction.group - 1));
    const int n = static_cast<int>(members.size());
    for (int i = 0; i < n; ++i) {
      const auto o = player->object(members[static_cast<std::size_t>(i)].object);
      const mirelune::DropRecord r = o->ext<mirelune::TargetInfo>().at(0);
      const std::size_t mark = stepEvents.size();
      dropAt(*o, dropPoint(r, false));
      const std::string counter = "moveCounter/trigger: " + std::to_string(i + 1) + "/" + std::to_string(n);
      EXPECT_TRUE(logged(counter)) << counter << " at step " << step;
      if (i + 1 < n) {
        EXPECT_EQ(player->getStep(), step);
        ASSERT_GT(stepEvents.size(), mark) << step;
        EXPECT_EQ(stepEvents.back().name, LOCKPREV) << step;
        advance(600);
        EXPECT_NEAR(o->x(), o->ext<mirelune::Keyframes>().xt.at(r.homeKey + 1), 1e-6) << o->name << " at step " << step;
        EXPECT_NEAR(o->y(), o->ext<mirelune::Keyframes>().yt.at(r.homeKey + 1), 1e-6) << o->name << " at step " << step;
        for (std::size_t e = mark; e < stepEvents.size(); ++e)
          EXPECT_NE(stepEvents[e].name, UNLOCKPREV) << "the back arrow came back in the middle of step " << step;
      } else {
        EXPECT_EQ(player->getStep(), step + 1);
      }
    }
    runToArmed();
  }
}

// One turn at step 58 leaves every rotor frame hidden; three at step 59 end with frame 4
// alone. Going back shows what each step left: frame 4 alone onto 59, none onto 58.
TEST_F(ETCExercise, TheRotorShowsWhatEachStepLeaves) {
  const std::vector<Obj> frames = {Obj::RotorFrame1, Obj::RotorFrame2, Obj::RotorFrame3, Obj::RotorFrame4};
  auto shown = [&] {
    std::vector<double> a;
    for (Obj f : frames) a.push_back(alphaOf(f));
    return a;
  };
  const double s = 500.0 / 3;
  ASSERT_TRUE(walkTo(58));
  // Step 58 again from its start, to watch the turn.
  backTo(57);
  ASSERT_TRUE(solve());
  const double t0 = stepStart();
  ASSERT_EQ(player->getStep(), 58);
  for (int i = 0; i < 4; ++i) {
    runTo(t0 + 1000 + i * s + s / 2);
    EXPECT_EQ(alphaOf(frames[static_cast<std::size_t>(i)]), 1) << "slot " << i;
    for (int j = i + 1; j < 4; ++j) EXPECT_EQ(alphaOf(frames[static_cast<std::size_t>(j)]), 0) << "slot " << i;
  }
  runTo(t0 + 1000 + 5 * s + 1);
  EXPECT_EQ(shown(), (std::vector<double>{0, 0, 0, 0})) << "after step 58's turn";
  runToArmed();
  ASSERT_TRUE(solve());
  const double t1 = stepStart();
  ASSERT_EQ(player->getStep(), 59);
  runTo(t1 + 1000 + s / 2);
  EXPECT_EQ(shown(), (std::vector<double>{0, 0, 0, 0})) << "step 59's first slot";
  runTo(t1 + 1000 + 2 * s / 3 + s);
  EXPECT_EQ(alphaOf(Obj::RotorFrame1), 1);
  runTo(t1 + 3500 + 1);
  EXPECT_EQ(shown(), (std::vector<double>{0, 0, 0, 1})) << "after step 59's three turns";
  runToArmed();
  ASSERT_TRUE(solve());
  runToArmed();
  ASSERT_TRUE(settleTweens());
  EXPECT_EQ(shown(), (std::vector<double>{0, 0, 0, 0})) << "at step 60";
  player->prevStep();
  runToArmed();
  ASSERT_TRUE(settleTweens());
  EXPECT_EQ(shown(), (std::vector<double>{0, 0, 0, 1})) << "back onto 59";
  player->prevStep();
  runToArmed();
  ASSERT_TRUE(settleTweens());
  EXPECT_EQ(shown(), (std::vector<double>{0, 0, 0, 0})) << "back onto 58";
}

// The tap at 36 passes the auto step 37 at once, forward and back; the auto step never
// unlocks the back arrow by itself.
TEST_F(ETCExercise, TheAutoStepPassesAtOnceBothWays) {
  ASSERT_TRUE(walkTo(36));
  const std::size_t mark = stepEvents.size();
  const double t = now();
  tapOn(*obj(Obj::Nadh2));
  EXPECT_EQ(player->getStep(), 38);
  EXPECT_EQ(player->pageNumber()->text(), "38");
  EXPECT_EQ(player->textLabel()->text(), player->def().captions.at(37));
  advanceExactly(1600);
  std::vector<double> unlocks;
  for (std::size_t i = mark; i < stepEvents.size(); ++i)
    if (stepEvents[i].name == UNLOCKPREV) unlocks.push_back(stepEvents[i].t - t);
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_NEAR(unlocks[0], 1500, 1e-3);

  const std::size_t back = stepEvents.size();
  const double tb = now();
  player->prevStep();
  EXPECT_EQ(player->getStep(), 36);
  EXPECT_EQ(player->textLabel()->text(), player->def().captions.at(35));
  advanceExactly(1600);
  unlocks.clear();
  for (std::size_t i = back; i < stepEvents.size(); ++i)
    if (stepEvents[i].name == UNLOCKPREV) unlocks.push_back(stepEvents[i].t - tb);
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_NEAR(unlocks[0], 1500, 1e-3);
  ASSERT_TRUE(settleTweens());
  EXPECT_EQ(alphaOf(Obj::Nadh2), 1);
  ASSERT_TRUE(solve());
  EXPECT_EQ(player->getStep(), 38);
}

// Counter 4 takes its new number only while it is hidden: at the starts of 18, 35 and 52,
// within step 53, and on the way back onto 52.
TEST_F(ETCExercise, TheTallyChangesItsNumberOnlyWhileHidden) {
  const auto counter = std::static_pointer_cast<eng::Text>(obj(Obj::Counter4));
  std::string last = counter->text();
  std::vector<std::string> seen;
  auto watch = [&](double until) {
    while (now() < until) {
      advance(std::min(5.0, until - now()), 5);
      if (counter->text() != last) {
        EXPECT_EQ(counter->alpha(), 0) << "\"" << last << "\" became \"" << counter->text() << "\" at step "
                                       << player->getStep();
        last = counter->text();
        seen.push_back(last);
      }
    }
  };
  auto settle = [&] { watch(std::max(armedAt(), now()) + 600); };
  for (int guard = 0; player->getStep() < 54; ++guard) {
    ASSERT_LT(guard, 200);
    ASSERT_TRUE(solve());
    if (counter->text() != last) {
      EXPECT_EQ(counter->alpha(), 0) << "at the start of step " << player->getStep();
      last = counter->text();
      seen.push_back(last);
    }
    settle();
  }
  player->prevStep();  // onto 53
  settle();
  player->prevStep();  // onto 52
  settle();
  EXPECT_EQ(seen, (std::vector<std::string>{"80", "12", "104", "12"}));
  EXPECT_EQ(counter->alpha(), 1);
}

// Ten glows show at step 17, six at 34 and 51, one over each pumped proton in view; glows 9
// and 10 stand below the screen.
TEST_F(ETCExercise, TheGlowsMarkEveryPumpedProtonInView) {
  const struct {
    int step;
    int firstGlow;
  } cases[] = {{17, 1}, {34, 5}, {51, 5}};
  for (const auto& c : cases) {
    ASSERT_TRUE(walkTo(c.step));
    ASSERT_TRUE(settleTweens());
    int inView = 0;
    for (int k = 1; k <= 12; ++k) {
      const auto glow = obj(static_cast<Obj>(static_cast<int>(Obj::ProtonGlow1) + k - 1));
      const bool lit = k >= c.firstGlow;
      EXPECT_EQ(glow->alpha(), lit ? 1 : 0) << glow->name << " at step " << c.step;
      if (lit && glow->y() < mirelune::screen.bottom) ++inView;
    }
    EXPECT_EQ(inView, c.step == 17 ? 10 : 6) << "step " << c.step;
  }
}

// The caption and its panel stand at the bottom at step 2 and from 36 to 41, at the top
// from 3 to 35 and from 42 on; the ways back onto 2, 35 and 41 put them where those steps
// had them.
TEST_F(ETCExercise, TheInstructionStandsWhereEachStepPutsIt) {
  const double home = player->labelHome().y;
  const double up = 32;
  auto expected = [&](int k) { return k == 2 || (k >= 36 && k <= 41) ? home : up; };
  for (int guard = 0;; ++guard) {
    ASSERT_LT(guard, 200);
    const int k = player->getStep();
    advance(600);
    EXPECT_NEAR(player->textLabel()->y(), expected(k), 1e-6) << "step " << k;
    if (k == etc::kEndStep) break;
    ASSERT_TRUE(solve());
    runToArmed();
  }
  for (int onto : {41, 35, 2}) {
    backTo(onto);
    EXPECT_NEAR(player->textLabel()->y(), expected(onto), 1e-6) << "back onto " << onto;
  }
}

// Going back onto the last step of a later pass shows protons 5 to 8 where complex III
// pumped them, as the pass first showed them.
TEST_F(ETCExercise, BackOntoALaterPassTheProtonsOfComplexIIIShowPumped) {
  for (int step : {33, 50}) {
    ASSERT_TRUE(walkTo(step + 1));
    backTo(step);
    for (Obj p : {Obj::Proton5, Obj::Proton6, Obj::Proton7, Obj::Proton8}) {
      EXPECT_EQ(alphaOf(p), 1) << obj(p)->name << " back onto " << step;
      expectAt(p, keyOf(p, 2), "back onto " + std::to_string(step));
    }
    ASSERT_TRUE(solve());
    runToArmed();
  }
}

}  // namespace
}  // namespace interacttest
