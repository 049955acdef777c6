// The asset list: every file the app opens is listed and ships; every app text draws.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app_fixture.h"
#include "classes/AppTexts.h"
#include "classes/AssetList.h"
#include "classes/interface/GlobalFn.h"
#include "classes/interface/InfoWindow.h"
#include "engine_sdl/backend.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

TEST(AssetList, EveryListedFileExistsAfterTheBuild) {
  for (const std::string& path : mirelune::assetList()) {
    EXPECT_TRUE(fs::exists(fs::path(MIRELUNE_ASSETS_DIR) / path)) << path;
  }
}

TEST(AppTexts, EveryTextHasItsGlyphs) {
  for (const mirelune::AppText& t : mirelune::appTexts()) {
    std::string error;
    EXPECT_EQ(eng::sdl::missingGlyphs(t.font, t.text, MIRELUNE_ASSETS_DIR, &error), "") << t.text;
    EXPECT_EQ(error, "") << t.font;
  }
}

class AssetCheck : public AppTest {};

TEST_F(AssetCheck, StartUpNamesEachMissingFileOnce) {
  const fs::path dir = fs::temp_directory_path() / ("mirelune-asset-check-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const auto& list = mirelune::assetList();
  // Everything but the first two files.
  for (std::size_t i = 2; i < list.size(); ++i) {
    fs::create_directories((dir / list[i]).parent_path());
    std::ofstream(dir / list[i]) << "x";
  }
  engine->services().assetsDir = dir.string() + "/";
  start();
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(countLogged("Missing asset: " + list[i]), i < 2 ? 1 : 0) << list[i];
  }
  fs::remove_all(dir);
}

TEST_F(AssetCheck, OpeningAnUnlistedFileWritesALine) {
  start();
  mirelune::imageRectInit("img2/GUI/notInTheList.png", 10, 10);
  EXPECT_TRUE(logged("Asset not listed: img2/GUI/notInTheList.png"));
}

// Walks every screen and overlay of the frame; nothing it opens may be missing from the list.
TEST_F(AssetCheck, EveryFileTheFrameOpensIsListed) {
  setPlatform("Android", "Pixel");
  start();
  runTo(400);
  for (int topic = 1; topic <= 4; ++topic) {
    openScreen("scene03MenuScreen", {{"dataKindOfTopic", double(topic)}});
    openScreen("scene05InteractScreen", {{"dataKindOfTopic", double(topic)}});
  }
  openScreen("scene05TestETCScreen");
  mirelune::InfoWindow::create();
  mirelune::saveIcon();
  openScreen("scene02TopicScreen");
  for (const auto& line : engine->console().all()) {
    EXPECT_EQ(line.text.rfind("Asset not listed", 0), std::string::npos) << line.text;
  }
}

}  // namespace
}  // namespace apptest
