// The app's asset list: the frame's own files, then what each section opens, read off the
// topic table where a topic's tables name their files.
#include <unordered_set>

#include "InteractSection.h"
#include "LearnSection.h"
#include "TestSection.h"
#include "classes/AssetList.h"
#include "classes/topics/Topics.h"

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

    // Section menu (the topics' titles and backgrounds come from the topic table).
    "img2/GUI/scene03MenuScreen.png",
    "img2/GUI/arrowRounded.png",
    "img2/GUI/scene03LearnButton.png",
    "img2/GUI/scene03LearnButtonOver.png",
    "img2/GUI/scene03InteractButton.png",
    "img2/GUI/scene03InteractButtonOver.png",
    "img2/GUI/scene03TestButton.png",
    "img2/GUI/scene03TestButtonOver.png",
    "img2/GUI/interfaceArrowLeftMenu.png",
    "img2/GUI/interfaceArrowLeftOverMenu.png",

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
  for (const TopicRow& row : topicTable()) add({row.titleImage, row.background});
  add(learnAssets());
  add(interactAssets());
  add(testSectionAssets());
  return all;
}

}  // namespace

const std::vector<std::string>& assetList() {
  static const std::vector<std::string> all = gatherAssets();
  return all;
}

}  // namespace mirelune
