#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace eng;

class TweensTest : public EngineTest {
 protected:
  std::shared_ptr<RectShape> obj = rectOnStage(0, 0, 10, 10);
  Tweens& tw = engine.tweens();
};

TEST_F(TweensTest, ChainedStagesOnDifferentPropertiesRunSideBySide) {
  tw.to(obj, {.delay = 0, .time = 500, .x = 100});
  tw.to(obj, {.delay = 500, .time = 500, .y = 100});
  runTo(750);
  EXPECT_DOUBLE_EQ(obj->x(), 100);
  EXPECT_DOUBLE_EQ(obj->y(), 50);
}

TEST_F(TweensTest, StartValueIsReadWhenTheDelayHasRun) {
  tw.to(obj, {.delay = 500, .time = 500, .x = 100});
  runTo(250);
  obj->setX(50);  // the tween has not started: it neither resists nor loses anything
  runTo(499);
  EXPECT_DOUBLE_EQ(obj->x(), 50);
  runTo(750);
  EXPECT_DOUBLE_EQ(obj->x(), 75);
  runTo(1000);
  EXPECT_DOUBLE_EQ(obj->x(), 100);
}

TEST_F(TweensTest, ProgressCountsFromTheStartTimeNotFromTheFirstFrameAfterIt) {
  tw.to(obj, {.delay = 100, .time = 400, .x = 100});
  frameAt(0);
  frameAt(250);  // first frame after the start at 100
  EXPECT_DOUBLE_EQ(obj->x(), 37.5);
}

TEST_F(TweensTest, TimeZeroSetsTheValueWhenTheDelayHasRun) {
  bool done = false;
  tw.to(obj, {.delay = 300, .time = 0, .alpha = 0.2, .onComplete = [&] { done = true; }});
  frameAt(299.999);
  EXPECT_DOUBLE_EQ(obj->alpha(), 1);
  EXPECT_FALSE(done);
  frameAt(300);
  EXPECT_DOUBLE_EQ(obj->alpha(), 0.2);
  EXPECT_TRUE(done);
}

TEST_F(TweensTest, CompletionRunsInTheFrameOfTheEndAfterTheFinalValues) {
  std::vector<double> seen;
  tw.to(obj, {.time = 500, .x = 0.3, .y = 7, .onComplete = [&] { seen = {obj->x(), obj->y(), engine.nowMs()}; }});
  runTo(499);
  EXPECT_TRUE(seen.empty());
  frameAt(505);
  EXPECT_EQ(seen, (std::vector<double>{0.3, 7, 505}));  // exact targets, no rounding drift
}

TEST_F(TweensTest, LaterTweenWinsEvenWhenItEndsFirst) {
  int firstDone = 0, secondDone = 0;
  tw.to(obj, {.time = 1000, .x = 100, .onComplete = [&] { ++firstDone; }});
  tw.to(obj, {.delay = 200, .time = 200, .x = -50, .onComplete = [&] { ++secondDone; }});
  frameAt(100);
  EXPECT_DOUBLE_EQ(obj->x(), 10);  // the waiting tween leaves x alone
  frameAt(200);
  EXPECT_DOUBLE_EQ(obj->x(), 20);  // starts from where the first left it
  frameAt(300);
  EXPECT_DOUBLE_EQ(obj->x(), -15);
  frameAt(400);
  EXPECT_DOUBLE_EQ(obj->x(), -50);
  runTo(1500);
  EXPECT_DOUBLE_EQ(obj->x(), -50);  // the loser never comes back
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(tw.size(), 0u);
}

TEST_F(TweensTest, LoserKeepsThePropertiesItWasNotBeatenOn) {
  int firstDone = 0;
  tw.to(obj, {.time = 1000, .x = 100, .y = 100, .onComplete = [&] { ++firstDone; }});
  tw.to(obj, {.delay = 200, .time = 200, .x = -50});
  runTo(500);
  EXPECT_DOUBLE_EQ(obj->x(), -50);
  EXPECT_DOUBLE_EQ(obj->y(), 50);
  runTo(1000);
  EXPECT_DOUBLE_EQ(obj->x(), -50);
  EXPECT_DOUBLE_EQ(obj->y(), 100);
  EXPECT_EQ(firstDone, 1);
}

TEST_F(TweensTest, TheTweenThatStartsLaterWinsWhateverTheCreationOrder) {
  // Created first but starting later: it takes x over from the one created after it.
  tw.to(obj, {.delay = 300, .time = 100, .x = 0});
  tw.to(obj, {.delay = 0, .time = 1000, .x = 100});
  frameAt(200);
  EXPECT_DOUBLE_EQ(obj->x(), 20);
  frameAt(300);
  EXPECT_DOUBLE_EQ(obj->x(), 20);  // took over from the value the other one left
  frameAt(350);
  EXPECT_DOUBLE_EQ(obj->x(), 10);
  runTo(1200);
  EXPECT_DOUBLE_EQ(obj->x(), 0);
}

