// Which screen answers to which name.
#include "InteractSection.h"
#include "LearnSection.h"
#include "TestSection.h"
#include "scenes.h"
#include "standins/StandInScreen.h"

namespace mirelune {

void registerScreens(eng::ScreenManager& screens) {
  screens.registerScreen(kTopicScreen, newScene02TopicScreen);
  screens.registerScreen(kMenuScreen, newScene03MenuScreen);
  screens.registerScreen(kRestartScreen, newSceneRestart);
  // Sections still to come: their stand-ins answer to the real names until then.
  for (const StandInSpec& desc : standInSpecs()) {
    screens.registerScreen(desc.name, [desc] { return newStandInScreen(desc); });
  }
  registerLearnScreens(screens);
  registerTestScreens(screens);
  registerInteractScreens(screens);
}

}  // namespace mirelune
