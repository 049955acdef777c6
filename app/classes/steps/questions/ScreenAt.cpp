#include "classes/steps/questions/ScreenAt.h"

#include "classes/constants/screen.h"

namespace mirelune::questions {

eng::Point At::resolve() const {
  double x = dx, y = dy;
  switch (fromX) {
    case X::Origin: break;
    case X::Left: x += screen.left; break;
    case X::CenterX: x += screen.centerX; break;
    case X::Right: x += screen.right; break;
  }
  switch (fromY) {
    case Y::Origin: break;
    case Y::Top: y += screen.top; break;
    case Y::CenterY: y += screen.centerY; break;
    case Y::Bottom: y += screen.bottom; break;
  }
  return {x, y};
}

}  // namespace mirelune::questions
