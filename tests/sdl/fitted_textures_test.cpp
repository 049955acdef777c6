// The software renderer's cache of textures pre-scaled or pre-turned to their drawn size.
#include <gtest/gtest.h>

#include <cmath>

#include <SDL.h>

#include "engine_sdl/fitted_textures.h"
#include "sdl_test_support.h"

using eng::sdl::FittedTextures;

namespace {

const SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const SDL_Color kWhite{255, 255, 255, 255};

class Fitted : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(target.ok()) << SDL_GetError();
    renderer = target.renderer;
  }
  void TearDown() override {
    for (SDL_Texture* t : made) SDL_DestroyTexture(t);
  }
  SDL_Texture* texture(int w = 32, int h = 32) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    made.push_back(t);
    return t;
  }
  // An upright square of side `size` at (x, y), or turned by `degrees` about its centre.
  static void square(double x, double y, double size, double degrees, SDL_FPoint out[4]) {
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a), h = size / 2;
    const double px[4] = {-h, h, h, -h}, py[4] = {-h, -h, h, h};
    for (int i = 0; i < 4; ++i) {
      out[i] = {static_cast<float>(x + h + px[i] * c - py[i] * s), static_cast<float>(y + h + px[i] * s + py[i] * c)};
    }
  }
  // Draws a quad twice, as two frames would: the copy is made on the second sight.
  static bool drawTwice(FittedTextures& f, SDL_Texture* t, double x, double y, double size, double degrees = 0) {
    SDL_FPoint c[4];
    square(x, y, size, degrees, c);
    f.draw(t, c, kUv, kWhite);
    return f.draw(t, c, kUv, kWhite);
  }

  sdltest::SurfaceRenderer target{256, 256};
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Texture*> made;
};

TEST_F(Fitted, OnForTheSoftwareRenderer) {
  FittedTextures f(renderer);
  EXPECT_TRUE(f.enabled());
  FittedTextures none(nullptr);
  EXPECT_FALSE(none.enabled());
  SDL_FPoint c[4];
  square(0, 0, 20, 0, c);
  EXPECT_FALSE(none.draw(texture(), c, kUv, kWhite));
}

TEST_F(Fitted, OneToOneNeedsNoCopy) {
  FittedTextures f(renderer);
  SDL_Texture* t = texture();
  EXPECT_TRUE(drawTwice(f, t, 10, 10, 32));
  EXPECT_EQ(f.size(), 0u);
  // Faded or tinted, a copy with the colour baked in skips SDL's modulating blitter.
  SDL_FPoint c[4];
  square(10, 10, 32, 0, c);
  const SDL_Color faded{255, 255, 255, 153};
  f.draw(t, c, kUv, faded);
  EXPECT_TRUE(f.draw(t, c, kUv, faded));
  EXPECT_EQ(f.size(), 1u);
  const SDL_Color tinted{200, 40, 40, 255};
  f.draw(t, c, kUv, tinted);
  EXPECT_TRUE(f.draw(t, c, kUv, tinted));
  EXPECT_EQ(f.size(), 2u);
}

TEST_F(Fitted, ScaledCopyIsMadeOnceAndANewSizeGetsItsOwn) {
  FittedTextures f(renderer);
  SDL_Texture* t = texture();
  SDL_FPoint c[4];
  square(10, 10, 20, 0, c);
  f.draw(t, c, kUv, kWhite);
  EXPECT_EQ(f.size(), 0u);  // a shape seen once may be changing every frame
  EXPECT_TRUE(f.draw(t, c, kUv, kWhite));
  EXPECT_EQ(f.size(), 1u);
  EXPECT_EQ(f.pixels(), 400u);
  EXPECT_TRUE(drawTwice(f, t, 100, 50, 20));  // moved: same copy
  EXPECT_EQ(f.size(), 1u);
  EXPECT_TRUE(drawTwice(f, t, 10, 10, 26));
  EXPECT_EQ(f.size(), 2u);
  EXPECT_EQ(f.countFor(t), 2u);
}

TEST_F(Fitted, TurnedCopyPerAngle) {
  FittedTextures f(renderer);
  SDL_Texture* t = texture();
  EXPECT_TRUE(drawTwice(f, t, 40, 40, 30, 30));
  EXPECT_EQ(f.size(), 1u);
  EXPECT_TRUE(drawTwice(f, t, 120, 90, 30, 30));  // moved, same angle
  EXPECT_EQ(f.size(), 1u);
  EXPECT_TRUE(drawTwice(f, t, 40, 40, 30, 75));
  EXPECT_EQ(f.size(), 2u);
  EXPECT_TRUE(drawTwice(f, t, 40, 40, 32, 90));  // a quarter turn at its own size
  EXPECT_EQ(f.size(), 3u);
  // The turned copy covers the turned square's bounding box.
  EXPECT_GE(f.pixels(), 400u + static_cast<std::size_t>(30 * 30 * 1.7));
}

