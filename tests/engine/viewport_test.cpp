#include <gtest/gtest.h>

#include <string>

#include "engine/viewport.h"

using namespace eng;

struct ViewCase {
  double w, h;
  double scale, left, right, top, bottom;
  friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }
};

class Letterbox : public ::testing::TestWithParam<ViewCase> {};

TEST_P(Letterbox, ScalesUniformlyAndCentres) {
  auto c = GetParam();
  Viewport v = computeViewport(c.w, c.h, 2);
  EXPECT_NEAR(v.scale, c.scale, 1e-3);
  EXPECT_NEAR(v.left, c.left, 1e-2);
  EXPECT_NEAR(v.right, c.right, 1e-2);
  EXPECT_NEAR(v.top, c.top, 1e-2);
  EXPECT_NEAR(v.bottom, c.bottom, 1e-2);
  EXPECT_NEAR(v.contentScale, 2 * c.scale, 1e-3);
  // The content origin and far corner land where the centring puts them.
  EXPECT_NEAR(v.toWindowX(0), v.offsetX, 1e-9);
  EXPECT_NEAR(v.toWindowX(480) - v.toWindowX(0), 480 * v.scale, 1e-9);
  EXPECT_NEAR(v.toContentX(0), v.left, 1e-9);
  EXPECT_NEAR(v.toContentY(c.h), v.bottom, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Windows, Letterbox,
                         ::testing::Values(ViewCase{480, 320, 1, 0, 480, 0, 320}, ViewCase{960, 640, 2, 0, 480, 0, 320},
                                           ViewCase{1280, 720, 2.25, -44.44, 524.44, 0, 320},
                                           ViewCase{1024, 768, 2.1333, 0, 480, -20, 340}));

struct VariantCase {
  double scale;
  const char* suffix;
  double factor;
  friend void PrintTo(const VariantCase& c, std::ostream* os) { *os << "scale " << c.scale; }
};

class Variants : public ::testing::TestWithParam<VariantCase> {};

TEST_P(Variants, HighestThresholdNotAboveTheScale) {
  auto c = GetParam();
  Variant v = chooseVariant(c.scale);
  EXPECT_EQ(v.suffix, c.suffix) << c.scale;
  EXPECT_DOUBLE_EQ(v.factor, c.factor) << c.scale;
}

INSTANTIATE_TEST_SUITE_P(Scales, Variants,
                         ::testing::Values(VariantCase{1, "", 1}, VariantCase{1.49, "", 1}, VariantCase{1.5, "@3x", 3},
                                           VariantCase{1.99, "@3x", 3}, VariantCase{2, "@2x", 2},
                                           VariantCase{2.25, "@2x", 2}, VariantCase{3.99, "@2x", 2},
                                           VariantCase{4, "@4x", 4}, VariantCase{6, "@4x", 4}));

TEST(VariantPath, SuffixGoesBeforeTheExtension) {
  EXPECT_EQ(variantPath("img2/GUI/x.png", "@3x"), "img2/GUI/x@3x.png");
  EXPECT_EQ(variantPath("img2/GUI/x.png", ""), "img2/GUI/x.png");
  EXPECT_EQ(variantPath("img2/v1.0/x", "@2x"), "img2/v1.0/x@2x");
  EXPECT_EQ(variantPath("img2/Shared/ATP + ADP.png", "@4x"), "img2/Shared/ATP + ADP@4x.png");
}
