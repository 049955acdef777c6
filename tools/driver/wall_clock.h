#pragma once
#include "engine/engine.h"

namespace driver {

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
