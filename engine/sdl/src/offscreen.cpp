#include "engine_sdl/offscreen.h"

#include <SDL_image.h>

#include "engine_sdl/shapes.h"

namespace eng::sdl {

bool renderToPng(SDL_Renderer* r, int w, int h, const Color& clear, const std::function<void()>& draw,
                 const std::string& pngPath, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return false;
  };
  SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return fail("no offscreen target");
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!pixels) {
    SDL_DestroyTexture(target);
    return fail("no surface");
  }
  bool ok = SDL_SetRenderTarget(r, target) == 0;
  if (ok) {
    SDL_Color c = toSdlColor(clear, 1);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    draw();
    ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0;
    if (!ok) fail("cannot read pixels");
  } else {
    fail("cannot draw offscreen");
  }
  SDL_SetRenderTarget(r, nullptr);
  if (ok && IMG_SavePNG(pixels, pngPath.c_str()) != 0) ok = fail("cannot write " + pngPath);
  SDL_FreeSurface(pixels);
  SDL_DestroyTexture(target);
  return ok;
}

}  // namespace eng::sdl
