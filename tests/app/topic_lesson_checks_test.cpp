// The lesson player's rules, held for every topic whose row has a lesson: each is built
// from its row as the Learn section builds it and held to what its tables print
// (tests/app/topic_expectations.cpp).
#include <algorithm>
#include <set>

#include "AppSwitches.h"
#include "LearnSection.h"
#include "classes/interface/ObjectData.h"
#include "classes/topics/Topics.h"
#include "engine_sdl/fonts.h"
#include "topic_expectations.h"
#include "topic_lesson_fixture.h"

namespace topictest {
namespace {

using namespace mirelune::step_events;
using mirelune::lesson::LessonPlayer;
constexpr double kStepTime = LessonPlayer::kStepTime;

std::size_t codePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// A timer never fires in the call that set it: a wait of 0 ends on the next frame.
double atLeastAFrame(double ms) { return std::max(ms, 1.0); }

class LessonChecks : public LessonWalk, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    LessonWalk::SetUp();
    const mirelune::TopicRow& row = mirelune::topicRow(GetParam());
    expect = lessonExpectations(row.number);
    ASSERT_NE(expect, nullptr) << row.name << " has a lesson but no lesson expectations: give topic "
                               << row.number << " its entry in tests/app/topic_expectations.cpp";
  }
  void buildLesson() { build(mirelune::topicRow(GetParam()).lesson()); }

  int lastStep() const { return expect->lastStep; }
  std::string caption(int step) const {
    const auto& c = lesson->captions();
    return step >= 1 && step <= static_cast<int>(c.size()) ? c[static_cast<std::size_t>(step - 1)] : "";
  }
  const TimeSeen* printedTime(int step, bool back) const {
    for (const TimeSeen& t : expect->times)
      if (t.step == step && t.back == back) return &t;
    return nullptr;
  }
  // What a step sends: the locks, its own events, then the unlocks (the back arrow only
  // above step 1).
  std::vector<std::string> eventsOf(int step, const StepEvents& own) const {
    std::vector<std::string> out{LOCKNEXT, LOCKPREV};
    auto it = own.find(step);
    if (it != own.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    out.push_back(UNLOCKNEXT);
    if (step > 1) out.push_back(UNLOCKPREV);
    return out;
  }
  void useRealFonts() {
    fonts = std::make_unique<eng::sdl::Fonts>(std::string(MIRELUNE_ASSETS_DIR) + "fonts/", [](const std::string&) {});
    metrics = std::make_unique<eng::sdl::TtfTextMetrics>(*fonts);
    engine->services().metrics = metrics.get();
  }

  const LessonExpectations* expect = nullptr;
  // Outlive the lesson, which the fixture removes first.
  std::unique_ptr<eng::sdl::Fonts> fonts;
  std::unique_ptr<eng::sdl::TtfTextMetrics> metrics;
};

TEST_P(LessonChecks, FirstUnlockComesAtItsTimeAfterTheBuild) {
  buildLesson();
  runToExactly(LessonPlayer::kFirstStepDelay - 1);
  EXPECT_TRUE(events.empty());
  runToExactly(LessonPlayer::kFirstStepDelay);
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0].name, LOCKNEXT);
  EXPECT_EQ(events[1].name, LOCKPREV);
  runToExactly(expect->firstUnlockMs - 1);
  EXPECT_EQ(count(UNLOCKNEXT), 0);
  runToExactly(expect->firstUnlockMs);
  EXPECT_EQ(timeOf(UNLOCKNEXT), expect->firstUnlockMs);
  EXPECT_EQ(count(UNLOCKPREV), 0);  // step 1 never unlocks the back arrow
}

