#pragma once
#include <stdexcept>

namespace mirelune {

// A slip in a step table, found when the table is built: never something to guess at.
struct StepTableError : std::logic_error {
  using std::logic_error::logic_error;
};

}  // namespace mirelune
