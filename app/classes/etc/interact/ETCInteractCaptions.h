#pragma once
#include <string>
#include <vector>

namespace mirelune::etc::exercise {

// The ETC exercise's instructions: entry k (from 1) goes with step k.
const std::vector<std::string>& etcInteractCaptions();

}  // namespace mirelune::etc::exercise
