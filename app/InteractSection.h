#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classes/AppTexts.h"
#include "classes/steps/lesson/StepModule.h"
#include "engine/screens.h"

// The Interact section: the exercise host and the four exercises.
namespace mirelune {

// Registers the exercise host, replacing a stand-in of the same name.
void registerInteractScreens(eng::ScreenManager& screens);

// The exercise host; `makeModule` builds a topic's exercise (newExercise unless a test
// hands the host a module of its own).
using ExerciseMaker = std::function<std::unique_ptr<StepModule>(int topic)>;
std::unique_ptr<eng::Screen> newScene05InteractScreen(ExerciseMaker makeModule = {});

// The exercise class of a topic: 1 GlycolysisInteract, 2 KrebsInteract, 3 PyruvateInteract,
// 4 ETCInteract; a stand-in where the exercise is still to come.
std::unique_ptr<StepModule> newExercise(int topic);

// Every image path the section opens, and every text it shows with its font.
std::vector<std::string> interactAssets();
std::vector<AppText> interactTexts();

}  // namespace mirelune
