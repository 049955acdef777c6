#include "engine/viewport.h"

#include <algorithm>

namespace eng {

Viewport computeViewport(double w, double h, double pixelScale) {
  Viewport v;
  v.windowW = w, v.windowH = h;
  v.scale = std::min(w / kContentWidth, h / kContentHeight);
  if (v.scale <= 0) v.scale = 1;  // a collapsed window keeps a usable mapping
  v.offsetX = (w - kContentWidth * v.scale) / 2;
  v.offsetY = (h - kContentHeight * v.scale) / 2;
  v.contentScale = v.scale * pixelScale;
  v.left = -v.offsetX / v.scale;
  v.right = (w - v.offsetX) / v.scale;
  v.top = -v.offsetY / v.scale;
  v.bottom = (h - v.offsetY) / v.scale;
  return v;
}

Variant chooseVariant(double contentScale) {
  // The highest threshold not above the scale wins; "@3x" starts below "@2x" on purpose.
  if (contentScale >= 4) return {"@4x", 4};
  if (contentScale >= 2) return {"@2x", 2};
  if (contentScale >= 1.5) return {"@3x", 3};
  return {"", 1};
}

std::string variantPath(const std::string& path, const std::string& suffix) {
  std::size_t slash = path.find_last_of('/');
  std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + suffix;
  return path.substr(0, dot) + suffix + path.substr(dot);
}

}  // namespace eng
