#pragma once
#include <memory>

#include "engine/display.h"

namespace mirelune {

// A lesson or an exercise as its host sees it: a display group that the host inserts above
// its background, a caption text kept outside the group (the host inserts it above its
// caption panel), and the stepping operations. Everything else the module tells the host
// through the step events. Destroying the module cancels every timer and tween it started.
class StepModule {
 public:
  virtual ~StepModule() = default;
  virtual const std::shared_ptr<eng::Group>& group() const = 0;
  virtual const std::shared_ptr<eng::Text>& textLabel() const = 0;
  virtual void nextStep() = 0;
  virtual void prevStep() = 0;
  virtual int getStep() const = 0;
};

}  // namespace mirelune
