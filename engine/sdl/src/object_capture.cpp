#include "engine_sdl/object_capture.h"

#include <cmath>

#include "engine_sdl/offscreen.h"

namespace eng::sdl {

bool SdlObjectCapture::capture(const DisplayObject& obj, const std::string& pngPath, double scale) {
  if (scale <= 0) scale = 1;
  const Rect b = obj.contentBounds();
  int w = static_cast<int>(std::ceil(b.w * scale - 1e-6));
  int h = static_cast<int>(std::ceil(b.h * scale - 1e-6));
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    if (log_) log_("Capture skipped: " + obj.name + " has no drawable size");
    return false;
  }
  // The object's own top-left corner on the stage lands on the target's origin.
  Affine view = Affine::scale(scale, scale) * Affine::translate(-b.x, -b.y);
  Affine parentToPixels = obj.parent() ? view * obj.parent()->localToContent() : view;
  PaintContext ctx{scale, scale};
  std::string error;
  bool ok = renderToPng(
      r_, w, h, Color{0, 0, 0, 0}, [&] { painter_.paint(obj, parentToPixels, 1, ctx); }, pngPath, &error);
  if (!ok && log_) log_("Capture failed: " + error);
  return ok;
}

}  // namespace eng::sdl
