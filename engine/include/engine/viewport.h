#pragma once
#include <string>

namespace eng {

constexpr double kContentWidth = 480;
constexpr double kContentHeight = 320;

// How the 480 x 320 content area sits in the window: scaled uniformly, centred. The
// visible screen in content coordinates is the whole window.
struct Viewport {
  double windowW = kContentWidth, windowH = kContentHeight;  // window size (points or pixels)
  double scale = 1;                                          // window units per content point
  double offsetX = 0, offsetY = 0;                           // window position of content (0, 0)
  double contentScale = 1;  // output pixels per content point (HiDPI counts)
  double left = 0, right = kContentWidth, top = 0, bottom = kContentHeight;  // visible edges

  // Window point to content point and back.
  double toContentX(double wx) const { return (wx - offsetX) / scale; }
  double toContentY(double wy) const { return (wy - offsetY) / scale; }
  double toWindowX(double cx) const { return cx * scale + offsetX; }
  double toWindowY(double cy) const { return cy * scale + offsetY; }
};

// Letterbox for a window of w x h; pixelScale = output pixels per window unit.
Viewport computeViewport(double w, double h, double pixelScale = 1);

// The image variant opened at a content scale: the suffix with the highest threshold not
// above the scale ("@3x" from 1.5, "@2x" from 2, "@4x" from 4), else the plain file.
struct Variant {
  std::string suffix{};  // "", "@2x", "@3x", "@4x"
  double factor = 1;   // file pixels per plain pixel
};
Variant chooseVariant(double contentScale);
// "img2/GUI/x.png" with "@3x" gives "img2/GUI/x@3x.png".
std::string variantPath(const std::string& path, const std::string& suffix);

}  // namespace eng