TEST_F(Fitted, CopiesGoWithTheirSourceTexture) {
  FittedTextures f(renderer);
  SDL_Texture* a = texture();
  SDL_Texture* b = texture(16, 16);
  drawTwice(f, a, 0, 0, 20);
  drawTwice(f, a, 0, 0, 20, 45);
  drawTwice(f, b, 0, 0, 40);
  ASSERT_EQ(f.size(), 3u);
  f.forget(a);
  EXPECT_EQ(f.countFor(a), 0u);
  EXPECT_EQ(f.countFor(b), 1u);
  EXPECT_EQ(f.size(), 1u);
  EXPECT_EQ(f.pixels(), 1600u);
  // Seen before it was forgotten still counts as a first sight afterwards.
  SDL_FPoint c[4];
  square(0, 0, 20, 0, c);
  f.draw(a, c, kUv, kWhite);
  EXPECT_EQ(f.countFor(a), 0u);
}

TEST_F(Fitted, BoundedByCountAndPixels) {
  FittedTextures byCount(renderer, {3, 1u << 20});
  SDL_Texture* t = texture();
  for (int size = 10; size < 30; ++size) {
    drawTwice(byCount, t, 5, 5, size);
    EXPECT_LE(byCount.size(), 3u);
  }
  EXPECT_EQ(byCount.size(), 3u);
  // The most recently used stay.
  SDL_FPoint c[4];
  square(5, 5, 29, 0, c);
  EXPECT_TRUE(byCount.draw(t, c, kUv, kWhite));
  EXPECT_EQ(byCount.size(), 3u);

  FittedTextures byPixels(renderer, {100, 4000});
  for (int size = 10; size < 30; ++size) {
    drawTwice(byPixels, t, 5, 5, size);
    EXPECT_LE(byPixels.pixels(), 4000u);
  }
  EXPECT_GE(byPixels.size(), 1u);
  // Too big for a quarter of the budget: drawn the usual way, nothing kept.
  FittedTextures small(renderer, {100, 1000});
  EXPECT_FALSE(drawTwice(small, t, 0, 0, 40));
  EXPECT_EQ(small.size(), 0u);
}

TEST_F(Fitted, CopiesInUseStayWhenAStageOutgrowsTheBudget) {
  // Room for three copies; each frame draws five shapes. Once frames are counted, the first
  // three keep their copies frame after frame and the other two are drawn directly: no
  // copy is rebuilt, however long the stage stays on screen.
  FittedTextures f(renderer, {3, 1u << 20});
  SDL_Texture* t = texture();
  std::vector<int> kept;
  for (int frame = 0; frame < 6; ++frame) {
    f.nextFrame();
    kept.clear();
    for (int size = 10; size < 15; ++size) {
      SDL_FPoint c[4];
      square(5, 5, size, 0, c);
      if (f.draw(t, c, kUv, kWhite)) kept.push_back(size);
    }
    EXPECT_LE(f.size(), 3u);
  }
  EXPECT_EQ(kept, (std::vector<int>{10, 11, 12}));
  // Shapes no longer drawn make way for new ones after a frame.
  for (int frame = 0; frame < 3; ++frame) {
    f.nextFrame();
    SDL_FPoint c[4];
    square(5, 5, 40, 0, c);
    f.draw(t, c, kUv, kWhite);
  }
  SDL_FPoint c[4];
  square(5, 5, 40, 0, c);
  EXPECT_TRUE(f.draw(t, c, kUv, kWhite));
}

TEST_F(Fitted, BudgetFollowsTheOutputSize) {
  // A full-window copy at 1920 x 1280 does not fit the default budget; sized for that
  // output it does.
  FittedTextures f(renderer);
  SDL_Texture* t = texture(480, 320);
  SDL_FPoint c[4] = {{0, 0}, {1920, 0}, {1920, 1280}, {0, 1280}};
  f.draw(t, c, kUv, kWhite);
  EXPECT_FALSE(f.draw(t, c, kUv, kWhite));
  f.fitOutput(1920, 1280);
  f.draw(t, c, kUv, kWhite);
  EXPECT_TRUE(f.draw(t, c, kUv, kWhite));
  EXPECT_EQ(f.pixels(), 1920u * 1280u);
}

}  // namespace
