#pragma once
#include <string>
#include <vector>

namespace mirelune::etc {

// The ETC lesson's captions: entry k (from 1) goes with step k.
const std::vector<std::string>& etcLearnCaptions();

}  // namespace mirelune::etc
