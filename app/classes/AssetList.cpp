#include "classes/AssetList.h"

#include <filesystem>
#include <unordered_set>

#include "InteractSection.h"
#include "LearnSection.h"
#include "TestSection.h"
#include "engine/engine.h"

namespace mirelune {

namespace {

const std::vector<std::string> kFrameAssets = {
    // Sounds.
    "sound/bkgsound.mp3",
    "sound/buttonsound.wav",

    // Topic screen.
    "img2/GUI/scene02TopicScreen.png",
    "img2/GUI/scene02Title.png",
    "img2/GUI/scene02GlycolysisButton.png",
    "img2/GUI/scene02GlycolysisButtonOver.png",
    "img2/GUI/scene02PyruvateOxButton.png",
    "img2/GUI/scene02PyruvateOxOverButton.png",
    "img2/GUI/scene02KrebsButton.png",
    "img2/GUI/scene02KrebsOverButton.png",
    "img2/GUI/scene02ETCButton.png",
    "img2/GUI/scene02ETCButtonOver.png",
    "img2/GUI/scene02ExitButton.png",
    "img2/GUI/scene02ExitOverButton.png",
    "img2/GUI/musicOn.png",
    "img2/GUI/musicOff.png",
    "img2/GUI/soundOn.png",
    "img2/GUI/soundOff.png",

    // Section menu and the topic tables.
    "img2/GUI/scene03MenuScreen.png",
    "img2/GUI/arrowRounded.png",
    "img2/GUI/scene03GlycolysisTitle.png",
    "img2/GUI/scene03KrebsCycleTitle.png",
    "img2/GUI/scene03PyruvateOxydationTitle.png",
    "img2/GUI/scene03ETCTitle.png",
    "img2/GUI/scene03LearnButton.png",
    "img2/GUI/scene03LearnButtonOver.png",
    "img2/GUI/scene03InteractButton.png",
    "img2/GUI/scene03InteractButtonOver.png",
    "img2/GUI/scene03TestButton.png",
    "img2/GUI/scene03TestButtonOver.png",
    "img2/GUI/interfaceArrowLeftMenu.png",
    "img2/GUI/interfaceArrowLeftOverMenu.png",
    "img2/GUI/sceneBackground.png",
    "img2/ETC/ETCBackground.png",

    // Menu bar.
    "img2/GUI/menu1.png",
    "img2/GUI/menu2.png",
    "img2/GUI/menu3.png",
    "img2/GUI/menu4.png",
    "img2/GUI/interfaceMainMenuButton.png",

    // Info window.
    "img2/GUI/interfaceInstruction.png",
    "img2/GUI/interfaceBackButton.png",

    // Share image.
    "img2/Email/EmailIcon.png",
};

// The frame's own files, then each section's, each path once.
std::vector<std::string> gatherAssets() {
  std::vector<std::string> all;
  std::unordered_set<std::string> seen;
  auto add = [&](const std::vector<std::string>& more) {
    for (const std::string& path : more) {
      if (seen.insert(path).second) all.push_back(path);
    }
  };
  add(kFrameAssets);
  add(learnAssets());
  add(interactAssets());
  add(testSectionAssets());
  return all;
}

const std::unordered_set<std::string>& listed() {
  static const std::unordered_set<std::string> set(assetList().begin(), assetList().end());
  return set;
}

}  // namespace

const std::vector<std::string>& assetList() {
  static const std::vector<std::string> all = gatherAssets();
  return all;
}

bool isListedAsset(const std::string& path) { return listed().count(path) != 0; }

int checkAssets(eng::Engine& engine) {
  const std::string& dir = engine.services().assetsDir;
  if (dir.empty()) return 0;
  int missing = 0;
  for (const std::string& path : assetList()) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(dir) / path, ec)) {
      engine.console().write("Missing asset: " + path);
      ++missing;
    }
  }
  return missing;
}

void noteAssetOpened(const std::string& path) {
  if (path.empty() || isListedAsset(path)) return;
  if (eng::Engine::exists()) eng::Engine::current().console().write("Asset not listed: " + path);
}

}  // namespace mirelune
