// Fonts: metrics at the nominal size, glyphs drawn crisp at the window's scale, the texture
// cache, and the glyph check the app's texts go through.
#include <gtest/gtest.h>

#include "engine_sdl/fonts.h"
#include "engine_sdl/text_textures.h"
#include "sdl_test_support.h"

using namespace sdltest;

namespace {

// Pixels in a box that differ clearly from the background colour.
int inkIn(const Picture& p, int x0, int y0, int x1, int y1, SDL_Color bg) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      SDL_Color c = p.at(x, y);
      if (std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) > 60) ++n;
    }
  }
  return n;
}

TEST(FontNames, AppFontNamesMapToTheShippedFiles) {
  EXPECT_EQ(eng::sdl::fontFileFor("Roboto-Bold"), "Roboto-Bold.ttf");
  EXPECT_EQ(eng::sdl::fontFileFor("systemBold"), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(eng::sdl::fontFileFor("native.systemBoldFont"), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(eng::sdl::fontFileFor("DejaVuSans-Bold"), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(eng::sdl::fontFileFor("systemFont"), "DejaVuSans.ttf");
  EXPECT_EQ(eng::sdl::fontFileFor("DejaVuSans"), "DejaVuSans.ttf");
}

TEST(TextMetrics, NominalSizeMetricsDoNotDependOnTheWindow) {
  std::vector<std::string> small, large;
  double w12 = 0, w24 = 0, lh = 0;
  for (auto [w, h, lines] : {std::tuple{480, 320, &small}, std::tuple{1920, 1280, &large}}) {
    Headless rig(w, h);
    ASSERT_TRUE(rig.backend->ok());
    const eng::TextMetrics& m = *rig.engine.services().metrics;
    w12 = m.measure("Roboto-Bold", 12, "Glucose enters the cell");
    w24 = m.measure("Roboto-Bold", 24, "Glucose enters the cell");
    lh = m.lineHeight("Roboto-Bold", 12);
    eng::TextOptions o;
    o.text = "Pyruvate is carried into the mitochondrion, where it loses one carbon as CO2.";
    o.width = 150;
    *lines = eng::Text::create(o)->lines();
  }
  EXPECT_EQ(small, large);
  EXPECT_GT(small.size(), 1u);
  EXPECT_NEAR(w24, 2 * w12, 0.02 * w24);
  EXPECT_GT(w12, 100);  // about half an em per letter for 23 letters at 12 points
  EXPECT_LT(w12, 160);
  EXPECT_GT(lh, 12);
  EXPECT_LT(lh, 18);
}

TEST(TextDrawing, TextLeavesInkInItsBoxAndNoneElsewhere) {
  Headless h(960, 640);
  ASSERT_TRUE(h.backend->ok());
  const SDL_Color bg{0, 0, 51, 255};
  h.engine.setBackground(eng::Color::rgb255(bg.r, bg.g, bg.b));
  eng::TextOptions o;
  o.text = "ATP";
  o.size = 20;
  auto t = eng::Text::create(o);
  t->moveTo(120, 80);
  h.engine.stage().insert(t);
  TempDir out;
  ASSERT_TRUE(h.backend->saveFrame(out.str() + "text.png"));
  Picture p(out.str() + "text.png");
  ASSERT_TRUE(p.ok());
  // Content (120, 80) is window pixel (240, 160); the box is about 40 x 24 points.
  int inside = inkIn(p, 240 - 60, 160 - 30, 240 + 60, 160 + 30, bg);
  EXPECT_GT(inside, 300);
  EXPECT_EQ(inkIn(p, 500, 300, 700, 500, bg), 0);
}

TEST(TextDrawing, AlignmentPlacesLinesInTheirBox) {
  Headless h(480, 320);
  const SDL_Color bg{0, 0, 0, 255};
  h.engine.setBackground(eng::Color{0, 0, 0, 1});
  struct Case {
    eng::TextAlign align;
    bool inkLeft, inkRight;
  };
  for (Case c : {Case{eng::TextAlign::Left, true, false}, Case{eng::TextAlign::Right, false, true}}) {
    eng::TextOptions o;
    o.text = "Na+";
    o.size = 16;
    o.width = 400;
    o.align = c.align;
    auto t = eng::Text::create(o);
    t->moveTo(240, 160);
    h.engine.stage().insert(t);
    TempDir out;
    ASSERT_TRUE(h.backend->saveFrame(out.str() + "a.png"));
    Picture p(out.str() + "a.png");
    EXPECT_EQ(inkIn(p, 40, 140, 120, 180, bg) > 0, c.inkLeft);
    EXPECT_EQ(inkIn(p, 360, 140, 440, 180, bg) > 0, c.inkRight);
    t->removeSelf();
  }
}

TEST(TextDrawing, EmbossedTextAddsDarkerAndLighterEdges) {
  Headless h(480, 320);
  h.engine.setBackground(eng::Color{0.5, 0.5, 0.5, 1});
  eng::TextOptions o;
  o.text = "NADH";
  o.size = 24;
  o.embossed = true;
  o.color = eng::Color{0.5, 0.5, 0.5, 1};  // the text itself blends into the background
  auto t = eng::Text::create(o);
  t->moveTo(240, 160);
  h.engine.stage().insert(t);
  TempDir out;
  ASSERT_TRUE(h.backend->saveFrame(out.str() + "e.png"));
  Picture p(out.str() + "e.png");
  int darker = 0, lighter = 0;
  for (int y = 130; y < 190; ++y) {
    for (int x = 160; x < 320; ++x) {
      int v = p.at(x, y).r;
      darker += v < 90;
      lighter += v > 170;
    }
  }
  EXPECT_GT(darker, 20);
  EXPECT_GT(lighter, 20);
}

// The glyph cache on its own, with a software renderer on a surface.
class TextCache : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(target.ok());
    renderer = target.renderer;
  }
  void TearDown() override { cache.reset(); }
  std::shared_ptr<eng::Text> text(const std::string& s) {
    eng::TextOptions o;
    o.text = s;
    auto t = eng::Text::create(o);
    engine.stage().insert(t);
    return t;
  }
  eng::Engine engine;
  sdltest::SurfaceRenderer target{64, 64};
  SDL_Renderer* renderer = nullptr;
  eng::sdl::Fonts fonts{std::string(MIRELUNE_ASSETS_DIR) + "fonts/", nullptr};
  std::unique_ptr<eng::sdl::TextTextures> cache;
};

TEST_F(TextCache, TexturesFollowTheStringAndGoWithTheirObject) {
  cache = std::make_unique<eng::sdl::TextTextures>(renderer, fonts);
  auto removed = text("FADH2");
  auto dropped = text("GTP");
  auto kept = text("CoA");
  for (auto& t : {removed, dropped, kept}) EXPECT_NE(cache->get(*t, 2).lines.at(0).texture, nullptr);
  EXPECT_EQ(cache->size(), 3u);

  const int wideBefore = cache->get(*kept, 2).lines[0].w;
  kept->setText("Acetyl CoA");
  EXPECT_GT(cache->get(*kept, 2).lines[0].w, wideBefore);
  EXPECT_EQ(cache->size(), 3u);

  removed->removeSelf();  // still referenced here, but removed
  dropped->removeSelf();
  dropped.reset();  // and gone altogether
  cache->purge();
  EXPECT_EQ(cache->size(), 1u);
}

TEST(MissingGlyphs, RobotoBoldLacksTheArrowButHasTheChemistry) {
  const std::string assets = MIRELUNE_ASSETS_DIR;
  std::string error;
  EXPECT_EQ(eng::sdl::missingGlyphs("Roboto-Bold", "glucose \u2192 pyruvate", assets, &error), "U+2192");
  EXPECT_EQ(error, "");
  // Subscript two, superscript plus, alpha, right single quotation mark, and plain text.
  EXPECT_EQ(eng::sdl::missingGlyphs("Roboto-Bold", "CO\u2082 H\u207A \u03B1-helix cell\u2019s\nATP", assets), "");
  EXPECT_EQ(eng::sdl::missingGlyphs("Roboto-Bold", "\u2192\u2192 \u21CC", assets), "U+2192 U+21CC");
  EXPECT_EQ(eng::sdl::missingGlyphs("systemBold", "\u2192", assets), "");  // DejaVu has arrows
}

TEST(MissingGlyphs, UnreadableFontSetsTheError) {
  std::string error;
  EXPECT_EQ(eng::sdl::missingGlyphs("Roboto-Bold", "\u2192", "/nonexistent/", &error), "");
  EXPECT_NE(error.find("/nonexistent/fonts/Roboto-Bold.ttf"), std::string::npos);
}

}  // namespace
