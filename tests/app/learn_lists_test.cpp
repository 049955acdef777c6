// The Learn section's files and texts: every image it opens is listed and ships, every
// text draws in its font, and every caption fits its panel.
#include <filesystem>
#include <set>

#include "AppFixture.h"
#include "LearnSection.h"
#include "classes/AssetList.h"
#include "classes/constants/screen.h"
#include "classes/pyruvate/learning/PyruvateLearn.h"
#include "classes/steps/lesson/LessonPlayer.h"
#include "engine_sdl/backend.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

TEST(LearnAssets, EveryListedFileExistsAfterTheBuild) {
  for (const std::string& path : mirelune::learnAssets()) {
    EXPECT_TRUE(fs::exists(fs::path(MIRELUNE_ASSETS_DIR) / path)) << path;
  }
}

TEST(LearnTexts, EveryTextHasItsGlyphs) {
  for (const mirelune::AppText& t : mirelune::learnTexts()) {
    std::string error;
    EXPECT_EQ(eng::sdl::missingGlyphs(t.font, t.text, MIRELUNE_ASSETS_DIR, &error), "") << t.text;
    EXPECT_EQ(error, "") << t.font;
  }
}

// The menu bar is the frame's and lists its own pictures.
void collectPaths(const eng::ObjectPtr& o, std::set<std::string>& out) {
  if (o->name == "MenuBar") return;
  if (o->kind() == eng::Kind::Image) out.insert(static_cast<const eng::Image&>(*o).path());
  if (o->kind() == eng::Kind::Group) {
    for (const auto& c : static_cast<const eng::Group&>(*o).children()) collectPaths(c, out);
  }
}

class LearnFiles : public AppTest {};

// Walks the three screens for every topic; each picture they show is in the section's list.
TEST_F(LearnFiles, EveryPictureTheSectionShowsIsListed) {
  start();
  runTo(400);
  mirelune::registerLearnScreens(engine->screens());
  std::set<std::string> shown;
  for (int topic = 1; topic <= 4; ++topic) {
    const eng::Params record{{"dataKindOfTopic", double(topic)}};
    for (const char* s : {"scene04InstructionLearnScreen", "scene05LearnScreen",
                          "scene06LearningPauseScreen"}) {
      openScreen(s, record);
      collectPaths(engine->screens().find(s)->view(), shown);
    }
  }
  for (const std::string& path : shown) EXPECT_TRUE(mirelune::isListedAsset(path)) << path;
  // And the section's own list holds nothing it does not open.
  for (const std::string& path : mirelune::learnAssets()) EXPECT_TRUE(shown.count(path)) << path;
}

// With the real font: at most four lines of the label, inside the visible screen.
TEST(LearnCaptions, FitThePanelWithTheRealFont) {
  eng::Engine engine;
  engine.console().setQuiet(true);
  eng::sdl::BackendOptions opts;
  opts.headless = true;
  opts.width = 480;
  opts.height = 320;
  opts.assetsDir = MIRELUNE_ASSETS_DIR;
  eng::sdl::Backend backend(engine, opts);
  ASSERT_TRUE(backend.ok()) << backend.error();
  mirelune::loadScreen(engine.viewport());

  mirelune::lesson::LessonPlayer lesson(mirelune::pyruvate::pyruvateLearnDef());
  const auto& label = lesson.textLabel();
  int threeOrFewer = 0;
  for (const std::string& c : lesson.captions()) {
    label->setText(c);
    const std::size_t lines = label->lines().size();
    EXPECT_LE(lines, 4u) << c;
    threeOrFewer += lines <= 3;
    EXPECT_GE(label->y() - label->height() / 2, mirelune::screen.top) << c;
    EXPECT_LE(label->y() + label->height() / 2, mirelune::screen.bottom) << c;
  }
  EXPECT_EQ(threeOrFewer, static_cast<int>(lesson.captions().size()));
}

}  // namespace
}  // namespace apptest
