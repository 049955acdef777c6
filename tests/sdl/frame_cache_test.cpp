// A frame that would draw exactly what the last one drew is shown from the kept copy; any
// change to what is drawn, to the output or to the textures it names draws it anew.
#include <gtest/gtest.h>

#include <functional>

#include <SDL.h>

#include "engine_sdl/draw_list.h"
#include "engine_sdl/frame_cache.h"
#include "engine_sdl/shapes.h"
#include "sdl_test_support.h"

using eng::sdl::DrawList;
using eng::sdl::FrameCache;

namespace {

const SDL_Color kRed{255, 0, 0, 255};
const SDL_Color kBlue{0, 0, 255, 255};

// An opaque rectangle as two triangles.
DrawList box(float x, float y, float w, float h, SDL_Color c) {
  DrawList list;
  eng::sdl::fillConvex(list, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, c);
  return list;
}

class Cache : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(output.ok()) << SDL_GetError();
    renderer = output.renderer;
    cache = std::make_unique<FrameCache>(renderer);
    key = {64, 48, kBlue, 0};
  }
  void TearDown() override { cache.reset(); }
  // Shows a copy of `list` and finishes the frame; true when it was drawn anew.
  bool show(const DrawList& list) {
    DrawList copy = list;
    bool drawn = cache->show(copy, key, nullptr);
    SDL_RenderPresent(renderer);
    return drawn;
  }
  SDL_Color at(int x, int y) const { return output.at(x, y); }
  static bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
  // What the output would hold if nothing were shown: garbage the next frame must cover.
  void scribble() { SDL_FillRect(output.surface, nullptr, SDL_MapRGB(output.surface->format, 0, 255, 0)); }

  sdltest::SurfaceRenderer output{64, 48};
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<FrameCache> cache;
  FrameCache::Key key;
};

TEST_F(Cache, AStillFrameIsShownFromTheKeptCopyWithTheSamePixels) {
  const DrawList left = box(0, 0, 32, 48, kRed);
  EXPECT_TRUE(show(left));
  EXPECT_TRUE(same(at(10, 10), kRed));
  EXPECT_TRUE(same(at(50, 10), kBlue));

  scribble();
  EXPECT_FALSE(show(left));
  EXPECT_EQ(cache->drawn(), 1u);
  EXPECT_EQ(cache->reused(), 1u);
  EXPECT_TRUE(same(at(10, 10), kRed)) << "the kept copy covers the whole output";
  EXPECT_TRUE(same(at(50, 10), kBlue));
}

TEST_F(Cache, AnyChangeDrawsTheFrameAnew) {
  const DrawList left = box(0, 0, 32, 48, kRed);
  const SDL_Color kDark{200, 0, 0, 255}, kBlack{0, 0, 0, 255};
  struct Case {
    const char* what;
    DrawList list;
    std::function<void(FrameCache::Key&)> change;
    SDL_Color at10, at50;  // the output after the frame, left and right
  };
  DrawList more = left;
  eng::sdl::fillConvex(more, {{40, 0}, {48, 0}, {48, 8}}, kRed);
  const Case cases[] = {
      {"a moved shape", box(32, 0, 32, 48, kRed), {}, kBlue, kRed},
      {"a shape a fraction of a pixel off", box(0.25f, 0, 32, 48, kRed), {}, kRed, kBlue},
      {"another colour", box(0, 0, 32, 48, kDark), {}, kDark, kBlue},
      {"one shape more", more, {}, kRed, kBlue},
      {"a texture freed since", left, [](FrameCache::Key& k) { ++k.texturesFreed; }, kRed, kBlue},
      {"another background", left, [&](FrameCache::Key& k) { k.clear = kBlack; }, kRed, kBlack},
      {"another output size", left, [](FrameCache::Key& k) { k.w = 60; }, kRed, kBlue},
      {"nothing to draw", DrawList{}, {}, kBlue, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    key = {64, 48, kBlue, 0};
    show(left);
    const auto before = cache->drawn();
    if (c.change) c.change(key);
    scribble();
    EXPECT_TRUE(show(c.list));
    EXPECT_EQ(cache->drawn(), before + 1);
    EXPECT_TRUE(same(at(10, 10), c.at10));
    EXPECT_TRUE(same(at(50, 10), c.at50));
  }
}

TEST_F(Cache, AfterTheTargetsAreLostTheNextFrameIsDrawn) {
  const DrawList left = box(0, 0, 32, 48, kRed);
  show(left);
  cache->invalidate();
  scribble();
  EXPECT_TRUE(show(left));
  EXPECT_TRUE(same(at(10, 10), kRed));
}

// Through the backend: only a frame whose stage changed is drawn again.
TEST(BackendFrames, OnlyAChangedStageIsDrawnAgain) {
  sdltest::FixtureAssets assets;
  assets.addPng("img2/Cache/a.png", 40, 40, {200, 80, 40, 255});
  sdltest::Headless h(480, 320, assets.dir());
  ASSERT_TRUE(h.backend->ok()) << h.backend->error();
  auto img = eng::Image::create("img2/Cache/a.png", 40, 40);
  img->moveTo(100, 100);
  h.engine.stage().insert(img);
  eng::TextOptions o;
  o.text = "Pyruvate";
  auto label = eng::Text::create(o);
  label->moveTo(240, 40);
  h.engine.stage().insert(label);
  h.engine.frame(0);

  h.backend->draw();
  const auto first = h.backend->framesDrawn();
  h.backend->draw();
  EXPECT_EQ(h.backend->framesDrawn(), first) << "nothing changed";

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"the picture moved", [&] { img->moveTo(101, 100); }},
      {"the picture faded", [&] { img->setAlpha(0.5); }},
      {"the text changed in place", [&] { label->setText("Acetyl CoA"); }},
      {"the text hidden", [&] { label->setVisible(false); }},
      {"the window resized", [&] { h.backend->resize(640, 480); }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const auto before = h.backend->framesDrawn();
    s.change();
    h.backend->draw();
    EXPECT_EQ(h.backend->framesDrawn(), before + 1);
    h.backend->draw();
    EXPECT_EQ(h.backend->framesDrawn(), before + 1) << "and then it stands still";
  }
}

}  // namespace
