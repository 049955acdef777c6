#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/AppTexts.h"
#include "engine/screens.h"

namespace mirelune {

// Placeholder screens for the sections still to be built. Each shows its name and the
// record it was opened with, and carries a working menu bar. Replace one by registering
// the real screen under its name in ScreenRegistry.cpp.
struct StandInSpec {
  std::string name;
  bool restartWithTopic;  // restart passes {dataKindOfTopic}; else an empty record
  double exitFadeMs;      // fade of the exit entry's way to the topic screen
};

const std::vector<StandInSpec>& standInSpecs();
std::unique_ptr<eng::Screen> newStandInScreen(const StandInSpec& desc);

// How a stand-in shows its record: "dataKindOfTopic = 2", or "no record".
std::string recordText(const eng::Params& params);

// Every text a stand-in can show.
std::vector<AppText> standInTexts();

}  // namespace mirelune
