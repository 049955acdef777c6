#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace eng;

using TimersTest = EngineTest;

TEST_F(TimersTest, FiresOnFirstFrameAtOrAfterDueAndOnlyOnce) {
  int fired = 0;
  Micros firedAt = -1;
  engine.timers().after(100, [&] { ++fired, firedAt = engine.now(); });
  frameAt(99.999);
  EXPECT_EQ(fired, 0);
  frameAt(116.667);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(firedAt, msToMicros(116.667));
  runTo(1000);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(engine.timers().size(), 0u);
}

TEST_F(TimersTest, SameFrameFiresInDueOrderTiesInArmingOrder) {
  std::vector<std::string> order;
  auto& t = engine.timers();
  t.after(50, [&] { order.push_back("a50"); });
  t.after(30, [&] { order.push_back("b30"); });
  t.after(30, [&] { order.push_back("c30"); });
  t.after(10, [&] { order.push_back("d10"); });
  t.after(30, [&] { order.push_back("e30"); });
  frameAt(100);
  EXPECT_EQ(order, (std::vector<std::string>{"d10", "b30", "c30", "e30", "a50"}));
}

// Delays of 0 and 1 ms: never inside the arming call, never in the timer phase that armed them.
class ShortDelay : public EngineTest, public ::testing::WithParamInterface<double> {};

TEST_P(ShortDelay, ArmedOutsideAFrameWaitsForTheNextFrame) {
  bool fired = false;
  frameAt(100);
  engine.timers().after(GetParam(), [&] { fired = true; });
  EXPECT_FALSE(fired);  // not inside after()
  frameAt(116.667);
  EXPECT_TRUE(fired);
}

TEST_P(ShortDelay, ArmedInsideATimerFiresOnALaterFrame) {
  double delay = GetParam();
  std::vector<Micros> innerAt;
  engine.timers().after(10, [&] { engine.timers().after(delay, [&] { innerAt.push_back(engine.now()); }); });
  frameAt(16.667);
  EXPECT_TRUE(innerAt.empty());
  frameAt(33.333);
  EXPECT_EQ(innerAt, (std::vector<Micros>{msToMicros(33.333)}));
}

INSTANTIATE_TEST_SUITE_P(ZeroAndOneMs, ShortDelay, ::testing::Values(0.0, 1.0));

TEST_F(TimersTest, CancelFromInsideCallbacks) {
  auto& t = engine.timers();
  int selfFired = 0, victimFired = 0, laterFired = 0;
  TimerId self = 0, victim = 0;
  // A repeating timer that cancels itself on its second firing, and on its first cancels
  // another timer due in the same frame after it.
  self = t.after(
      10,
      [&](TimerEvent& e) {
        ++selfFired;
        if (e.count == 1) t.cancel(victim);
        if (e.count == 2) t.cancel(self);
      },
      0);
  victim = t.after(10, [&] { ++victimFired; });
  t.after(10, [&] { ++laterFired; });
  EXPECT_TRUE(t.pending(victim));
  runTo(500);
  EXPECT_EQ(selfFired, 2);
  EXPECT_EQ(victimFired, 0);
  EXPECT_EQ(laterFired, 1);
  EXPECT_FALSE(t.pending(self));
  EXPECT_FALSE(t.pending(victim));
}

TEST_F(TimersTest, CancelBetweenFrames) {
  int fired = 0;
  TimerId id = engine.timers().after(100, [&] { ++fired; });
  frameAt(50);
  engine.timers().cancel(id);
  runTo(300);
  EXPECT_EQ(fired, 0);
}

struct RepeatCase {
  int iterations;
  double untilMs;
  int expectedFirings;
  friend void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.iterations << " iterations"; }
};

class Repeat : public EngineTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(Repeat, FiresTheGivenNumberOfTimesOnePeriodApart) {
  auto c = GetParam();
  std::vector<int> counts;
  std::vector<Micros> times;
  engine.timers().after(
      100,
      [&](TimerEvent& e) {
        counts.push_back(e.count);
        times.push_back(e.time);
      },
      c.iterations);
  runTo(c.untilMs);
  ASSERT_EQ(static_cast<int>(counts.size()), c.expectedFirings);
  for (int i = 0; i < c.expectedFirings; ++i) {
    EXPECT_EQ(counts[i], i + 1);
    // Each firing lands on the first frame at or after its own due time.
    EXPECT_GE(times[i], msToMicros(100.0 * (i + 1)));
    EXPECT_LT(times[i], msToMicros(100.0 * (i + 1) + 16.7));
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, Repeat,
                         ::testing::Values(RepeatCase{1, 1000, 1}, RepeatCase{3, 1000, 3},
                                           RepeatCase{0, 1000, 10}, RepeatCase{-1, 550, 5}));

TEST_F(TimersTest, RepeatingTimerFiresAtMostOncePerFrameAndKeepsItsSchedule) {
  std::vector<Micros> times;
  engine.timers().after(10, [&](TimerEvent& e) { times.push_back(e.time); }, 0);
  frameAt(45);  // dues 10, 20, 30, 40 have passed: one firing only
  EXPECT_EQ(times.size(), 1u);
  frameAt(46);  // next due is 20 (previous due + period), already passed
  EXPECT_EQ(times.size(), 2u);
  frameAt(47);
  frameAt(48);
  EXPECT_EQ(times.size(), 4u);
}

TEST_F(TimersTest, OwnerScopeEndedNeverFires) {
  int fired = 0;
  auto scope = std::make_unique<Scope>();
  engine.timers().after(100, [&] { ++fired; }, scope->ref());
  auto obj = RectShape::create(10, 10);
  engine.stage().insert(obj);
  engine.timers().after(100, [&] { ++fired; }, obj->scope());
  frameAt(50);
  scope.reset();
  obj->removeSelf();
  EXPECT_EQ(engine.timers().size(), 0u);
  runTo(300);
  EXPECT_EQ(fired, 0);
}

TEST_F(TimersTest, TimerOfAFreedOwnerReachesNoFreedMemory) {
  // The callback captures a raw pointer; the scope guarantees it is never used once freed.
  auto obj = RectShape::create(10, 10);
  engine.stage().insert(obj);
  RectShape* raw = obj.get();
  engine.timers().after(100, [raw] { raw->setX(5); }, obj->scope());
  obj->removeSelf();
  obj.reset();  // freed here
  runTo(300);
  EXPECT_EQ(engine.timers().size(), 0u);
}
