#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace eng;

namespace {

// Writes each phase it goes through into a shared log.
class LoggingScreen : public Screen {
 public:
  LoggingScreen(std::string n, std::vector<std::string>& log, int& alive) : n_(std::move(n)), log_(log), alive_(alive) {
    ++alive_;
  }
  ~LoggingScreen() override { --alive_; }
  void create(const Params& p) override {
    log_.push_back(n_ + ".create" + suffix(p));
    // Work bound to the view, which must end with it.
    if (!view()) log_.push_back("no view in create");
  }
  void willEnter(const Params& p) override { log_.push_back(n_ + ".willEnter" + suffix(p)); }
  void enter(const Params& p) override { log_.push_back(n_ + ".enter" + suffix(p)); }
  void exit() override { log_.push_back(n_ + ".exit"); }
  void destroy() override { log_.push_back(n_ + ".destroy"); }

 private:
  static std::string suffix(const Params& p) {
    auto k = p.number("dataKindOfTopic");
    return k ? "(" + std::to_string(static_cast<int>(*k)) + ")" : "";
  }
  std::string n_;
  std::vector<std::string>& log_;
  int& alive_;
};

}  // namespace

class ScreensTest : public EngineTest {
 protected:
  ScreensTest() {
    for (const char* n : {"A", "B", "C"})
      sm.registerScreen(n, [this, n] { return std::make_unique<LoggingScreen>(n, log, alive); });
  }
  Group& view(const std::string& n) { return *sm.find(n)->view(); }
  ScreenManager& sm = engine.screens();
  std::vector<std::string> log;
  int alive = 0;
};

TEST_F(ScreensTest, FirstScreenFadesInAndEntersWhenTheFadeIsOver) {
  sm.gotoScene("A", {.time = 400, .params = {{"dataKindOfTopic", 3.0}}});
  EXPECT_EQ(log, (std::vector<std::string>{"A.create(3)", "A.willEnter(3)"}));
  EXPECT_EQ(sm.currentName(), "A");
  EXPECT_TRUE(sm.inTransition());
  ASSERT_NE(sm.current(), nullptr);
  EXPECT_EQ(view("A").name, "A");
  EXPECT_EQ(view("A").parent(), &engine.stage());
  frameAt(100);
  EXPECT_DOUBLE_EQ(view("A").alpha(), 0.25);
  frameAt(399.999);
  EXPECT_EQ(log.size(), 2u);  // not before the fade time
  frameAt(400);
  EXPECT_EQ(log.back(), "A.enter(3)");
  EXPECT_DOUBLE_EQ(view("A").alpha(), 1);
  EXPECT_FALSE(sm.inTransition());
}

