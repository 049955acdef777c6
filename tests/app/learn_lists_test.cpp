// The Learn section's pictures: every one it shows is in the app's list, and the section's
// own list holds nothing it does not show.
#include <set>

#include "app_fixture.h"
#include "LearnSection.h"
#include "classes/AssetList.h"

namespace apptest {
namespace {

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

}  // namespace
}  // namespace apptest
