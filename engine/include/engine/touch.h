#pragma once
#include <map>
#include <memory>

#include "engine/display.h"

namespace eng {

class Engine;

// Routes touch phases to display objects: to the holder of the touch's focus, else by
// hit test from the top-most drawn object down (see the engine contract).
class TouchInput {
 public:
  explicit TouchInput(Engine& engine) : engine_(engine) {}

  // One touch phase at content coordinates, dispatched at the engine's current time.
  // Returns whether a listener handled it.
  bool dispatch(Phase phase, double x, double y, int touchId = 0);

  // Stage touch focus: every later phase of the touch goes to obj alone.
  void setFocus(const ObjectPtr& obj, int touchId = 0);
  void releaseFocus(int touchId = 0);
  ObjectPtr focus(int touchId = 0) const;
  // Drops any focus held by the object (it is being removed).
  void releaseFocusOf(const DisplayObject* obj);
  bool isDown(int touchId = 0) const { return touches_.count(touchId) != 0; }

 private:
  struct TouchState {
    double xStart = 0, yStart = 0;
    bool blocked = false;  // began during a screen transition
  };
  Engine& engine_;
  std::map<int, TouchState> touches_;
  std::map<int, std::weak_ptr<DisplayObject>> focus_;
};

}  // namespace eng
