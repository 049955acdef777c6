#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace eng;

class TouchTest : public EngineTest {
 protected:
  std::vector<std::string> log;
  // A listener that records "<name>:<phase>" and returns `handled`.
  TouchListener recorder(const std::string& name, bool handled = false) {
    return [this, name, handled](TouchEvent& e) {
      static const char* phases[] = {"began", "moved", "ended", "cancelled"};
      log.push_back(name + ":" + phases[static_cast<int>(e.phase)]);
      return handled;
    };
  }
};

TEST_F(TouchTest, FocusRoutesEveryPhaseToItsHolderAlone) {
  auto below = rectOnStage(100, 100, 50, 50);
  auto above = rectOnStage(300, 100, 50, 50);
  below->addTouchListener([&](TouchEvent& e) {
    log.push_back("below");
    if (e.phase == Phase::Began) engine.touch().setFocus(below, e.id);
    return false;
  });
  above->addTouchListener(recorder("above"));
  touch(Phase::Began, 100, 100);
  touch(Phase::Moved, 300, 100);  // over the other object
  below->setVisible(false);       // even hidden, the holder gets the touch
  touch(Phase::Ended, 300, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"below", "below", "below"}));
  EXPECT_EQ(engine.touch().focus(0), below);  // the phase ends the touch, not the focus
  EXPECT_FALSE(engine.touch().isDown(0));
}

TEST_F(TouchTest, RemovingTheFocusHolderReleasesIt) {
  auto held = rectOnStage(100, 100, 50, 50);
  auto other = rectOnStage(300, 100, 50, 50);
  held->addTouchListener(recorder("held"));
  other->addTouchListener(recorder("other"));
  engine.touch().setFocus(held, 0);
  touch(Phase::Began, 300, 100);
  held->removeSelf();
  EXPECT_EQ(engine.touch().focus(0), nullptr);
  touch(Phase::Ended, 300, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"held:began", "other:ended"}));
}

// Taken off the stage but kept alive (moved into a group that is not shown anywhere), the
// holder no longer gets the touch: what lies under the point does.
TEST_F(TouchTest, AHolderMovedOffTheStageLosesTheFocus) {
  auto held = rectOnStage(100, 100, 50, 50);
  auto other = rectOnStage(300, 100, 50, 50);
  held->addTouchListener(recorder("held"));
  other->addTouchListener(recorder("other"));
  engine.touch().setFocus(held, 0);
  touch(Phase::Began, 300, 100);
  auto offStage = Group::create();
  offStage->insert(held);
  EXPECT_FALSE(held->isRemoved());
  EXPECT_EQ(engine.touch().focus(0), nullptr);
  touch(Phase::Ended, 300, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"held:began", "other:ended"}));
}

TEST_F(TouchTest, FocusIsPerTouch) {
  auto a = rectOnStage(100, 100, 50, 50);
  auto b = rectOnStage(300, 100, 50, 50);
  a->addTouchListener(recorder("a"));
  b->addTouchListener(recorder("b"));
  engine.touch().setFocus(a, 1);
  touch(Phase::Began, 300, 100, 2);
  touch(Phase::Began, 300, 100, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"b:began", "a:began"}));
}

struct SeenCase {
  const char* what;
  double alpha, parentAlpha;
  bool visible, parentVisible;
  bool touched;
  friend void PrintTo(const SeenCase& c, std::ostream* os) { *os << c.what; }
};

class TouchSeen : public TouchTest, public ::testing::WithParamInterface<SeenCase> {};

TEST_P(TouchSeen, OnlyObjectsThatCanBeSeenTakeTouches) {
  auto c = GetParam();
  auto g = Group::create();
  engine.stage().insert(g);
  auto r = RectShape::create(50, 50);
  g->insert(r);
  r->moveTo(100, 100);
  r->setAlpha(c.alpha);
  r->setVisible(c.visible);
  g->setAlpha(c.parentAlpha);
  g->setVisible(c.parentVisible);
  r->addTouchListener(recorder("r", true));
  EXPECT_EQ(touch(Phase::Began, 100, 100), c.touched) << c.what;
  EXPECT_EQ(log.size(), c.touched ? 1u : 0u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchSeen,
                         ::testing::Values(SeenCase{"shown", 1, 1, true, true, true},
                                           SeenCase{"alpha 0", 0, 1, true, true, false},
                                           SeenCase{"alpha 0.01", 0.01, 1, true, true, true},
                                           SeenCase{"hidden", 1, 1, false, true, false},
                                           SeenCase{"parent alpha 0", 1, 0, true, true, false},
                                           SeenCase{"parent hidden", 1, 1, true, false, false},
                                           SeenCase{"both nearly transparent", 0.1, 0.1, true, true, true}));

TEST_F(TouchTest, TopMostFirstAndTrueStopsTheTouch) {
  auto bottom = rectOnStage(100, 100, 50, 50);
  auto middle = rectOnStage(100, 100, 50, 50);
  auto top = rectOnStage(100, 100, 50, 50);
  auto top2 = rectOnStage(100, 100, 50, 50);  // no listener: lets the touch through
  bottom->addTouchListener(recorder("bottom"));
  middle->addTouchListener(recorder("middle1"));
  middle->addTouchListener(recorder("middle2", true));
  middle->addTouchListener(recorder("middle3"));
  top->addTouchListener(recorder("top"));
  EXPECT_TRUE(touch(Phase::Began, 110, 110));
  EXPECT_EQ(log, (std::vector<std::string>{"top:began", "middle1:began", "middle2:began"}));
  log.clear();
  middle->setVisible(false);
  EXPECT_FALSE(touch(Phase::Moved, 110, 110));
  EXPECT_EQ(log, (std::vector<std::string>{"top:moved", "bottom:moved"}));
}

TEST_F(TouchTest, UnhandledTouchReachesEveryObjectBeneathInDrawingOrderReversed) {
  auto g = Group::create();
  engine.stage().insert(g);
  auto a = RectShape::create(50, 50);
  auto b = RectShape::create(50, 50);
  g->insert(a);
  g->insert(b);
  auto c = rectOnStage(0, 0, 50, 50);
  a->addTouchListener(recorder("a"));
  b->addTouchListener(recorder("b"));
  c->addTouchListener(recorder("c"));
  EXPECT_FALSE(touch(Phase::Began, 0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"c:began", "b:began", "a:began"}));
}

