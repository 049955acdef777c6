// Which file an image path opens at each content scale, and what happens when files are missing.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine_sdl/image_files.h"
#include "sdl_test_support.h"

using namespace sdltest;

namespace {

const SDL_Color kBlue{0, 0, 255, 255};
const SDL_Color kRed{255, 0, 0, 255};

class ImageVariants : public ::testing::Test {
 protected:
  void SetUp() override {
    // "full" has every variant, "plainOnly" none, "variantsOnly" no plain file.
    assets.addPng("img2/GUI/full.png", 10, 8, kBlue);
    assets.addPng("img2/GUI/full@2x.png", 20, 16, kBlue);
    assets.addPng("img2/GUI/full@3x.png", 30, 24, kBlue);
    assets.addPng("img2/GUI/full@4x.png", 40, 32, kBlue);
    assets.addPng("img2/GUI/plainOnly.png", 12, 6, kBlue);
    assets.addPng("img2/GUI/variantsOnly@2x.png", 8, 8, kBlue);
  }
  FixtureAssets assets;
  std::vector<std::string> log;
  eng::sdl::ImageFiles files{assets.dir(), [this](const std::string& l) { log.push_back(l); }};
};

TEST_F(ImageVariants, ContentScalePicksTheFileByThreshold) {
  struct Case {
    double scale;
    const char* file;
    double factor;
  };
  const Case cases[] = {
      {1.0, "full.png", 1},     {1.49, "full.png", 1},     {1.5, "full@3x.png", 3},  {1.99, "full@3x.png", 3},
      {2.0, "full@2x.png", 2},  {2.25, "full@2x.png", 2},  {3.99, "full@2x.png", 2}, {4.0, "full@4x.png", 4},
      {6.0, "full@4x.png", 4},  {0.5, "full.png", 1},
  };
  for (const Case& c : cases) {
    auto r = files.resolve("img2/GUI/full.png", c.scale);
    EXPECT_EQ(r.file, assets.dir() + "img2/GUI/" + c.file) << "scale " << c.scale;
    EXPECT_EQ(r.factor, c.factor) << "scale " << c.scale;
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(ImageVariants, MissingVariantFallsBackToThePlainFile) {
  for (double scale : {1.5, 2.0, 4.0}) {
    auto r = files.resolve("img2/GUI/plainOnly.png", scale);
    EXPECT_EQ(r.file, assets.dir() + "img2/GUI/plainOnly.png") << scale;
    EXPECT_EQ(r.factor, 1) << scale;
  }
  // A variant without its plain file still draws where the scale picks it.
  EXPECT_EQ(files.resolve("img2/GUI/variantsOnly.png", 2).factor, 2);
}

TEST_F(ImageVariants, MissingPathIsReportedOnceAndNamesThePath) {
  EXPECT_FALSE(files.resolve("img2/GUI/nothing.png", 1).found());
  EXPECT_FALSE(files.resolve("img2/GUI/nothing.png", 2).found());
  double w = 0, h = 0;
  EXPECT_FALSE(files.pixelSize("img2/GUI/nothing.png", w, h));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("img2/GUI/nothing.png"), std::string::npos);
}

TEST_F(ImageVariants, OwnSizeIsThePlainFilesPixelSize) {
  double w = 0, h = 0;
  ASSERT_TRUE(files.pixelSize("img2/GUI/full.png", w, h));
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 8);
}

// The variant a window of each size draws: red marks the file that should be seen.
TEST(ImageVariantsDrawn, WindowSizePicksTheVariantAndFallsBack) {
  struct Case {
    int w, h;
    const char* shown;
    const char* red;  // the one file painted red
    const char* name;
  };
  const Case cases[] = {
      {480, 320, "img2/a.png", "img2/a.png", "scale 1 draws the plain file"},
      {720, 480, "img2/a.png", "img2/a@3x.png", "scale 1.5 draws @3x"},
      {960, 640, "img2/a.png", "img2/a@2x.png", "scale 2 draws @2x"},
      {1920, 1280, "img2/a.png", "img2/a@4x.png", "scale 4 draws @4x"},
      {960, 640, "img2/b.png", "img2/b.png", "scale 2 without @2x draws the plain file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureAssets assets;
    for (const char* f : {"img2/a.png", "img2/a@2x.png", "img2/a@3x.png", "img2/a@4x.png", "img2/b.png"}) {
      assets.addPng(f, 16, 16, std::string(f) == c.red ? kRed : kBlue);
    }
    Headless h(c.w, c.h, assets.dir());
    ASSERT_TRUE(h.backend->ok()) << h.backend->error();
    auto img = eng::Image::create(c.shown, 480, 320);
    img->moveTo(240, 160);
    h.engine.stage().insert(img);
    TempDir out;
    ASSERT_TRUE(h.backend->saveFrame(out.str() + "frame.png"));
    Picture p(out.str() + "frame.png");
    ASSERT_TRUE(p.ok());
    SDL_Color mid = p.at(p.width() / 2, p.height() / 2);
    EXPECT_GT(mid.r, 200);
    EXPECT_LT(mid.b, 50);
  }
}

TEST(ImageVariantsDrawn, MissingImageDrawsNothingAndWritesOneLine) {
  FixtureAssets assets;
  Headless h(480, 320, assets.dir());
  ASSERT_TRUE(h.backend->ok()) << h.backend->error();
  h.engine.setBackground(eng::Color{0, 1, 0, 1});
  auto img = eng::Image::create("img2/GUI/lost.png", 200, 200);
  img->moveTo(240, 160);
  h.engine.stage().insert(img);
  h.backend->draw();
  h.backend->draw();
  TempDir out;
  ASSERT_TRUE(h.backend->saveFrame(out.str() + "frame.png"));
  Picture p(out.str() + "frame.png");
  SDL_Color mid = p.at(240, 160);
  EXPECT_EQ(mid.g, 255);
  EXPECT_EQ(mid.r, 0);
  EXPECT_EQ(consoleCount(h.engine, "img2/GUI/lost.png"), 1);
}

// A variant that does not decode (a truncated file) gives way to the next one that does, and
// the console names the file that failed, not the path the app asked for.
TEST(ImageVariantsDrawn, BrokenVariantFallsBackToTheNextThatDecodes) {
  FixtureAssets assets;
  assets.addPng("img2/c.png", 16, 16, kRed);
  assets.addPng("img2/c@2x.png", 32, 32, kBlue);
  const std::filesystem::path broken = std::filesystem::path(assets.dir()) / "img2/c@2x.png";
  std::filesystem::resize_file(broken, std::filesystem::file_size(broken) / 2);
  Headless h(960, 640, assets.dir());
  ASSERT_TRUE(h.backend->ok()) << h.backend->error();
  auto img = eng::Image::create("img2/c.png", 480, 320);
  img->moveTo(240, 160);
  h.engine.stage().insert(img);
  TempDir out;
  ASSERT_TRUE(h.backend->saveFrame(out.str() + "frame.png"));
  Picture p(out.str() + "frame.png");
  SDL_Color mid = p.at(p.width() / 2, p.height() / 2);
  EXPECT_GT(mid.r, 200);
  EXPECT_LT(mid.b, 50);
  EXPECT_EQ(consoleCount(h.engine, "c@2x.png"), 1);
}

}  // namespace
