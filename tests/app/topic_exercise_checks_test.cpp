// The exercise player's rules, held for every topic whose row has an exercise: each is
// built from its row as the Interact section builds it, solved from its drop records, and
// held to what its tables print (tests/app/topic_expectations.cpp).
#include <algorithm>
#include <map>
#include <set>

#include "classes/topics/Topics.h"
#include "engine_sdl/fonts.h"
#include "topic_exercise_fixture.h"
#include "topic_expectations.h"

namespace topictest {
namespace {

using namespace mirelune::step_events;
using mirelune::interact::ExercisePlayer;
using StepKind = mirelune::interact::StepKind;
constexpr double kStepTime = ExercisePlayer::kStepTime;

const char* kindName(StepKind k) {
  switch (k) {
    case StepKind::Drag: return "drag";
    case StepKind::Group: return "group";
    case StepKind::Tap: return "tap";
    case StepKind::Info: return "info";
    case StepKind::Auto: return "auto";
    case StepKind::End: return "end";
    case StepKind::Finish: return "finish";
  }
  return "?";
}

class ExerciseChecks : public ExerciseWalk, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ExerciseWalk::SetUp();
    const mirelune::TopicRow& row = mirelune::topicRow(GetParam());
    expect = exerciseExpectations(row.number);
    ASSERT_NE(expect, nullptr) << row.name << " has an exercise but no exercise expectations: give topic "
                               << row.number << " its entry in tests/app/topic_expectations.cpp";
  }
  void buildExercise() { build(mirelune::topicRow(GetParam()).exercise()); }

