#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/display.h"

namespace mirelune {

// Placement aid for laying out scenes: objects handed to it can be dragged, and on release
// it writes their offset from a reference point; four corner circles rotate or scale the
// object touched last. No screen uses it in normal operation.
class AddTest {
 public:
  // Builds the aid and its four circles on the stage, with the reference point (px, py).
  static std::shared_ptr<AddTest> create(double px, double py);
  // Lets the object be dragged through locationTest.
  void addObject(const eng::ObjectPtr& object);

  double px = 0, py = 0;
  std::weak_ptr<eng::DisplayObject> testObj;

 private:
  AddTest() = default;
  bool locationTest(eng::TouchEvent& e);
  bool circleTouch(int circle, eng::TouchEvent& e);

  std::weak_ptr<AddTest> self_;
};

// What an object being placed carries while the aid drags it.
struct PlacementState {
  bool hasFocus = false;
  double oldX = 0, oldY = 0;
};

// Entry point of the aid: the first call creates it with the reference point (x, y),
// defaulting to the content centre; later calls keep that point.
void G_addTest(const eng::ObjectPtr& object, std::optional<double> x = std::nullopt,
               std::optional<double> y = std::nullopt);

// Forgets the aid (start-up runs it; the next G_addTest builds a new one).
void resetAddTest();

}  // namespace mirelune
