#pragma once
#include <string>
#include <vector>

namespace mirelune::glycolysis::exercise {

// The Glycolysis exercise's instructions: entry k (from 1) goes with step k.
const std::vector<std::string>& glycolysisInteractCaptions();

}  // namespace mirelune::glycolysis::exercise
