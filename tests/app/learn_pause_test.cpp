// The break screen on an injected wall clock: the countdown, the unlock, the give-up and
// a clock set back.
#include "app_fixture.h"
#include "LearnSection.h"

namespace apptest {
namespace {

constexpr const char* kPause = "scene06LearningPauseScreen";
constexpr double kStart = 100000;  // wall clock, seconds, when the screen is entered

class LearnPause : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    engine->services().wallClock = [this] { return wall; };
    start();
    runTo(400);
    mirelune::registerLearnScreens(engine->screens());
    spyOn({"scene05InteractScreen", "scene02TopicScreen"});
    wall = kStart;
    openScreen(kPause, {{"dataKindOfTopic", 3.0}});
    entered = now();
  }
  // Sets the wall clock to `seconds` after the start and lets one tick run.
  void at(double seconds) {
    wall = kStart + seconds;
    advance(100);
  }
  std::string countdown() const {
    return std::static_pointer_cast<eng::Text>(find("countdown", kPause))->text();
  }
  eng::ObjectPtr button() const { return find("continueButton", kPause); }
  void pressContinue() {
    const eng::Point p = stagePoint(*button());
    down(p.x, p.y);
  }

  double wall = 0;
  double entered = 0;
};

TEST_F(LearnPause, CountdownRunsDownToTheUnlockThenUpToTheGiveUp) {
  EXPECT_TRUE(logged("100000"));  // the start, as a number
  EXPECT_EQ(countdown(), "00:00");  // until the first tick
  EXPECT_EQ(button()->alpha(), 0.3);
  struct Case {
    double seconds;
    const char* shown;
    double alpha;
  };
  const Case cases[] = {
      {0, "10:00", 0.3},   {1, "09:59", 0.3},   {65, "08:55", 0.3},  {599, "00:01", 0.3},
      {600, "00:00", 1.0}, {605, "00:05", 1.0}, {1199, "09:59", 1.0},
  };
  for (const Case& c : cases) {
    at(c.seconds);
    EXPECT_EQ(countdown(), c.shown) << c.seconds << " s";
    EXPECT_EQ(button()->alpha(), c.alpha) << c.seconds << " s";
  }
  EXPECT_EQ(current(), kPause);
}

TEST_F(LearnPause, LockedButtonIgnoresTouches) {
  at(599);
  const int clicks = audio.clicks;
  pressContinue();
  const eng::Point p = stagePoint(*button());
  up(p.x, p.y);
  EXPECT_EQ(audio.clicks, clicks);
  EXPECT_EQ(find("continuePushed", kPause)->alpha(), 0);
  advance(200);
  EXPECT_EQ(visits->size(), 0u);
}

TEST_F(LearnPause, GivesUpAtTwentyMinutesAndReturnsToTheTopicScreen) {
  at(600);
  at(1200);
  EXPECT_EQ(countdown(), "10:00");
  const int clicks = audio.clicks;
  pressContinue();  // locked again
  EXPECT_EQ(audio.clicks, clicks);
  const double gaveUp = now();
  runTo(gaveUp + 40);
  EXPECT_EQ(visits->size(), 0u);
  advance(40);
  const SpyVisit* v = lastVisit("scene02TopicScreen");
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->createParams.empty());
  // The tick has stopped.
  wall = kStart + 1300;
  advance(200);
  EXPECT_EQ(countdown(), "10:00");
}

TEST_F(LearnPause, ContinueAfterTheUnlockOpensTheExerciseAndStopsTheTick) {
  at(600);
  pressContinue();
  EXPECT_EQ(engine->touch().focus(), button());
  EXPECT_EQ(button()->alpha(), 0);
  EXPECT_EQ(find("continuePushed", kPause)->alpha(), 1);
  move(20, 20);
  up(20, 20);  // released anywhere
  EXPECT_EQ(button()->alpha(), 1);
  EXPECT_EQ(find("continuePushed", kPause)->alpha(), 0);
  wall = kStart + 700;
  advance(40);
  EXPECT_EQ(countdown(), "00:00");
  EXPECT_EQ(visits->size(), 0u);
  advance(30);
  const SpyVisit* v = lastVisit("scene05InteractScreen");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->createParams.number("dataKindOfTopic"), 3.0);
  EXPECT_EQ(visits->size(), 1u);
}

// Leaving by any other way (a restart, the menu) stops the tick too: while the old screen
// fades out, its countdown no longer moves.
TEST_F(LearnPause, LeavingAnotherWayStopsTheTick) {
  at(10);
  const std::string shown = countdown();
  engine->screens().gotoScene("scene02TopicScreen", eng::GotoOptions{});
  wall = kStart + 30;
  advance(150);
  ASSERT_TRUE(engine->screens().find(kPause));
  EXPECT_EQ(countdown(), shown);
}

TEST_F(LearnPause, CancelledTouchCountsAsARelease) {
  at(610);
  pressContinue();
  engine->touch().dispatch(eng::Phase::Cancelled, 0, 0);
  advance(100);
  EXPECT_TRUE(lastVisit("scene05InteractScreen"));
}

TEST_F(LearnPause, ComingBackAfterTwentyFiveMinutesGivesUpAtTheFirstTick) {
  at(30);
  at(1500);
  EXPECT_EQ(countdown(), "15:00");
  advance(100);
  EXPECT_TRUE(lastVisit("scene02TopicScreen"));
  EXPECT_FALSE(lastVisit("scene05InteractScreen"));
}

TEST_F(LearnPause, ClockSetBackLengthensTheBreak) {
  at(100);
  at(-100);  // the device clock goes back 200 s
  EXPECT_EQ(countdown(), "11:40");
  EXPECT_EQ(button()->alpha(), 0.3);
  at(599);
  EXPECT_EQ(button()->alpha(), 0.3);
  at(600);
  EXPECT_EQ(button()->alpha(), 1);
}

}  // namespace
}  // namespace apptest