TEST_P(LessonChecks, EveryStepKeepsTheArrowsLockedUntilItsUnlock) {
  buildLesson();
  runToExactly(LessonPlayer::kFirstStepDelay);
  const auto& table = lesson->steps();
  for (int step = 1; step <= lastStep(); ++step) {
    if (step > 1) lesson->nextStep();
    ASSERT_TRUE(table.forward.count(step)) << "step " << step;
    const double locked = lockedFor();
    EXPECT_EQ(locked, atLeastAFrame(table.forward.at(step).unlock * kStepTime)) << "step " << step;
    if (const TimeSeen* t = printedTime(step, false)) {
      EXPECT_EQ(locked, atLeastAFrame(t->ms)) << "step " << step;
    }
    ASSERT_TRUE(settle());
  }
  for (int back = lastStep() - 1; back >= 1; --back) {
    lesson->prevStep();
    // Back from the finish step there is no branch: the frame unlocks after its start value.
    const bool branch = back < lastStep() - 1;
    ASSERT_TRUE(!branch || table.backward.count(back)) << "back to " << back;
    const double expected = branch ? table.backward.at(back).unlock * kStepTime : expect->revertStartMs;
    const double locked = lockedFor();
    EXPECT_EQ(locked, atLeastAFrame(expected)) << "back to " << back;
    if (const TimeSeen* t = printedTime(back, true)) {
      EXPECT_EQ(locked, atLeastAFrame(t->ms)) << "back to " << back;
    }
    ASSERT_TRUE(settle());
  }
}

// Every step, forward to one past the finish and back to step 1: the locks, the step's own
// events in their order, the unlocks.
TEST_P(LessonChecks, StepEventsComeInTheirOrder) {
  buildLesson();
  ASSERT_TRUE(playTo(1));
  EXPECT_EQ(namesFrom(0), eventsOf(1, expect->forwardEvents)) << "step 1";
  for (int step = 2; step <= lastStep() + 1; ++step) {
    const std::size_t mark = events.size();
    lesson->nextStep();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lesson->getStep(), step);
    EXPECT_EQ(namesFrom(mark), eventsOf(step, expect->forwardEvents)) << "onto step " << step;
  }
  for (int step = lastStep(); step >= 1; --step) {
    const std::size_t mark = events.size();
    lesson->prevStep();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lesson->getStep(), step);
    EXPECT_EQ(namesFrom(mark), eventsOf(step, expect->backwardEvents)) << "back onto step " << step;
  }
  const std::size_t mark = events.size();
  lesson->prevStep();  // at step 1: nothing
  advance(1000);
  EXPECT_EQ(namesFrom(mark), std::vector<std::string>{});
  EXPECT_EQ(lesson->getStep(), 1);
}

TEST_P(LessonChecks, StepsPastTheFinishShowNothingAndUnlockAfterTheStartValue) {
  buildLesson();
  ASSERT_TRUE(playTo(lastStep()));
  auto before = scene();
  lesson->nextStep();
  EXPECT_EQ(lesson->textLabel()->text(), "");
  EXPECT_EQ(lesson->pageNumber()->text(), std::to_string(lastStep() + 1));
  EXPECT_EQ(lockedFor(), atLeastAFrame(expect->playStartMs));
  ASSERT_TRUE(settle());
  auto after = scene();
  after.back().text = before.back().text;  // the caption is the only change
  for (const std::string& d : differences(before, after)) ADD_FAILURE() << d;
}

TEST_P(LessonChecks, CaptionAndPageNumberFollowTheStepBothWays) {
  buildLesson();
  EXPECT_EQ(lesson->textLabel()->text(), caption(1));  // shown from the start
  auto check = [this](int step, const char* way) {
    EXPECT_EQ(lesson->textLabel()->text(), caption(step)) << way << step;
    EXPECT_EQ(lesson->pageNumber()->text(), std::to_string(step)) << way << step;
    EXPECT_EQ(lesson->pageNumber()->alpha(), 0) << way << step;  // the step number is off
    EXPECT_EQ(lesson->textLabel()->x(), lesson->captionHome().x) << way << step;
    // Until a step moves the caption up, it stays at its home.
    if (count(MOVETEXTUP) == 0) {
      EXPECT_EQ(lesson->textLabel()->y(), lesson->captionHome().y) << way << step;
    }
  };
  ASSERT_TRUE(playTo(1));
  check(1, "step ");
  for (int step = 2; step <= lastStep(); ++step) {
    lesson->nextStep();
    check(step, "step ");
    ASSERT_TRUE(settle());
  }
  for (int step = lastStep() - 1; step >= 1; --step) {
    lesson->prevStep();
    check(step, "back to step ");
    ASSERT_TRUE(settle());
  }

  struct Restore {
    ~Restore() { mirelune::G_showPageNum = false; }
  } restore;
  mirelune::G_showPageNum = true;
  buildLesson();
  EXPECT_EQ(lesson->pageNumber()->alpha(), 1);
}

