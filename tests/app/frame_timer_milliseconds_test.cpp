// The developer stopwatch counts like a stopwatch on the engine's clock.
#include "app_fixture.h"
#include "classes/interface/TimerMilliseconds.h"

namespace apptest {
namespace {

using mirelune::TimerMilliseconds;

class Stopwatch : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    engine->frame(0);
  }
};

TEST_F(Stopwatch, CountsOnlyWhileStarted) {
  TimerMilliseconds watch;
  EXPECT_TRUE(watch.paused);
  runTo(100);
  EXPECT_EQ(watch.totalTime, 0);
  watch.start();
  runTo(300);
  EXPECT_NEAR(watch.totalTime, 200, 1e-6);
}

TEST_F(Stopwatch, PausedTimeIsNeverCountedWhetherUnpausedOrStartedAgain) {
  TimerMilliseconds a, b;
  a.start();
  b.start();
  runTo(100);
  a.pause();
  b.pause();
  runTo(300);
  a.unpause();
  b.start();
  runTo(400);
  EXPECT_NEAR(a.totalTime, 200, 1e-6);
  EXPECT_NEAR(b.totalTime, 200, 1e-6);
}

TEST_F(Stopwatch, ASecondStartDoesNotCountTwice) {
  TimerMilliseconds watch;
  watch.start();
  watch.start();
  runTo(100);
  EXPECT_NEAR(watch.totalTime, 100, 1e-6);
}

TEST_F(Stopwatch, ResetClearsTheTotal) {
  TimerMilliseconds watch;
  watch.start();
  runTo(100);
  watch.reset();
  EXPECT_EQ(watch.totalTime, 0);
  runTo(150);
  EXPECT_NEAR(watch.totalTime, 50, 1e-6);
}

TEST_F(Stopwatch, CountingBackCountsDownToZero) {
  TimerMilliseconds watch;
  watch.start();
  runTo(500);
  watch.countBack();
  EXPECT_TRUE(watch.countingBack);
  runTo(700);
  EXPECT_NEAR(watch.totalTime, 300, 1e-6);
  runTo(1500);
  EXPECT_EQ(watch.totalTime, 0);
}

TEST_F(Stopwatch, ADestroyedStopwatchIsNoLongerCalled) {
  const std::size_t before = engine->frameListenerCount();
  {
    TimerMilliseconds watch;
    watch.start();
    runTo(50);
    EXPECT_EQ(engine->frameListenerCount(), before + 1);
  }
  runTo(100);  // would touch freed memory under ASan if the frame listener stayed
  EXPECT_EQ(engine->frameListenerCount(), before);
}

}  // namespace
}  // namespace apptest
