#pragma once
#include "engine/geometry.h"

namespace mirelune::questions {

// A position written as an offset from the shared `screen` fields, resolved each time a
// question is built (the geometry is only known at start-up).
struct At {
  enum class X { Origin, Left, CenterX, Right };
  enum class Y { Origin, Top, CenterY, Bottom };
  X fromX = X::Origin;
  double dx = 0;
  Y fromY = Y::Origin;
  double dy = 0;

  eng::Point resolve() const;
  At offset(double ox, double oy) const { return {fromX, dx + ox, fromY, dy + oy}; }
};

// (screen.centerX + dx, screen.centerY + dy)
inline At fromCentre(double dx, double dy) { return {At::X::CenterX, dx, At::Y::CenterY, dy}; }
// (screen.left + dx, screen.centerY + dy)
inline At fromLeft(double dx, double dy) { return {At::X::Left, dx, At::Y::CenterY, dy}; }
// A plain point, in the coordinates of the group that holds the object.
inline At local(double x, double y) { return {At::X::Origin, x, At::Y::Origin, y}; }

}  // namespace mirelune::questions
