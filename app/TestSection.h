#pragma once
#include <string>
#include <vector>

#include "classes/AppTexts.h"
#include "engine/screens.h"

namespace mirelune {

// Registers the four test screens and the results screen; called after the stand-ins, so
// these replace the stand-ins of the same names.
void registerTestScreens(eng::ScreenManager& screens);

// Every image the test section opens, and every text it shows.
std::vector<std::string> testSectionAssets();
std::vector<AppText> testSectionTexts();

}  // namespace mirelune