TEST_F(TouchTest, GroupListenersRunAfterTheHitChildsOnceEach) {
  auto outer = Group::create();
  engine.stage().insert(outer);
  auto inner = Group::create();
  outer->insert(inner);
  auto leaf1 = RectShape::create(50, 50);
  auto leaf2 = RectShape::create(50, 50);  // no listener of its own
  inner->insert(leaf1);
  inner->insert(leaf2);
  leaf1->addTouchListener(recorder("leaf1"));
  inner->addTouchListener(recorder("inner"));
  outer->addTouchListener(recorder("outer"));
  leaf2->moveTo(100, 0);
  touch(Phase::Began, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf1:began", "inner:began", "outer:began"}));
  log.clear();
  // A hit child without listeners still brings its groups in.
  touch(Phase::Began, 100, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"inner:began", "outer:began"}));
  log.clear();
  // Two hit children of one group: the groups run once, after the top child.
  leaf2->moveTo(0, 0);
  touch(Phase::Began, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"inner:began", "outer:began", "leaf1:began"}));
  log.clear();
  // A group is never hit itself: a point outside its children reaches nobody.
  touch(Phase::Began, 200, 200);
  EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, AChildThatHandlesKeepsTheTouchFromItsGroups) {
  auto g = Group::create();
  engine.stage().insert(g);
  auto leaf = RectShape::create(50, 50);
  g->insert(leaf);
  leaf->addTouchListener(recorder("leaf", true));
  g->addTouchListener(recorder("group"));
  EXPECT_TRUE(touch(Phase::Began, 0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"leaf:began"}));
}

TEST_F(TouchTest, GroupsOfHiddenChildrenGetNothing) {
  auto g = Group::create();
  engine.stage().insert(g);
  auto leaf = RectShape::create(50, 50);
  g->insert(leaf);
  leaf->setVisible(false);
  g->addTouchListener(recorder("group"));
  touch(Phase::Began, 0, 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, ListenersRemovedDuringDispatchDoNotRun) {
  auto below = rectOnStage(0, 0, 50, 50);
  auto top = rectOnStage(0, 0, 50, 50);
  ListenerId second = 0, self = 0;
  below->addTouchListener(recorder("below"));
  self = top->addTouchListener([&](TouchEvent&) {
    log.push_back("first");
    top->removeTouchListener(self);    // itself, while running
    top->removeTouchListener(second);  // a later one on the same object
    return false;
  });
  second = top->addTouchListener(recorder("second"));
  top->addTouchListener([&](TouchEvent&) {
    log.push_back("third");
    below->removeSelf();  // an object further down
    return false;
  });
  touch(Phase::Began, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
  log.clear();
  touch(Phase::Ended, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"third"}));
}

TEST_F(TouchTest, ListenerAddedDuringDispatchWaitsForTheNextPhase) {
  auto r = rectOnStage(0, 0, 50, 50);
  r->addTouchListener([&](TouchEvent& e) {
    if (e.phase == Phase::Began) r->addTouchListener(recorder("late"));
    return false;
  });
  touch(Phase::Began, 0, 0);
  EXPECT_TRUE(log.empty());
  touch(Phase::Ended, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"late:ended"}));
}

TEST_F(TouchTest, EventCarriesStartPointTargetAndTime) {
  auto r = rectOnStage(100, 100, 200, 200);
  std::vector<TouchEvent> seen;
  r->addTouchListener([&](TouchEvent& e) {
    seen.push_back(e);
    return true;
  });
  engine.setTime(msToMicros(40));
  touch(Phase::Began, 90, 95);
  touch(Phase::Moved, 120, 130);
  EXPECT_TRUE(engine.touch().isDown(0));
  touch(Phase::Ended, 125, 135);
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& e : seen) {
    EXPECT_DOUBLE_EQ(e.xStart, 90);
    EXPECT_DOUBLE_EQ(e.yStart, 95);
    EXPECT_EQ(e.target, r);
    EXPECT_EQ(e.time, msToMicros(40));
  }
  EXPECT_DOUBLE_EQ(seen[2].x, 125);
  EXPECT_FALSE(engine.touch().isDown(0));
}

TEST_F(TouchTest, RotatedAndScaledObjectsAreHitWhereTheyAreDrawn) {
  auto r = rectOnStage(200, 150, 100, 20);
  r->setRotation(90);
  r->addTouchListener(recorder("bar", true));
  EXPECT_TRUE(touch(Phase::Began, 205, 195));
  EXPECT_FALSE(touch(Phase::Began, 245, 150));
  r->setRotation(0);
  r->setXScale(3);
  EXPECT_TRUE(touch(Phase::Began, 345, 150));
}
