// Which screen answers to which name.
#include "InteractSection.h"
#include "LearnSection.h"
#include "TestSection.h"
#include "scenes.h"

namespace mirelune {

void registerScreens(eng::ScreenManager& screens) {
  screens.registerScreen(kTopicScreen, newScene02TopicScreen);
  screens.registerScreen(kMenuScreen, newScene03MenuScreen);
  screens.registerScreen(kRestartScreen, newSceneRestart);
  registerLearnScreens(screens);
  registerTestScreens(screens);
  registerInteractScreens(screens);
}

}  // namespace mirelune