TEST_F(ScreensTest, ChangeOrderAndCrossFade) {
  sm.gotoScene("A", {.time = 0});
  frameAt(0);
  log.clear();
  sm.gotoScene("B", {.time = 1000});
  EXPECT_EQ(log, (std::vector<std::string>{"B.create", "B.willEnter", "A.exit"}));
  EXPECT_EQ(sm.previousName(), "A");
  EXPECT_EQ(sm.currentName(), "B");
  struct At {
    double ms, oldAlpha, newAlpha;
  };
  for (At at : {At{250, 0.5, 0}, At{500, 0, 0}, At{750, 0, 0.5}}) {
    frameAt(at.ms);
    EXPECT_DOUBLE_EQ(view("A").alpha(), at.oldAlpha) << at.ms;
    EXPECT_DOUBLE_EQ(view("B").alpha(), at.newAlpha) << at.ms;
    EXPECT_TRUE(view("A").isVisible());
  }
  frameAt(1000);
  EXPECT_EQ(log.back(), "B.enter");
  EXPECT_FALSE(view("A").isVisible());  // no longer current: hidden, takes no touches
  EXPECT_DOUBLE_EQ(view("B").alpha(), 1);
  EXPECT_EQ(sm.existing(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(ScreensTest, EnterRunsAfterThatFramesTimers) {
  sm.gotoScene("A", {.time = 500});
  engine.timers().after(500, [&] {
    log.push_back("timer");
    EXPECT_TRUE(sm.inTransition());
  });
  frameAt(600);
  EXPECT_EQ(log, (std::vector<std::string>{"A.create", "A.willEnter", "timer", "A.enter"}));
}

TEST_F(ScreensTest, GotoDuringATransitionIsIgnoredWithOneLine) {
  sm.gotoScene("A", {.time = 500});
  frameAt(100);
  std::size_t lines = engine.console().all().size();
  sm.gotoScene("B");
  EXPECT_EQ(engine.console().all().size(), lines + 1);
  EXPECT_EQ(sm.currentName(), "A");
  EXPECT_EQ(sm.find("B"), nullptr);
  runTo(600);
  EXPECT_EQ(log.back(), "A.enter");
}

TEST_F(ScreensTest, GotoTheCurrentScreenIsIgnoredWithALine) {
  sm.gotoScene("A", {.time = 0});
  frameAt(0);
  std::size_t lines = engine.console().all().size();
  log.clear();
  sm.gotoScene("A");
  EXPECT_EQ(engine.console().all().size(), lines + 1);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(sm.inTransition());
}

TEST_F(ScreensTest, ReturningToAnExistingScreenDoesNotCreateItAgain) {
  sm.gotoScene("A", {.time = 0});
  frameAt(0);
  sm.gotoScene("B", {.time = 0});
  frameAt(1);
  log.clear();
  sm.gotoScene("A", {.time = 100});
  EXPECT_EQ(log, (std::vector<std::string>{"A.willEnter", "B.exit"}));
  EXPECT_TRUE(view("A").isVisible());
  EXPECT_DOUBLE_EQ(view("A").alpha(), 0);
  frameAt(101);
  EXPECT_EQ(log.back(), "A.enter");
  EXPECT_EQ(sm.previousName(), "B");
}

TEST_F(ScreensTest, NewViewsGoAboveScreensAndBelowOverlays) {
  sm.gotoScene("A", {.time = 0});
  frameAt(0);
  auto overlay = Group::create();
  overlay->name = "overlay";
  engine.stage().insert(overlay);
  sm.gotoScene("B", {.time = 0});
  frameAt(1);
  sm.gotoScene("C", {.time = 0});
  frameAt(2);
  std::vector<std::string> order;
  for (const auto& c : engine.stage().children()) order.push_back(c->name);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "overlay"}));
}

TEST_F(ScreensTest, RemoveOthersDestroysEveryScreenButTheCurrent) {
  sm.gotoScene("A", {.time = 0});
  frameAt(0);
  auto inA = RectShape::create(1, 1);
  view("A").insert(inA);
  int timerFired = 0;
  engine.timers().after(100, [&] { ++timerFired; }, sm.find("A")->view()->scope());
  sm.gotoScene("B", {.time = 0});
  frameAt(1);
  EXPECT_EQ(alive, 2);
  log.clear();
  sm.removeOthers();
  EXPECT_EQ(log, (std::vector<std::string>{"A.destroy"}));
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(sm.existing(), (std::vector<std::string>{"B"}));
  EXPECT_TRUE(inA->isRemoved());
  runTo(300);
  EXPECT_EQ(timerFired, 0);
  EXPECT_EQ(sm.currentName(), "B");
}

TEST_F(ScreensTest, ScreenOfWalksUpToAView) {
  sm.gotoScene("A", {.time = 0});
  auto g = Group::create();
  view("A").insert(g);
  auto leaf = RectShape::create(1, 1);
  g->insert(leaf);
  auto overlay = rectOnStage(0, 0, 1, 1);
  EXPECT_EQ(sm.screenOf(leaf.get()), "A");
  EXPECT_EQ(sm.screenOf(&view("A")), "A");
  EXPECT_EQ(sm.screenOf(overlay.get()), "");
  EXPECT_EQ(sm.screenOf(nullptr), "");
}

TEST_F(ScreensTest, RemovingScreensMidTransitionIsSafe) {
  sm.gotoScene("A", {.time = 0});
  frameAt(0);
  sm.gotoScene("B", {.time = 500});
  frameAt(100);
  sm.removeScene("A");  // the one fading out
  frameAt(300);
  EXPECT_DOUBLE_EQ(view("B").alpha(), 0.2);
  runTo(600);
  EXPECT_EQ(log.back(), "B.enter");

  sm.gotoScene("C", {.time = 500});
  frameAt(700);
  sm.removeScene("C");  // the one fading in
  EXPECT_FALSE(sm.inTransition());
  runTo(1500);
  EXPECT_EQ(alive, 1);
  sm.gotoScene("A", {.time = 0});  // still usable afterwards
  frameAt(1600);
  EXPECT_EQ(log.back(), "A.enter");
}