// After forward step k + 1 and its way back, the scene is the one forward step k left, but
// for the exceptions the tables list.
TEST_P(LessonChecks, RoundTripRestoresEveryStep) {
  buildLesson();
  ASSERT_TRUE(playTo(1));
  for (int k = 1; k < lastStep(); ++k) {
    const std::vector<Seen> expected = scene();
    lesson->nextStep();
    ASSERT_TRUE(settle());
    lesson->prevStep();
    ASSERT_TRUE(settle());
    ASSERT_EQ(lesson->getStep(), k);
    std::vector<std::string> skip;
    bool whole = false;
    for (const RoundTripException& e : expect->roundTripExceptions) {
      if (e.step != k) continue;
      whole = whole || e.object.empty();
      skip.push_back(e.object);
    }
    if (!whole) {
      for (const std::string& d : differences(expected, scene(), skip)) ADD_FAILURE() << "back to step " << k << ": " << d;
    }
    lesson->nextStep();
    ASSERT_TRUE(settle());
  }
}

TEST_P(LessonChecks, BuiltSceneIsHiddenAtKeyframeOne) {
  buildLesson();
  EXPECT_EQ(lesson->group()->numChildren(), expect->objects);
  for (const auto& child : lesson->group()->children()) {
    const auto* k = child->findExt<mirelune::Keyframes>();
    ASSERT_TRUE(k) << child->name;
    if (k->xt.count(1)) {
      EXPECT_EQ(child->x(), k->xt.at(1)) << child->name;
    }
    if (k->yt.count(1)) {
      EXPECT_EQ(child->y(), k->yt.at(1)) << child->name;
    }
  }
  std::vector<Seen> seen;
  collectSeen(*lesson->group(), seen);
  // Sub-groups show from the start; what is in them does not, but for what the tables
  // put in view.
  std::set<std::string> groups;
  for (const auto& child : lesson->group()->children())
    if (child->kind() == eng::Kind::Group) groups.insert(child->name);
  const std::set<std::string> shown(expect->shownAtBuild.begin(), expect->shownAtBuild.end());
  std::size_t shownSeen = 0;
  for (const Seen& s : seen)
    if (!groups.count(s.name)) {
      shownSeen += shown.count(s.name);
      EXPECT_EQ(s.alpha, shown.count(s.name) ? 1 : 0) << s.name;
    }
  EXPECT_EQ(shownSeen, shown.size()) << "an object said to be in view as built is not in the scene";
}

TEST_P(LessonChecks, ObjectsStandWhereTheTablesPrintThem) {
  buildLesson();
  for (const PointSeen& p : expect->points)
    EXPECT_TRUE(p.step >= 0 && p.step <= lastStep()) << p.object << ": step " << p.step << " is never played";
  auto check = [this](int step, bool settled, double at) {
    for (const PointSeen& p : expect->points) {
      if (p.step != step || (p.atMs < 0) != settled || (!settled && p.atMs != at)) continue;
      const eng::ObjectPtr o = named(p.object);
      if (!o) continue;
      EXPECT_NEAR(o->x(), p.x, 1e-6) << p.object << " at step " << step;
      EXPECT_NEAR(o->y(), p.y, 1e-6) << p.object << " at step " << step;
    }
  };
  check(0, true, 0);
  for (int step = 1; step <= lastStep(); ++step) {
    double start = LessonPlayer::kFirstStepDelay;
    if (step > 1) {
      start = now();
      lesson->nextStep();
    }
    std::vector<double> times;
    for (const PointSeen& p : expect->points)
      if (p.step == step && p.atMs >= 0) times.push_back(p.atMs);
    std::sort(times.begin(), times.end());
    for (double at : times) {
      runToExactly(start + at);
      check(step, false, at);
    }
    if (step == 1) runToExactly(start);
    ASSERT_TRUE(settle());
    check(step, true, 0);
  }
}

