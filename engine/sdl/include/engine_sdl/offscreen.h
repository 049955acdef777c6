#pragma once
#include <functional>
#include <string>

#include <SDL.h>

#include "engine/display.h"

namespace eng::sdl {

// Draws into a w x h target texture cleared to `clear` (transparent is allowed), reads the
// pixels back and writes them as a PNG. The window stays the render target afterwards.
bool renderToPng(SDL_Renderer* r, int w, int h, const Color& clear, const std::function<void()>& draw,
                 const std::string& pngPath, std::string* error);

}  // namespace eng::sdl