TEST_F(TweensTest, ImmediateSetTakesThePropertyOver) {
  int xOnlyDone = 0, bothDone = 0;
  auto other = rectOnStage(0, 0, 10, 10);
  tw.to(obj, {.time = 1000, .x = 100, .onComplete = [&] { ++xOnlyDone; }});
  tw.to(other, {.time = 1000, .x = 100, .alpha = 0, .onComplete = [&] { ++bothDone; }});
  runTo(500);
  obj->setX(10);
  other->setX(10);
  runTo(1200);
  EXPECT_DOUBLE_EQ(obj->x(), 10);
  EXPECT_EQ(xOnlyDone, 0);  // lost its only property: ended without its callback
  EXPECT_DOUBLE_EQ(other->x(), 10);
  EXPECT_DOUBLE_EQ(other->alpha(), 0);
  EXPECT_EQ(bothDone, 1);
}

TEST_F(TweensTest, RawSetDoesNotTakeOver) {
  tw.to(obj, {.time = 1000, .x = 100});
  runTo(500);
  obj->rawSet(PropX, 0);
  runTo(750);
  EXPECT_DOUBLE_EQ(obj->x(), 75);
}

TEST_F(TweensTest, RemovingTheObjectStopsItsTweensWithoutCallbacks) {
  auto group = Group::create();
  engine.stage().insert(group);
  auto child = RectShape::create(5, 5);
  group->insert(child);
  int done = 0;
  tw.to(child, {.time = 500, .x = 100, .onComplete = [&] { ++done; }});
  tw.to(group, {.time = 500, .alpha = 0, .onComplete = [&] { ++done; }});
  runTo(250);
  group->removeSelf();
  EXPECT_EQ(tw.size(), 0u);
  runTo(1000);
  EXPECT_EQ(done, 0);
  EXPECT_DOUBLE_EQ(child->x(), 50);
  EXPECT_EQ(tw.to(child, {.time = 100, .x = 0}), 0u);  // a removed object takes no new tween
}

TEST_F(TweensTest, OwnerScopeEndedStopsSilently) {
  Scope owner;
  int done = 0;
  tw.to(obj, {.time = 500, .x = 100, .onComplete = [&] { ++done; }, .owner = owner.ref()});
  runTo(250);
  owner.end();
  runTo(1000);
  EXPECT_EQ(done, 0);
  EXPECT_DOUBLE_EQ(obj->x(), 50);
}

TEST_F(TweensTest, CancelStopsWithoutCallback) {
  int done = 0;
  TweenId id = tw.to(obj, {.time = 500, .x = 100, .onComplete = [&] { ++done; }});
  runTo(100);
  EXPECT_TRUE(tw.running(id));
  tw.cancel(id);
  EXPECT_FALSE(tw.running(id));
  runTo(1000);
  EXPECT_EQ(done, 0);
  EXPECT_DOUBLE_EQ(obj->x(), 20);
}

// A delay-0 tween made during the tween phase starts in that same frame.
TEST_F(TweensTest, TweenMadeInACompletionCallbackStartsInTheSameFrame) {
  bool innerDone = false;
  tw.to(obj, {.time = 500, .x = 100, .onComplete = [&] {
                tw.to(obj, {.time = 0, .alpha = 0.5, .onComplete = [&] { innerDone = true; }});
                tw.to(obj, {.time = 500, .y = 100});
              }});
  frameAt(500);
  EXPECT_TRUE(innerDone);
  EXPECT_DOUBLE_EQ(obj->alpha(), 0.5);
  frameAt(750);
  EXPECT_DOUBLE_EQ(obj->y(), 50);
}

TEST_F(TweensTest, TweenMadeInATimerCallbackStartsNoEarlierThanItsDelay) {
  engine.timers().after(100, [&] {
    tw.to(obj, {.time = 0, .alpha = 0.3});
    tw.to(obj, {.delay = 100, .time = 0, .x = 9});
  });
  frameAt(100);
  EXPECT_DOUBLE_EQ(obj->alpha(), 0.3);  // same frame: timers run before tweens
  EXPECT_DOUBLE_EQ(obj->x(), 0);
  frameAt(199);
  EXPECT_DOUBLE_EQ(obj->x(), 0);
  frameAt(200);
  EXPECT_DOUBLE_EQ(obj->x(), 9);
}

TEST_F(TweensTest, CallbacksMayCreateAndCancelManyTweens) {
  std::vector<std::shared_ptr<RectShape>> objs;
  for (int i = 0; i < 20; ++i) objs.push_back(rectOnStage(0, 0, 1, 1));
  TweenId victim = tw.to(objs[0], {.time = 1000, .y = 100});
  int victimDone = 0;
  TweenId victim2 = tw.to(objs[1], {.time = 300, .y = 100, .onComplete = [&] { ++victimDone; }});
  tw.to(obj, {.time = 100, .x = 1, .onComplete = [&] {
                tw.cancel(victim);
                tw.cancel(victim2);
                // Enough new entries to force the list to grow while it is being walked.
                for (auto& o : objs) tw.to(o, {.time = 100, .x = 50});
              }});
  runTo(100);
  EXPECT_FALSE(tw.running(victim));
  runTo(400);
  EXPECT_EQ(victimDone, 0);
  for (auto& o : objs) EXPECT_DOUBLE_EQ(o->x(), 50);
  EXPECT_EQ(tw.size(), 0u);
}
