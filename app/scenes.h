#pragma once
#include <memory>

#include "classes/constants/screenNames.h"
#include "engine/screens.h"

namespace mirelune {

std::unique_ptr<eng::Screen> newScene02TopicScreen();
std::unique_ptr<eng::Screen> newScene03MenuScreen();
std::unique_ptr<eng::Screen> newSceneRestart();

// Registers every screen of the app with the screen manager.
void registerScreens(eng::ScreenManager& screens);

}  // namespace mirelune
