// What the build lays out: SVGs rendered to every variant, fonts copied.
#include <gtest/gtest.h>

#include "sdl_test_support.h"

using namespace sdltest;

namespace {

TEST(AssetPipeline, SvgWithSpaceAndPlusInItsNameRendersEveryVariant) {
  const std::string base = std::string(MIRELUNE_FIXTURES_OUT) + "img2/Shared cases/H+ active site";
  struct Case {
    const char* suffix;
    int w, h;
  };
  // The SVG is 30 x 20.
  for (Case c : {Case{"", 30, 20}, Case{"@2x", 60, 40}, Case{"@3x", 90, 60}, Case{"@4x", 120, 80}}) {
    Picture p(base + c.suffix + ".png");
    ASSERT_TRUE(p.ok()) << base << c.suffix << ".png";
    EXPECT_EQ(p.width(), c.w) << c.suffix;
    EXPECT_EQ(p.height(), c.h) << c.suffix;
    EXPECT_EQ(p.at(c.w / 2, c.h / 2).a, 255) << c.suffix;  // drawn, not an empty canvas
  }
}

TEST(AssetPipeline, FontsAreCopiedFromTheSystemPackages) {
  for (const char* f : {"Roboto-Bold.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans.ttf"}) {
    fs::path p = fs::path(MIRELUNE_ASSETS_DIR) / "fonts" / f;
    ASSERT_TRUE(fs::is_regular_file(p)) << p;
    EXPECT_GT(fs::file_size(p), 100000u) << p;
  }
}

}  // namespace
