#include "engine_sdl/frame_cache.h"

#include <utility>

namespace eng::sdl {

namespace {

// The window's own format where the renderer can draw into it: the copy to the output is then
// a plain memory copy in software.
Uint32 targetFormat(SDL_Renderer* r) {
  SDL_Window* w = SDL_RenderGetWindow(r);
  SDL_RendererInfo info;
  if (w && SDL_GetRendererInfo(r, &info) == 0) {
    const Uint32 f = SDL_GetWindowPixelFormat(w);
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (info.texture_formats[i] == f && !SDL_ISPIXELFORMAT_INDEXED(f)) return f;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

FrameCache::~FrameCache() {
  if (target_) SDL_DestroyTexture(target_);
}

bool FrameCache::ensureTarget(int w, int h) {
  if (target_ && tw_ == w && th_ == h) return true;
  if (target_) SDL_DestroyTexture(target_);
  target_ = SDL_CreateTexture(r_, targetFormat(r_), SDL_TEXTUREACCESS_TARGET, w, h);
  tw_ = w, th_ = h;
  if (!target_) return false;
  // Copied 1:1 over everything: no blending, no filtering.
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
  return true;
}

void FrameCache::clearTo(SDL_Color c) {
  SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(r_);
}

bool FrameCache::show(DrawList& list, const Key& key, FittedTextures* fitted) {
  SDL_SetRenderTarget(r_, nullptr);
  if (list.empty()) {  // a clear is cheaper than a copy
    clearTo(key.clear);
    valid_ = false;
    ++drawn_;
    return true;
  }
  if (valid_ && key == key_ && list == last_) {
    SDL_RenderCopy(r_, target_, nullptr, nullptr);
    ++reused_;
    return false;
  }
  ++drawn_;
  if (fitted) fitted->nextFrame();
  if (!ensureTarget(key.w, key.h) || SDL_SetRenderTarget(r_, target_) != 0) {
    // No offscreen target: draw straight to the output, keep nothing.
    SDL_SetRenderTarget(r_, nullptr);
    clearTo(key.clear);
    list.replay(r_, fitted);
    valid_ = false;
    return true;
  }
  clearTo(key.clear);
  list.replay(r_, fitted);
  SDL_SetRenderTarget(r_, nullptr);
  SDL_RenderCopy(r_, target_, nullptr, nullptr);
  std::swap(last_, list);
  key_ = key;
  valid_ = true;
  return true;
}

}  // namespace eng::sdl
