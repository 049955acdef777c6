#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/scope.h"

// What the drag-and-tap engine keeps on an exercise's objects (obj->ext<...>()).
namespace mirelune::interact {

// The per-object fields a drag or tap reads and writes.
struct DragFields {
  // Set while the object holds the touch that began on it.
  bool isFocus = false;
  // Where the object stood when the current drag began; set on the dragged object and on
  // each of its companions, never cleared.
  std::optional<double> markX, markY;
  // On a companion: added to the leader's snap key to give the companion's own key.
  int offset = 0;
};

// Companion lists an exercise keeps on an object under a field name ("otherObj",
// "otherObj1", ...). The engine never reads them by itself: a step names the one it wants.
// Weak: an object's fields must not keep its own group alive.
struct CompanionFields {
  std::map<std::string, std::vector<std::weak_ptr<eng::DisplayObject>>> lists;
};

// The scope of each listener the engine has on an object, by the step it was armed for, so
// that arming a step again ends the listener it left rather than adding a second one.
struct ArmedListeners {
  std::map<int, std::shared_ptr<eng::Scope>> byStep;
};

}  // namespace mirelune::interact
