#include "classes/constants/sceneArrays.h"

#include <algorithm>
#include <cmath>

namespace mirelune {

int topicNumber(double value) {
  if (!std::isfinite(value)) return 1;
  return std::clamp(static_cast<int>(std::lround(value)), 1, static_cast<int>(topicTable().size()));
}

}  // namespace mirelune
