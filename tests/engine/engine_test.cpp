#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace eng;

using EngineCoreTest = EngineTest;

namespace {

class EnteringScreen : public Screen {
 public:
  explicit EnteringScreen(std::vector<std::string>& log) : log_(log) {}
  void enter(const Params&) override { log_.push_back("enter"); }

 private:
  std::vector<std::string>& log_;
};

}  // namespace

TEST_F(EngineCoreTest, AFrameRunsTimersThenScreensThenTweensThenFrameListeners) {
  std::vector<std::string> log;
  auto obj = rectOnStage(0, 0, 1, 1);
  engine.screens().registerScreen("S", [&] { return std::make_unique<EnteringScreen>(log); });
  engine.screens().gotoScene("S", {.time = 100});
  engine.addFrameListener([&](Micros t) { log.push_back("frame " + std::to_string(t)); });
  engine.tweens().to(obj, {.time = 100, .x = 1, .onComplete = [&] { log.push_back("tween"); }});
  engine.timers().after(100, [&] { log.push_back("timer"); });
  frameAt(100);
  EXPECT_EQ(log, (std::vector<std::string>{"timer", "enter", "tween", "frame 100000"}));
}

TEST_F(EngineCoreTest, TimeNeverGoesBackwards) {
  engine.setTime(msToMicros(500));
  engine.setTime(msToMicros(200));
  EXPECT_EQ(engine.now(), msToMicros(500));
  EXPECT_DOUBLE_EQ(engine.nowMs(), 500);
}

TEST_F(EngineCoreTest, FrameListenersCanBeRemovedAndOwned) {
  int a = 0, b = 0, c = 0;
  Scope owner;
  ListenerId ida = 0;
  ida = engine.addFrameListener([&](Micros) {
    ++a;
    engine.removeFrameListener(ida);  // from inside itself
  });
  engine.addFrameListener([&](Micros) { ++b; }, owner.ref());
  engine.addFrameListener([&](Micros) { ++c; });
  frameAt(1);
  owner.end();
  frameAt(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 2);
}

TEST(EngineRegistry, CurrentIsTheNewestLiveEngine) {
  EXPECT_FALSE(Engine::exists());
  {
    Engine first;
    EXPECT_EQ(&Engine::current(), &first);
    {
      Engine second;
      EXPECT_EQ(&Engine::current(), &second);
    }
    EXPECT_EQ(&Engine::current(), &first);
  }
  EXPECT_FALSE(Engine::exists());
}

TEST(EngineRegistry, ObjectsMayOutliveTheirEngine) {
  std::shared_ptr<RectShape> kept;
  {
    Engine e;
    e.console().setQuiet(true);
    kept = RectShape::create(10, 10);
    e.stage().insert(kept);
    e.tweens().to(kept, {.time = 100, .x = 5});
    e.touch().setFocus(kept);
  }
  EXPECT_TRUE(kept->isRemoved());
  kept->setX(3);
  kept->removeSelf();
  EXPECT_DOUBLE_EQ(kept->x(), 3);
}

TEST_F(EngineCoreTest, WallClockIsReadInWholeSecondsRoundedDown) {
  for (auto [clock, want] : std::vector<std::pair<double, long long>>{{1700000000.9, 1700000000}, {12.0, 12}, {-0.5, -1},
                                                                                  {1e20, 253402300799},
                                                                                  {-1e20, -253402300799},
                                                                                  {std::nan(""), 0}}) {
    engine.services().wallClock = [c = clock] { return c; };
    EXPECT_EQ(engine.wallClockSeconds(), want);
  }
  engine.services().wallClock = nullptr;
  EXPECT_GT(engine.wallClockSeconds(), 1600000000);  // real time when none is injected
}

TEST_F(EngineCoreTest, DefaultServices) {
  auto& s = engine.services();
  ASSERT_NE(s.audio, nullptr);
  ASSERT_NE(s.mail, nullptr);
  ASSERT_NE(s.metrics, nullptr);
  EXPECT_EQ(s.images, nullptr);
  EXPECT_EQ(s.capture, nullptr);
  EXPECT_DOUBLE_EQ(s.metrics->lineHeight("Roboto-Bold", 10), 12);
  EXPECT_TRUE(s.mail->compose({.subject = "s"}));
  s.audio->loadMusic("sound/bkgsound.mp3");
  s.audio->playMusic(500);
  EXPECT_TRUE(s.audio->musicPlaying());
  engine.setTime(msToMicros(42));
  s.analytics.init("MIRELUNE-DEFAULT");
  s.analytics.logEvent("Pyruvate", "Learn_Start");
  ASSERT_EQ(engine.console().all().size(), 1u);
  const auto& line = engine.console().all().back();
  EXPECT_EQ(line.time, msToMicros(42));
  EXPECT_NE(line.text.find("Pyruvate"), std::string::npos);
  EXPECT_NE(line.text.find("Learn_Start"), std::string::npos);
}

TEST_F(EngineCoreTest, ConsoleKeepsLinesWithTimesAndDrainsNewOnes) {
  Console& c = engine.console();
  engine.setTime(msToMicros(100));
  c.write("lock next");
  engine.setTime(msToMicros(250));
  c.write("unlock next");
  auto first = c.drain();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].time, msToMicros(100));
  EXPECT_EQ(first[1].text, "unlock next");
  EXPECT_TRUE(c.drain().empty());
  c.write("Tapped");
  EXPECT_EQ(c.drain().size(), 1u);
  EXPECT_EQ(c.all().size(), 3u);
  EXPECT_TRUE(c.contains("unlock next"));
  EXPECT_FALSE(c.contains("objectMove"));
}

TEST(ConsoleEcho, WritesToStandardOutputUnlessQuiet) {
  Micros now = 0;
  Console c(now);
  ::testing::internal::CaptureStdout();
  c.write("Within target range");
  c.setQuiet(true);
  c.write("hidden line");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Within target range\n");
}
