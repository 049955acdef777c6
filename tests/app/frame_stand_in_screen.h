#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/AppTexts.h"
#include "engine/screens.h"

namespace mirelune {

// Screens that show only their name and the record they were opened with, and carry a
// working menu bar: what the restart screen hands back to is seen plainly in the tests.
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
