#pragma once
#include <string>
#include <vector>

namespace mirelune::glycolysis {

// The Glycolysis lesson's captions: entry k (from 1) goes with step k.
const std::vector<std::string>& glycolysisLearnCaptions();

}  // namespace mirelune::glycolysis
