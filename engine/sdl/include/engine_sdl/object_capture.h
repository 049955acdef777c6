#pragma once
#include <SDL.h>

#include "engine/platform.h"
#include "engine_sdl/log.h"
#include "engine_sdl/painter.h"

namespace eng::sdl {

// Renders one object's subtree alone, framed by its own bounds on the stage (parts outside
// the visible screen included), on a transparent background.
class SdlObjectCapture : public ObjectCapture {
 public:
  SdlObjectCapture(SDL_Renderer* renderer, Painter& painter, LogFn log)
      : r_(renderer), painter_(painter), log_(std::move(log)) {}
  bool capture(const DisplayObject& obj, const std::string& pngPath, double scale) override;

  static constexpr int kMaxSide = 8192;

 private:
  SDL_Renderer* r_;
  Painter& painter_;
  LogFn log_;
};

}  // namespace eng::sdl
