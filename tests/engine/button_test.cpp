#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace eng;

class ButtonTest : public EngineTest {
 protected:
  void SetUp() override {
    below = rectOnStage(100, 100, 200, 200);
    below->addTouchListener([this](TouchEvent&) {
      ++belowTouched;
      return false;
    });
    button = PushButton::create({.normal = "img2/GUI/n.png",
                                 .pressed = "img2/GUI/p.png",
                                 .width = 40,
                                 .height = 40,
                                 .onPress = [this](TouchEvent&) { log.push_back("press"); },
                                 .onRelease = [this](TouchEvent&) { log.push_back("release"); }});
    button->moveTo(100, 100);
    engine.stage().insert(button);
  }
  std::shared_ptr<RectShape> below;
  std::shared_ptr<PushButton> button;
  std::vector<std::string> log;
  int belowTouched = 0;
};

TEST_F(ButtonTest, PressSlideOutSlideBackAndRelease) {
  EXPECT_TRUE(touch(Phase::Began, 100, 100));
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(button->currentPath(), "img2/GUI/p.png");
  EXPECT_EQ(engine.touch().focus(0), button);
  EXPECT_TRUE(touch(Phase::Moved, 200, 200));  // outside: the focus still brings it here
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(shownPath(*button), "img2/GUI/n.png");
  EXPECT_TRUE(touch(Phase::Moved, 110, 110));
  EXPECT_TRUE(button->isPressed());
  EXPECT_TRUE(touch(Phase::Ended, 110, 110));
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(engine.touch().focus(0), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
  EXPECT_EQ(belowTouched, 0);  // it handles every phase
}

TEST_F(ButtonTest, ReleaseOutsideDoesNotAct) {
  touch(Phase::Began, 100, 100);
  touch(Phase::Moved, 250, 250);
  touch(Phase::Ended, 250, 250);
  EXPECT_EQ(log, (std::vector<std::string>{"press"}));
  EXPECT_EQ(engine.touch().focus(0), nullptr);
  EXPECT_EQ(belowTouched, 0);
}

TEST_F(ButtonTest, CancelShowsNormalAndDoesNothingElse) {
  touch(Phase::Began, 100, 100);
  EXPECT_TRUE(touch(Phase::Cancelled, 100, 100));
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(button->currentPath(), "img2/GUI/n.png");
  EXPECT_EQ(engine.touch().focus(0), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"press"}));
}

TEST_F(ButtonTest, ATouchBegunElsewhereDoesNotFireIt) {
  touch(Phase::Began, 180, 180);  // on the object beneath, outside the button
  touch(Phase::Moved, 100, 100);
  touch(Phase::Ended, 100, 100);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(belowTouched, 1);  // only the press reached it; the button swallowed the rest
}

TEST_F(ButtonTest, ReleaseHandlerMayRemoveTheButton) {
  button->removeSelf();
  button = PushButton::create({.normal = "n", .pressed = "p", .width = 40, .height = 40,
                               .onRelease = [this](TouchEvent& e) {
                                 log.push_back("release");
                                 e.target->removeSelf();
                               }});
  button->moveTo(100, 100);
  engine.stage().insert(button);
  std::weak_ptr<PushButton> weak = button;
  button.reset();
  touch(Phase::Began, 100, 100);
  touch(Phase::Ended, 100, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"release"}));
  EXPECT_TRUE(weak.expired());
  touch(Phase::Began, 100, 100);
  EXPECT_EQ(belowTouched, 1);
}
