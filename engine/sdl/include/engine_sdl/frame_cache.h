#pragma once
#include <cstdint>

#include <SDL.h>

#include "engine_sdl/draw_list.h"
#include "engine_sdl/fitted_textures.h"

namespace eng::sdl {

// The last drawn frame, kept in a target texture the size of the output: a frame that would
// draw exactly what the last one drew is shown from it instead (a still screen costs one
// copy, not every picture again).
class FrameCache {
 public:
  // What besides the draw list decides the pixels.
  struct Key {
    int w = 0, h = 0;             // output pixels
    SDL_Color clear{0, 0, 0, 0};  // the background under everything
    std::uint64_t texturesFreed = 0;
    bool operator==(const Key& o) const {
      return w == o.w && h == o.h && clear.r == o.clear.r && clear.g == o.clear.g && clear.b == o.clear.b &&
             clear.a == o.clear.a && texturesFreed == o.texturesFreed;
    }
  };

  explicit FrameCache(SDL_Renderer* renderer) : r_(renderer) {}
  ~FrameCache();
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;

  // Puts the frame on the renderer's output (the default target): from the kept one when
  // list and key match it, else drawn anew (fitted->nextFrame() is called then) and kept.
  // Returns true when it was drawn anew. A kept list is swapped with `list`, so the caller's
  // next recording reuses its buffers (clear it first).
  bool show(DrawList& list, const Key& key, FittedTextures* fitted);
  // The kept pixels are gone (the renderer lost its targets): the next frame draws anew.
  void invalidate() { valid_ = false; }

  std::uint64_t drawn() const { return drawn_; }
  std::uint64_t reused() const { return reused_; }

 private:
  bool ensureTarget(int w, int h);
  void clearTo(SDL_Color c);

  SDL_Renderer* r_;
  SDL_Texture* target_ = nullptr;
  int tw_ = 0, th_ = 0;
  bool valid_ = false;
  Key key_;
  DrawList last_;
  std::uint64_t drawn_ = 0, reused_ = 0;
};

}  // namespace eng::sdl
