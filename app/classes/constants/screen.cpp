#include "classes/constants/screen.h"

namespace mirelune {

ScreenRecord screen;

void loadScreen(const eng::Viewport& viewport) {
  const double originY = viewport.top;
  const double safeOriginX = viewport.left;
  screen.top = originY;
  screen.bottom = eng::kContentHeight - originY;
  screen.left = safeOriginX;
  screen.right = eng::kContentWidth - safeOriginX;
  screen.centerX = eng::kContentWidth * 0.5;
  screen.centerY = eng::kContentHeight * 0.5;
}

}  // namespace mirelune
