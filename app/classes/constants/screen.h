#pragma once
#include "engine/viewport.h"

namespace mirelune {

// The shared geometry, in content coordinates: `top` and `bottom` are the visible screen's
// edges, `left` and `right` the safe area's, `centerX` and `centerY` the content centre.
// Each pair is symmetric about the content area.
struct ScreenRecord {
  double left = 0;
  double right = eng::kContentWidth;
  double top = 0;
  double bottom = eng::kContentHeight;
  double centerX = eng::kContentWidth * 0.5;
  double centerY = eng::kContentHeight * 0.5;
};

// Worked out once at start-up; read-only afterwards.
extern ScreenRecord screen;

// Fills `screen` from the letterbox mapping. On the desktop the safe area is the visible
// screen, so its origin is the visible screen's top-left corner.
void loadScreen(const eng::Viewport& viewport);

}  // namespace mirelune
