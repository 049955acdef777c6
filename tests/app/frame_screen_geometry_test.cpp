// The shared geometry follows the letterbox: visible edges vertically, safe area horizontally.
#include <gtest/gtest.h>

#include "classes/constants/sceneArrays.h"
#include "classes/constants/screen.h"
#include "engine/viewport.h"

namespace {

using mirelune::screen;

struct WindowCase {
  double w, h;
  double left, right, top, bottom;
};

class Geometry : public ::testing::TestWithParam<WindowCase> {};

TEST_P(Geometry, EdgesMirrorAboutTheContentArea) {
  const WindowCase& c = GetParam();
  mirelune::loadScreen(eng::computeViewport(c.w, c.h));
  EXPECT_NEAR(screen.left, c.left, 0.01);
  EXPECT_NEAR(screen.right, c.right, 0.01);
  EXPECT_NEAR(screen.top, c.top, 0.01);
  EXPECT_NEAR(screen.bottom, c.bottom, 0.01);
  EXPECT_EQ(screen.centerX, 240);
  EXPECT_EQ(screen.centerY, 160);
}

INSTANTIATE_TEST_SUITE_P(Windows, Geometry,
                         ::testing::Values(WindowCase{480, 320, 0, 480, 0, 320},
                                           WindowCase{960, 640, 0, 480, 0, 320},
                                           WindowCase{1280, 720, -44.44, 524.44, 0, 320},
                                           WindowCase{1024, 768, 0, 480, -20, 340}));

TEST(TopicTables, SectionPicturesPerTopic) {
  EXPECT_EQ(mirelune::Backgrounds[1], mirelune::Backgrounds[3]);
  EXPECT_EQ(mirelune::Backgrounds[4], "img2/ETC/ETCBackground.png");
  EXPECT_EQ(mirelune::Scene03TitleImage[3], "img2/GUI/scene03PyruvateOxydationTitle.png");
  EXPECT_EQ(mirelune::G_ANALYTICS_TOPIC[2], "Krebs");
}

}  // namespace
