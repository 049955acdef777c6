// Nothing outlives its owner: late touches, timers and tweens never reach a destroyed object.
#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace eng;

namespace {

// A screen with one button that opens the next screen; the next screen discards the others
// when it is entered, as the app's screens do.
class ButtonScreen : public Screen {
 public:
  ButtonScreen(std::string next, std::vector<std::string>& log) : next_(std::move(next)), log_(log) {}
  void create(const Params&) override {
    button = PushButton::create({.normal = "n", .pressed = "p", .width = 60, .height = 60,
                                 .onPress = [this](TouchEvent&) {
                                   log_.push_back(screenName() + " press");
                                   Engine::current().screens().gotoScene(next_, {.time = 100});
                                 },
                                 .onRelease = [this](TouchEvent&) { log_.push_back(screenName() + " release"); }});
    button->moveTo(100, 100);
    view()->insert(button);
    view()->addEventListener("UNLOCKNEXT", [this](Event&) {
      log_.push_back(screenName() + " event");
      return false;
    });
    // Late work bound to the view: must die with it.
    Engine::current().timers().after(1000, [this] { log_.push_back(screenName() + " late timer"); }, view()->scope());
    Engine::current().tweens().to(button, {.delay = 1000, .time = 10, .x = 0, .onComplete = [this] {
                                             log_.push_back(screenName() + " late tween");
                                           }});
  }
  void enter(const Params&) override { Engine::current().screens().removeOthers(); }
  void destroy() override { log_.push_back(screenName() + " destroy"); }

  std::shared_ptr<PushButton> button;

 private:
  std::string next_;
  std::vector<std::string>& log_;
};

}  // namespace

class LifetimeTest : public EngineTest {
 protected:
  LifetimeTest() {
    engine.screens().registerScreen("A", [this] { return std::make_unique<ButtonScreen>("B", log); });
    engine.screens().registerScreen("B", [this] { return std::make_unique<ButtonScreen>("A", log); });
  }
  std::vector<std::string> log;
};

TEST_F(LifetimeTest, PressScreenChangeAndReleaseReachNoDestroyedObject) {
  engine.screens().gotoScene("A", {.time = 0});
  frameAt(0);
  std::weak_ptr<PushButton> aButton = static_cast<ButtonScreen*>(engine.screens().find("A"))->button;
  std::weak_ptr<Group> aView = engine.screens().find("A")->view();

  touch(Phase::Began, 100, 100);  // opens B while the finger is down
  runTo(200);                     // B entered: A destroyed, its Screen object deleted
  EXPECT_EQ(engine.screens().find("A"), nullptr);
  EXPECT_TRUE(aButton.expired());
  EXPECT_TRUE(aView.expired());
  EXPECT_EQ(engine.touch().focus(0), nullptr);

  touch(Phase::Moved, 100, 100);
  touch(Phase::Ended, 100, 100);  // over B's button, which never saw the press
  Event e{"UNLOCKNEXT"};
  engine.screens().find("B")->view()->dispatchEvent(e);
  runTo(3000);
  EXPECT_EQ(log, (std::vector<std::string>{"A press", "A destroy", "B event", "B late timer", "B late tween"}));
}

TEST_F(LifetimeTest, RemovingAnObjectStopsItsTweensAndScopedTimers) {
  auto g = Group::create();
  engine.stage().insert(g);
  auto leaf = RectShape::create(1, 1);
  g->insert(leaf);
  int calls = 0;
  engine.tweens().to(leaf, {.time = 500, .x = 100, .onComplete = [&] { ++calls; }});
  engine.tweens().to(leaf, {.delay = 800, .time = 0, .y = 1, .onComplete = [&] { ++calls; }});
  engine.timers().after(300, [&] { ++calls; }, leaf->scope());
  engine.timers().after(50, [&](TimerEvent&) { ++calls; }, 0, g->scope());
  frameAt(100);
  EXPECT_EQ(calls, 1);
  g->removeSelf();
  EXPECT_EQ(engine.tweens().size(), 0u);
  EXPECT_EQ(engine.timers().size(), 0u);
  runTo(2000);
  EXPECT_EQ(calls, 1);
  EXPECT_DOUBLE_EQ(leaf->x(), 20);
}

TEST_F(LifetimeTest, ObjectsRemovedInsideCallbacksAreSafe) {
  auto g = Group::create();
  engine.stage().insert(g);
  std::vector<std::shared_ptr<RectShape>> leaves;
  for (int i = 0; i < 5; ++i) {
    auto r = RectShape::create(10, 10);
    g->insert(r);
    engine.tweens().to(r, {.time = 100, .x = 1, .onComplete = [gw = std::weak_ptr<Group>(g)] {
                             if (auto gg = gw.lock()) gg->removeSelf();
                           }});
  }
  g.reset();  // the stage owns it now
  runTo(200);
  EXPECT_EQ(engine.stage().numChildren(), 0);
  EXPECT_EQ(engine.tweens().size(), 0u);
}
