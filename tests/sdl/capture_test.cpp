// One object rendered alone to a PNG with a transparent background, and the whole frame.
#include <gtest/gtest.h>

#include "sdl_test_support.h"

using namespace sdltest;

namespace {

TEST(ObjectCapture, ObjectAloneOnTransparentBackgroundEvenOffScreen) {
  Headless h(960, 640);
  ASSERT_TRUE(h.backend->ok()) << h.backend->error();
  ASSERT_NE(h.engine.services().capture, nullptr);
  h.engine.setBackground(eng::Color{0, 1, 0, 1});
  auto cover = eng::RectShape::create(480, 320);  // drawn on the stage, never in the capture
  cover->moveTo(240, 160);
  h.engine.stage().insert(cover);
  auto group = eng::Group::create();
  group->moveTo(-30, 100);  // mostly left of the visible screen
  auto disc = eng::Circle::create(20);
  disc->fill = eng::Color{1, 0, 0, 1};
  group->insert(disc);
  h.engine.stage().insert(group);

  TempDir out;
  const std::string file = out.str() + "disc.png";
  ASSERT_TRUE(h.engine.services().capture->capture(*group, file, 1));
  Picture p(file);
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.width(), 40);
  EXPECT_EQ(p.height(), 40);
  EXPECT_EQ(p.at(0, 0).a, 0);
  EXPECT_EQ(p.at(39, 39).a, 0);
  SDL_Color mid = p.at(20, 20);
  EXPECT_EQ(mid.a, 255);
  EXPECT_GT(mid.r, 200);
  EXPECT_LT(mid.g, 50);
}

TEST(ObjectCapture, OwnSizeImageIsCapturedAtItsPlainPixelSize) {
  // The window's content scale is 2, the capture still has the plain file's pixels.
  Headless h(960, 640, MIRELUNE_FIXTURES_OUT);
  ASSERT_TRUE(h.backend->ok()) << h.backend->error();
  auto img = eng::Image::createOwnSize("img2/Shared cases/H+ active site.png");
  ASSERT_EQ(img->width(), 30);
  h.engine.stage().insert(img);
  img->toBack();

  TempDir out;
  ASSERT_TRUE(h.engine.services().capture->capture(*img, out.str() + "Icon.png", 1));
  Picture p(out.str() + "Icon.png");
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.width(), 30);
  EXPECT_EQ(p.height(), 20);
  EXPECT_EQ(p.at(0, 0).a, 0);  // the picture's rounded corner
  EXPECT_EQ(p.at(15, 10).a, 255);

  ASSERT_TRUE(h.engine.services().capture->capture(*img, out.str() + "Icon@2.png", 2));
  Picture twice(out.str() + "Icon@2.png");
  EXPECT_EQ(twice.width(), 60);
  EXPECT_EQ(twice.height(), 40);
}

TEST(ObjectCapture, EmptyObjectWritesNothing) {
  Headless h(480, 320);
  auto empty = eng::Group::create();
  h.engine.stage().insert(empty);
  TempDir out;
  EXPECT_FALSE(h.engine.services().capture->capture(*empty, out.str() + "none.png", 1));
  EXPECT_FALSE(fs::exists(out.path() / "none.png"));
}

TEST(SaveFrame, WholeWindowWithBackgroundInTheMargins) {
  Headless h(1280, 720);
  ASSERT_TRUE(h.backend->ok());
  h.engine.setBackground(eng::Color::rgb255(0, 0, 51));
  auto content = eng::RectShape::create(480, 320);
  content->moveTo(240, 160);
  content->fill = eng::Color{1, 1, 1, 1};
  h.engine.stage().insert(content);
  auto margin = eng::RectShape::create(20, 20);  // left of the content area: only the letterbox shows it
  margin->moveTo(-30, 160);
  margin->fill = eng::Color{1, 0, 0, 1};
  h.engine.stage().insert(margin);

  TempDir out;
  ASSERT_TRUE(h.backend->saveFrame(out.str() + "frame.png"));
  Picture p(out.str() + "frame.png");
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.width(), 1280);
  EXPECT_EQ(p.height(), 720);
  SDL_Color corner = p.at(5, 5);
  EXPECT_EQ(corner.b, 51);
  EXPECT_EQ(corner.a, 255);
  SDL_Color centre = p.at(640, 360);
  EXPECT_EQ(centre.r, 255);
  EXPECT_EQ(centre.g, 255);
  // Content x = -30 is window x = 100 - 30 * 2.25.
  SDL_Color red = p.at(static_cast<int>(100 - 30 * 2.25), 360);
  EXPECT_EQ(red.r, 255);
  EXPECT_EQ(red.g, 0);
}

}  // namespace
