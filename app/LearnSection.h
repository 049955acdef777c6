#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/AppTexts.h"
#include "classes/steps/lesson/StepModule.h"
#include "classes/constants/screenNames.h"
#include "engine/screens.h"

// The Learn section: the spaced-learning prompt, the lesson host and the break screen.
namespace mirelune {

// Registers the three screens, replacing any stand-ins of the same names.
void registerLearnScreens(eng::ScreenManager& screens);

std::unique_ptr<eng::Screen> newScene04InstructionLearnScreen();
std::unique_ptr<eng::Screen> newScene05LearnScreen();
std::unique_ptr<eng::Screen> newScene06LearningPauseScreen();

// The lesson class of a topic: 1 GlycolysisLearn, 2 KrebsLearn, 3 PyruvateLearn,
// 4 ETCLearn; a stand-in where the lesson is still to come.
std::unique_ptr<StepModule> newLesson(int topic);

// Every image path the section opens, and every text it shows with its font.
std::vector<std::string> learnAssets();
std::vector<AppText> learnTexts();

}  // namespace mirelune
