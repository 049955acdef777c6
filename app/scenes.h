#pragma once
#include <memory>

#include "engine/screens.h"

namespace mirelune {

// Screen names, as the screens open one another.
inline constexpr const char* kTopicScreen = "scene02TopicScreen";
inline constexpr const char* kMenuScreen = "scene03MenuScreen";
inline constexpr const char* kRestartScreen = "sceneRestart";
inline constexpr const char* kLearnPromptScreen = "scene04InstructionLearnScreen";
inline constexpr const char* kInteractScreen = "scene05InteractScreen";
inline constexpr const char* kTestScreens[5] = {"", "scene05TestGlycolysisScreen",
                                                "scene05TestKrebsScreen",
                                                "scene05TestPyruvateScreen", "scene05TestETCScreen"};

// Screen record field names.
inline constexpr const char* dataKindOfTopic = "dataKindOfTopic";

std::unique_ptr<eng::Screen> newScene02TopicScreen();
std::unique_ptr<eng::Screen> newScene03MenuScreen();
std::unique_ptr<eng::Screen> newSceneRestart();

// Registers every screen of the app with the screen manager.
void registerScreens(eng::ScreenManager& screens);

}  // namespace mirelune
