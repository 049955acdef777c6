// The instruction overlay swallows every touch on the visible screen until it is closed.
#include "app_fixture.h"
#include "classes/interface/InfoWindow.h"

namespace apptest {
namespace {

using mirelune::InfoWindow;

class InfoWindowTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    setWindow(1280, 640);  // 640 x 320 points visible, wider than the picture
    start();
    runTo(400);
    const eng::Viewport& v = engine->viewport();
    beneath = eng::RectShape::create(v.right - v.left, v.bottom - v.top);
    beneath->moveTo((v.left + v.right) / 2, (v.top + v.bottom) / 2);
    beneath->setAlpha(0.01);
    beneath->addTouchListener([this](eng::TouchEvent&) {
      ++touchesBeneath;
      return true;
    });
    engine->stage().insert(beneath);
  }
  std::shared_ptr<eng::RectShape> beneath;
  int touchesBeneath = 0;
};

TEST_F(InfoWindowTest, SwallowsTouchesAnywhereOnTheVisibleScreen) {
  const eng::Viewport& v = engine->viewport();
  ASSERT_NEAR(v.left, -80, 1e-9);
  ASSERT_NEAR(v.right, 560, 1e-9);
  auto window = InfoWindow::create();
  EXPECT_EQ(window->parent(), &engine->stage());
  const eng::Point points[] = {{v.left + 1, v.top + 1}, {v.right - 1, v.bottom - 1},
                               {-70, 160},             {550, 10},
                               {240, 160},             {28, 24}};
  for (const eng::Point& p : points) {
    down(p.x, p.y);
    move(p.x + 3, p.y);
    up(p.x + 3, p.y);
  }
  EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(InfoWindowTest, BackButtonClosesOnlyWhenReleasedOverIt) {
  auto window = InfoWindow::create();
  auto back = find("backButton");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x(), 430);
  EXPECT_EQ(back->y(), 250);
  const int clicks = audio.clicks;
  down(430, 250);
  EXPECT_EQ(audio.clicks, clicks + 1);
  move(240, 160);
  up(240, 160);
  EXPECT_FALSE(window->isRemoved());
  EXPECT_FALSE(logged("back button"));

  down(430, 250);
  up(430, 250);
  EXPECT_TRUE(window->isRemoved());
  EXPECT_EQ(countLogged("back button"), 1);
  EXPECT_EQ(touchesBeneath, 0);
  tap(-70, 160);
  EXPECT_EQ(touchesBeneath, 2);  // the screen beneath takes touches again at once
}

TEST_F(InfoWindowTest, EachWindowClosesByItsOwnBackButton) {
  auto first = InfoWindow::create();
  auto second = InfoWindow::create();
  tap(430, 250);
  EXPECT_TRUE(second->isRemoved());
  EXPECT_FALSE(first->isRemoved());
  tap(240, 160);
  EXPECT_EQ(touchesBeneath, 0);
  tap(430, 250);
  EXPECT_TRUE(first->isRemoved());
}

TEST_F(InfoWindowTest, StaysAboveAScreenOpenedAfterIt) {
  auto window = InfoWindow::create();
  engine->screens().gotoScene("scene03MenuScreen", {400, {{"dataKindOfTopic", 1.0}}});
  advance(400);
  ASSERT_EQ(current(), "scene03MenuScreen");
  auto& stage = engine->stage();
  EXPECT_GT(stage.indexOf(window.get()), stage.indexOf(engine->screens().current()->view().get()));
}

}  // namespace
}  // namespace apptest