TEST_P(LessonChecks, TablesHoldEveryBranch) {
  buildLesson();
  const auto& t = lesson->steps();
  for (int s = 1; s <= lastStep(); ++s) {
    ASSERT_TRUE(t.forward.count(s)) << s;
    EXPECT_TRUE(t.forward.at(s).hasUnlock()) << s;
  }
  for (int s = 1; s <= lastStep() - 2; ++s) {
    ASSERT_TRUE(t.backward.count(s)) << s;
    EXPECT_TRUE(t.backward.at(s).hasUnlock()) << s;
  }
  EXPECT_EQ(t.forward.size(), static_cast<std::size_t>(lastStep()));
  EXPECT_EQ(t.backward.size(), static_cast<std::size_t>(lastStep() - 2));
}

TEST_P(LessonChecks, CaptionsHaveTheirForm) {
  buildLesson();
  const auto& captions = lesson->captions();
  ASSERT_EQ(captions.size(), static_cast<std::size_t>(expect->captions));
  const std::set<int> empty(expect->emptyCaptions.begin(), expect->emptyCaptions.end());
  for (int k = 1; k <= expect->captions; ++k) {
    const std::string& c = captions[static_cast<std::size_t>(k - 1)];
    if (empty.count(k)) {
      EXPECT_EQ(c, "") << "caption " << k;
      continue;
    }
    EXPECT_FALSE(c.empty()) << "caption " << k;
    EXPECT_EQ(c.find("\u2192"), std::string::npos) << "caption " << k;
    if (expect->boundedCaptions > 0 && k > expect->boundedCaptions) continue;
    const std::size_t n = expect->captionLengthInBytes ? c.size() : codePoints(c);
    EXPECT_GE(n, expect->minCaptionChars) << "caption " << k;
    EXPECT_LE(n, expect->maxCaptionChars) << "caption " << k;
  }
}

// With the real font: at most four lines of the label (three for every caption we write),
// inside the visible screen. A caption set low keeps its leading breaks and one line of text.
TEST_P(LessonChecks, CaptionsFitThePanelWithTheRealFont) {
  useRealFonts();
  buildLesson();
  const auto& label = lesson->textLabel();
  const std::set<int> lowSet(expect->lowSetCaptions.begin(), expect->lowSetCaptions.end());
  int threeOrFewer = 0;
  int k = 0;
  for (const std::string& c : lesson->captions()) {
    label->setText(c);
    std::size_t lines = label->lines().size();
    if (lowSet.count(++k)) {
      const std::size_t breaks = c.find_first_not_of('\n');
      EXPECT_GT(breaks, 0u) << c;
      EXPECT_EQ(c.find('\n', breaks), std::string::npos) << c;
      EXPECT_EQ(lines, breaks + 1) << "caption " << k << " is not one line: " << c;
      lines -= breaks;
    }
    EXPECT_LE(lines, 4u) << c;
    threeOrFewer += lines <= 3;
    EXPECT_GE(label->y() - label->height() / 2, mirelune::screen.top) << c;
    EXPECT_LE(label->y() + label->height() / 2, mirelune::screen.bottom) << c;
  }
  EXPECT_EQ(threeOrFewer, static_cast<int>(lesson->captions().size()));
}

TEST_P(LessonChecks, TheSectionBuildsALessonThatStartsItself) {
  auto module = mirelune::newLesson(GetParam());
  runToExactly(expect->firstUnlockMs);
  EXPECT_EQ(module->getStep(), 1);
  EXPECT_EQ(timeOf(UNLOCKNEXT), expect->firstUnlockMs);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().target, module->group().get());
}

INSTANTIATE_TEST_SUITE_P(Topics, LessonChecks, ::testing::ValuesIn(topicsWithLessons()),
                         [](const ::testing::TestParamInfo<int>& info) { return topicTestName(info.param); });

}  // namespace
}  // namespace topictest