TEST_F(ScreensTest, UnknownScreenIsIgnoredWithALine) {
  sm.gotoScene("Nowhere");
  EXPECT_EQ(sm.currentName(), "");
  EXPECT_FALSE(sm.inTransition());
  EXPECT_EQ(engine.console().all().size(), 1u);
}

TEST_F(ScreensTest, TouchesAreDroppedDuringATransitionAndATouchBegunThereStaysDropped) {
  sm.gotoScene("A", {.time = 0});
  frameAt(0);
  auto r = RectShape::create(100, 100);
  view("A").insert(r);
  std::vector<Phase> seen;
  r->addTouchListener([&](TouchEvent& e) {
    seen.push_back(e.phase);
    return true;
  });
  sm.gotoScene("B", {.time = 500});
  auto onB = RectShape::create(100, 100);
  view("B").insert(onB);
  int bTouched = 0;
  onB->addTouchListener([&](TouchEvent&) { return ++bTouched, true; });
  EXPECT_FALSE(touch(Phase::Began, 0, 0));  // begun in the transition
  EXPECT_FALSE(touch(Phase::Began, 0, 0, 1));
  runTo(600);  // the transition ends; B is current, A hidden
  EXPECT_FALSE(touch(Phase::Moved, 0, 0));
  EXPECT_FALSE(touch(Phase::Ended, 0, 0));
  EXPECT_FALSE(touch(Phase::Cancelled, 0, 0, 1));
  EXPECT_EQ(bTouched, 0);
  // The next touch is a fresh one and reaches B; A, hidden, takes none.
  EXPECT_TRUE(touch(Phase::Began, 0, 0));
  touch(Phase::Ended, 0, 0);
  EXPECT_EQ(bTouched, 2);
  EXPECT_TRUE(seen.empty());
}

TEST_F(ScreensTest, ATouchBegunBeforeATransitionLosesItsPhasesDuringIt) {
  sm.gotoScene("A", {.time = 0});
  frameAt(0);
  auto r = RectShape::create(100, 100);
  view("A").insert(r);
  std::vector<Phase> seen;
  r->addTouchListener([&](TouchEvent& e) {
    seen.push_back(e.phase);
    return true;
  });
  touch(Phase::Began, 0, 0);
  sm.gotoScene("B", {.time = 500});
  touch(Phase::Moved, 0, 0);
  runTo(600);
  touch(Phase::Ended, 0, 0);  // A is hidden now: nothing takes it
  EXPECT_EQ(seen, (std::vector<Phase>{Phase::Began}));
}

namespace {

// Opens another screen as soon as it is entered, as a restart screen does.
class ForwardingScreen : public Screen {
 public:
  ForwardingScreen(std::string to, std::vector<std::string>& log) : to_(std::move(to)), log_(log) {}
  void enter(const Params&) override {
    auto& sm = Engine::current().screens();
    log_.push_back("R.enter alpha " + std::to_string(view()->alpha()) + (sm.inTransition() ? " busy" : " idle"));
    sm.gotoScene(to_, {.time = 100});
  }

 private:
  std::string to_;
  std::vector<std::string>& log_;
};

}  // namespace

TEST_F(ScreensTest, EnterRunsWithTheTransitionOverSoItMayOpenTheNextScreen) {
  sm.registerScreen("R", [this] { return std::make_unique<ForwardingScreen>("A", log); });
  sm.gotoScene("R", {.time = 200});
  frameAt(200);
  EXPECT_EQ(log, (std::vector<std::string>{"R.enter alpha 1.000000 idle", "A.create", "A.willEnter"}));
  EXPECT_EQ(sm.currentName(), "A");
  EXPECT_EQ(sm.previousName(), "R");
  frameAt(300);
  EXPECT_EQ(log.back(), "A.enter");
  EXPECT_FALSE(view("R").isVisible());
}
