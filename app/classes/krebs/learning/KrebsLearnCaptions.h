#pragma once
#include <string>
#include <vector>

namespace mirelune::krebs {

// The Krebs cycle lesson's captions: entry k goes with step k.
const std::vector<std::string>& krebsLearnCaptions();

}  // namespace mirelune::krebs
