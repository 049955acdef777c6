#pragma once
#include "engine/engine.h"

namespace driver {

// Seconds a script may set the wall clock to: from the epoch to the end of the year 9999.
inline bool isSaneWallClock(double seconds) { return seconds >= 0 && seconds <= eng::kWallClockLimit; }
inline constexpr const char* kWallClockRange = "between 0 and 253402300799 seconds";

// The injected wall clock: a value in seconds set at some virtual time, advancing with
// virtual time from there (the engine floors it to whole seconds).
class WallClock {
 public:
  explicit WallClock(const eng::Engine& engine) : engine_(engine) {}
  void set(double seconds) {
    base_ = seconds;
    setAt_ = engine_.now();
  }
  double seconds() const { return base_ + static_cast<double>(engine_.now() - setAt_) / 1e6; }

 private:
  const eng::Engine& engine_;
  double base_ = 0;
  eng::Micros setAt_ = 0;
};

}  // namespace driver