  int finish() const { return expect->endStep + 1; }
  bool isAuto(int k) const { return std::count(expect->autoSteps.begin(), expect->autoSteps.end(), k) > 0; }
  std::string caption(int k) const {
    const auto& c = player->def().captions;
    return k >= 1 && k <= static_cast<int>(c.size()) ? c[static_cast<std::size_t>(k - 1)] : "";
  }
  const TimeSeen* printedTime(int step, bool back) const {
    for (const TimeSeen& t : expect->times)
      if (t.step == step && t.back == back) return &t;
    return nullptr;
  }
  std::vector<std::string> skipped(int step, bool& whole) const {
    std::vector<std::string> out;
    whole = false;
    for (const RoundTripException& e : expect->roundTripExceptions) {
      if (e.step != step) continue;
      if (e.object.empty()) whole = true;
      out.push_back(e.object);
    }
    return out;
  }
  // The moments the steps just entered send UNLOCKPREV: each its own final running delay,
  // at least one frame (a timer never fires in the call that set it). An auto step sends
  // none: the step it passes on to unlocks.
  std::vector<double> unlockTimes() const {
    std::vector<double> out;
    for (const Entered& e : chain) {
      if (e.step == finish() && !e.back && !expect->unlocksAfterFinish) continue;
      if (isAuto(e.step)) continue;
      const StepRow* row = e.back ? backwardRow(e.step) : forwardRow(e.step);
      out.push_back(e.t + std::max((row ? row->arm : 0) * kStepTime, 1.0));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<double> timesSince(const char* name, double t) const {
    std::vector<double> out;
    for (const StepEvent& e : stepEvents)
      if (e.name == name && e.t > t) out.push_back(e.t);  // what came at t belongs to the step before
    return out;
  }
  std::vector<double> unlocksSince(double t) const { return timesSince(UNLOCKPREV, t); }
  std::vector<double> unlockNextsSince(double t) const { return timesSince(UNLOCKNEXT, t); }
  // Texts laid out with the real fonts, for the player built next.
  void useRealFonts() {
    fonts = std::make_unique<eng::sdl::Fonts>(std::string(MIRELUNE_ASSETS_DIR) + "fonts/", [](const std::string&) {});
    metrics = std::make_unique<eng::sdl::TtfTextMetrics>(*fonts);
    engine->services().metrics = metrics.get();
  }
  void expectCaptionOf(int k) const {
    EXPECT_EQ(player->textLabel()->text(), caption(k)) << "step " << k;
    EXPECT_EQ(player->pageNumber()->text(), std::to_string(k)) << "step " << k;
  }

  const ExerciseExpectations* expect = nullptr;
  // Outlive the player, which the fixture removes first.
  std::unique_ptr<eng::sdl::Fonts> fonts;
  std::unique_ptr<eng::sdl::TtfTextMetrics> metrics;
};

TEST_P(ExerciseChecks, TablesHoldEveryStepOfItsKind) {
  buildExercise();
  std::map<int, StepKind> kinds;
  const std::pair<const std::vector<int>*, StepKind> lists[] = {
      {&expect->dragSteps, StepKind::Drag}, {&expect->groupSteps, StepKind::Group},
      {&expect->tapSteps, StepKind::Tap},   {&expect->infoSteps, StepKind::Info},
      {&expect->autoSteps, StepKind::Auto}};
  for (const auto& [steps, kind] : lists)
    for (int k : *steps) kinds[k] = kind;
  kinds[expect->endStep] = StepKind::End;
  kinds[finish()] = StepKind::Finish;
  for (int k = expect->firstStep; k <= finish(); ++k) {
    ASSERT_TRUE(kinds.count(k)) << "step " << k << " is in none of the expectations' lists";
    const StepRow* row = forwardRow(k);
    ASSERT_NE(row, nullptr) << "step " << k;
    EXPECT_TRUE(row->hasArm()) << "step " << k;
    EXPECT_STREQ(kindName(row->kind), kindName(kinds.at(k))) << "step " << k;
  }
  for (int k = expect->firstStep; k < expect->endStep; ++k) {
    if (isAuto(k)) continue;
    const StepRow* row = backwardRow(k);
    ASSERT_NE(row, nullptr) << "the way back to step " << k;
    EXPECT_TRUE(row->hasArm()) << "the way back to step " << k;
  }
  EXPECT_EQ(player->def().captions.size(), static_cast<std::size_t>(expect->endStep));
}

TEST_P(ExerciseChecks, BuiltHiddenAtKeyframeOneAndStartedAtItsTime) {
  buildExercise();
  EXPECT_EQ(player->getStep(), expect->startStep);
  EXPECT_EQ(player->group()->numChildren(), expect->objects);
  for (const auto& c : player->group()->children()) {
    const auto* k = c->findExt<mirelune::Keyframes>();
    ASSERT_TRUE(k) << c->name;
    if (k->xt.count(1)) {
      EXPECT_EQ(c->x(), k->xt.at(1)) << c->name;
    }
    if (k->yt.count(1)) {
      EXPECT_EQ(c->y(), k->yt.at(1)) << c->name;
    }
  }
  std::vector<Seen> seen;
  collectSeen(*player->group(), seen);
  for (const Seen& s : seen) {
    EXPECT_EQ(s.alpha, 0) << s.name;
  }
  const auto& label = player->textLabel();
  EXPECT_EQ(label->text(), caption(1));
  EXPECT_DOUBLE_EQ(label->x(), mirelune::screen.centerX);
  EXPECT_DOUBLE_EQ(label->y(), mirelune::screen.bottom - label->height() / 2 - expect->labelOffset);
  runToExactly(expect->startDelayMs - 1);
  EXPECT_EQ(player->getStep(), expect->startStep);
  runToExactly(expect->startDelayMs);
  EXPECT_EQ(player->getStep(), expect->firstStep);
}

// Solves every step from the drop records alone, to the finish; each step sends the events
// its table gives and no other.
TEST_P(ExerciseChecks, AWalkFromTheDropRecordsReachesTheFinish) {
  buildExercise();
  ASSERT_TRUE(start());
  expectCaptionOf(player->getStep());
  for (int guard = 0; player->getStep() < finish(); ++guard) {
    ASSERT_LT(guard, 1000);
    ASSERT_TRUE(solve());
    runToArmed();
    expectCaptionOf(player->getStep());
  }
  ASSERT_EQ(player->getStep(), finish());
  StepEvents got;
  for (const StepEvent& e : stepEvents)
    if (e.name != LOCKPREV && e.name != UNLOCKPREV) got[e.step].push_back(e.name);
  EXPECT_EQ(got, expect->forwardEvents);
  EXPECT_EQ(count(LEARNFINISH), 1);
  EXPECT_EQ(count(SHOWENDBUTTON), 1);
  const int played = finish() - expect->firstStep + 1 - static_cast<int>(expect->autoSteps.size());
  EXPECT_EQ(count(UNLOCKPREV), expect->unlocksAfterFinish ? played : played - 1);
  EXPECT_EQ(player->textLabel()->text(), "");
}

// Forward and back, each step keeps the back arrow locked until its final running delay,
// and its drag, group or tap answers only from then on.
TEST_P(ExerciseChecks, EveryStepAnswersOnlyWhenItHasPlayed) {
  buildExercise();
  for (int i = 0; i < 5000 && player->getStep() == expect->startStep; ++i) advance(1, 1);
  for (int guard = 0;; ++guard) {
    ASSERT_LT(guard, 1000);
    const int k = player->getStep();
    const double start = stepStart();
    const std::vector<double> due = unlockTimes();
    const double armAt = std::max(armedAt(), start + 1);  // a timer fires a frame later at the soonest
    const StepRow* row = forwardRow(k);
    ASSERT_NE(row, nullptr) << "step " << k;
    const auto objects = interactionObjects();
    runToExactly(armAt - 1);
    for (const auto& o : objects) {
      EXPECT_FALSE(o->hasTouchListeners()) << o->name << " at step " << k;
    }
    if (row->kind == StepKind::Drag || row->kind == StepKind::Tap || row->kind == StepKind::Group) {
      attempt();
      EXPECT_EQ(player->getStep(), k) << "step " << k << " answered before it had played";
    }
    EXPECT_EQ(unlockNextsSince(start), std::vector<double>{}) << "step " << k;
    runToExactly(due.empty() ? armAt : std::max(armAt, due.back()));
    EXPECT_EQ(unlocksSince(start), due) << "step " << k;
    for (const auto& o : objects) {
      EXPECT_TRUE(o->hasTouchListeners()) << o->name << " at step " << k;
    }
    if (row->kind == StepKind::Info) {
      EXPECT_EQ(unlockNextsSince(start), std::vector<double>{armAt}) << "step " << k;
    }
    if (const TimeSeen* t = printedTime(k, false)) {
      ASSERT_FALSE(due.empty()) << "step " << k;
      EXPECT_EQ(due.back() - start, t->ms) << "step " << k;
    }
    if (k == finish()) break;
    ASSERT_TRUE(solve());
  }
  // And back from the finish to the first step.
  while (player->getStep() > expect->firstStep) {
    const int from = player->getStep();
    player->prevStep();
    ASSERT_LT(player->getStep(), from);
    const int k = player->getStep();
    const double start = stepStart();
    const std::vector<double> due = unlockTimes();
    ASSERT_FALSE(due.empty()) << "back to step " << k;
    runToExactly(due.back());
    EXPECT_EQ(unlocksSince(start), due) << "back to step " << k;
    for (const auto& o : interactionObjects()) {
      EXPECT_TRUE(o->hasTouchListeners()) << o->name << " back at step " << k;
    }
    if (const TimeSeen* t = printedTime(k, true)) {
      EXPECT_EQ(due.back() - start, std::max(t->ms, 1.0)) << "back to step " << k;
    }
  }
}

TEST_P(ExerciseChecks, ObjectsStandWhereTheTablesPrintThem) {
  buildExercise();
  auto check = [this](int step, bool settled) {
    for (const PointSeen& p : expect->points) {
      if (p.step != step || (p.atMs < 0) != settled) continue;
      const eng::ObjectPtr o = named(p.object);
      if (!o) continue;
      EXPECT_NEAR(o->x(), p.x, 1e-6) << p.object << " at step " << step;
      EXPECT_NEAR(o->y(), p.y, 1e-6) << p.object << " at step " << step;
    }
  };
  for (const PointSeen& p : expect->points) {
    EXPECT_TRUE(p.step == 0 || (p.step >= expect->firstStep && p.step <= finish() && !isAuto(p.step)))
        << p.object << ": step " << p.step << " is never shown";
  }
  check(0, true);
  ASSERT_TRUE(start());
  for (int guard = 0;; ++guard) {
    ASSERT_LT(guard, 1000);
    const int k = player->getStep();
    std::vector<PointSeen> timed;
    for (const PointSeen& p : expect->points)
      if (p.step == k && p.atMs >= 0) timed.push_back(p);
    std::sort(timed.begin(), timed.end(), [](const PointSeen& a, const PointSeen& b) { return a.atMs < b.atMs; });
    const double start = stepStart();
    for (const PointSeen& p : timed) {
      runTo(start + p.atMs);
      const eng::ObjectPtr o = named(p.object);
      if (!o) continue;
      EXPECT_NEAR(o->x(), p.x, 1e-6) << p.object << " " << p.atMs << " ms into step " << k;
      EXPECT_NEAR(o->y(), p.y, 1e-6) << p.object << " " << p.atMs << " ms into step " << k;
    }
    runToArmed();
    ASSERT_TRUE(settleTweens());
    check(k, true);
    if (k == finish()) break;
    ASSERT_TRUE(solve());
  }
}

// Each drop record holds its printed bounds: a drop just on the wrong side of each edge
// misses and slides the object home, one just on the right side hits.
TEST_P(ExerciseChecks, DropRecordsHoldTheirPrintedBounds) {
  buildExercise();
  ASSERT_TRUE(start());
  std::vector<DropSeen> drops = expect->drops;
  std::stable_sort(drops.begin(), drops.end(), [](const DropSeen& a, const DropSeen& b) { return a.step < b.step; });
  constexpr double m = 0.25;
  // Back to a step already passed: the members of one drag group are held in turn.
  auto backTo = [this](int step) {
    while (player->getStep() > step) {
      const int from = player->getStep();
      player->prevStep();
      if (player->getStep() >= from) return false;
      runToArmed();
    }
    return player->getStep() == step;
  };
  for (const DropSeen& d : drops) {
    if (player->getStep() > d.step) {
      ASSERT_TRUE(backTo(d.step)) << d.object;
      ASSERT_TRUE(settleTweens());
    }
    ASSERT_TRUE(walkTo(d.step)) << d.object;
    const eng::ObjectPtr o = named(d.object);
    ASSERT_TRUE(o);
    const double cx = d.left + d.width / 2, cy = d.top + d.height / 2;
    const std::vector<eng::Point> outside = {
        {d.left - m, cy}, {d.left + d.width + m, cy}, {cx, d.top - m}, {cx, d.top + d.height + m}};
    const std::vector<eng::Point> inside = {
        {d.left + m, cy}, {d.left + d.width - m, cy}, {cx, d.top + m}, {cx, d.top + d.height - m}};
    const auto& missSide = d.outward ? inside : outside;
    const auto& hitSide = d.outward ? outside : inside;
    const std::string what = d.object + " at step " + std::to_string(d.step);
    for (const eng::Point& p : missSide) {
      const int misses = countLogged("Out of target range");
      dropAt(*o, p);
      EXPECT_EQ(player->getStep(), d.step) << what << " dropped at (" << p.x << ", " << p.y << ")";
      EXPECT_EQ(countLogged("Out of target range"), misses + 1) << what << " dropped at (" << p.x << ", " << p.y << ")";
      ASSERT_TRUE(settleTweens());
      EXPECT_NEAR(o->x(), d.homeX, 1e-6) << what << " after a miss";
      EXPECT_NEAR(o->y(), d.homeY, 1e-6) << what << " after a miss";
    }
    for (std::size_t i = 0; i < hitSide.size(); ++i) {
      const eng::Point& p = hitSide[i];
      const int hits = countLogged("Within target range");
      dropAt(*o, p);
      EXPECT_EQ(countLogged("Within target range"), hits + 1) << what << " dropped at (" << p.x << ", " << p.y << ")";
      if (player->getStep() == d.step) {
        // A member of a drag group, parked: finish the group, then come back to it anew.
        ASSERT_TRUE(solve()) << what;
      }
      ASSERT_GT(player->getStep(), d.step) << what;
      runToArmed();
      if (i + 1 == hitSide.size()) break;
      ASSERT_TRUE(backTo(d.step)) << what;
      ASSERT_TRUE(settleTweens());
    }
  }
}

// After forward step k + 1 and its way back, the scene is the one forward step k left,
// but for the exceptions the tables list; the way back sends the events its table gives,
// and the step answers again as before.
TEST_P(ExerciseChecks, EveryWayBackRestoresTheSceneOfTheStepBefore) {
  buildExercise();
  ASSERT_TRUE(start());
  for (int guard = 0; player->getStep() <= expect->endStep; ++guard) {
    ASSERT_LT(guard, 1000);
    const int k = player->getStep();
    advance(1000);  // the learner looks before acting
    const std::vector<Seen> before = scene();
    const std::string caption = player->textLabel()->text();
    ASSERT_TRUE(solve());
    runToArmed();
    advance(500);
    const int next = player->getStep();
    const std::size_t mark = stepEvents.size();
    player->prevStep();
    ASSERT_EQ(player->getStep(), k) << "back from step " << next;
    EXPECT_EQ(player->textLabel()->text(), caption) << "back to step " << k;
    std::vector<std::string> expected;
    for (const Entered& e : chain) {
      auto it = expect->backwardEvents.find(e.step);
      if (it != expect->backwardEvents.end()) expected.insert(expected.end(), it->second.begin(), it->second.end());
    }
    const std::vector<double> due = unlockTimes();
    ASSERT_FALSE(due.empty());
    runTo(due.back());
    ASSERT_TRUE(settleTweens());
    EXPECT_EQ(ownEventsFrom(mark), expected) << "back to step " << k;
    EXPECT_EQ(unlocksSince(stepStart()).size(), due.size()) << "back to step " << k;
    bool whole = false;
    const std::vector<std::string> skip = skipped(k, whole);
    if (!whole) {
      for (const std::string& d : differences(before, scene(), skip)) ADD_FAILURE() << "back to step " << k << ": " << d;
    }
    // The interaction is armed again: doing it goes on as before.
    ASSERT_TRUE(solve()) << "back at step " << k;
    ASSERT_EQ(player->getStep(), next);
    runToArmed();
  }
}

TEST_P(ExerciseChecks, AtTheFirstStepGoingBackChangesNothing) {
  buildExercise();
  ASSERT_TRUE(start());
  ASSERT_TRUE(settleTweens());
  const std::vector<Seen> before = scene();
  player->prevStep();
  advance(2000);
  ASSERT_TRUE(settleTweens());
  EXPECT_EQ(player->getStep(), expect->firstStep);
  EXPECT_EQ(player->textLabel()->text(), caption(expect->firstStep));
  for (const std::string& d : differences(before, scene())) ADD_FAILURE() << d;
  ASSERT_TRUE(solve());
}

// With the real font: the count and form the tables give, at most three lines of the label,
// inside the visible screen.
TEST_P(ExerciseChecks, InstructionsHaveTheirFormAndFitTheLabel) {
  useRealFonts();
  buildExercise();
  const auto captions = player->def().captions;
  ASSERT_EQ(captions.size(), static_cast<std::size_t>(expect->endStep));
  const std::set<int> empty(expect->emptyInstructions.begin(), expect->emptyInstructions.end());
  const auto& label = player->textLabel();
  for (int k = 1; k <= expect->endStep; ++k) {
    const std::string& c = captions[static_cast<std::size_t>(k - 1)];
    if (empty.count(k)) {
      EXPECT_EQ(c, "") << "instruction " << k;
      continue;
    }
    ASSERT_FALSE(c.empty()) << "instruction " << k;
    EXPECT_EQ(c.back(), '.') << c;
    EXPECT_EQ(c.find("\u2192"), std::string::npos) << c;
    const auto lead = expect->leadingBreaks.find(k);
    const std::size_t breaks = lead == expect->leadingBreaks.end() ? 0 : lead->second;
    EXPECT_EQ(c.find_first_not_of('\n'), breaks) << "instruction " << k;
    label->setText(c);
    EXPECT_LE(label->lines().size(), 3u + breaks) << c;
    EXPECT_GE(label->y() - label->height() / 2, mirelune::screen.top) << c;
    EXPECT_LE(label->y() + label->height() / 2, mirelune::screen.bottom) << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Topics, ExerciseChecks, ::testing::ValuesIn(topicsWithExercises()),
                         [](const ::testing::TestParamInfo<int>& info) { return topicTestName(info.param); });

}  // namespace
}  // namespace topictest
