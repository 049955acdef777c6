#pragma once
#include <string>
#include <vector>

namespace mirelune::krebs::exercise {

// The Krebs cycle exercise's instructions: entry k goes with step k.
const std::vector<std::string>& krebsInteractCaptions();

}  // namespace mirelune::krebs::exercise
