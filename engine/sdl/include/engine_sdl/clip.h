#pragma once
#include <SDL.h>

namespace eng::sdl {

// The pixels a copy may touch on the current target.
struct ClipBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The render target's whole area (the window, or the offscreen texture being drawn).
ClipBox outputBox(SDL_Renderer* r);

// A textured quad cut to what a box shows: corners clockwise from the top left with their uv,
// as for drawTexturedQuad. Zoomed or edge-crossing pictures then cost only their visible
// pixels, and SDL never scales through a temporary of the whole unclipped size.
struct ClippedQuad {
  int count = 0;  // 0: nothing visible; 4: still a quad (maybe cut); more: a convex polygon
  bool cut = false;
  SDL_FPoint corners[8];
  SDL_FPoint uv[8];
};

// tw x th: the texture's pixels. An upright quad stays an upright quad whose cut edges lie on
// whole texels just outside the box, so the visible pixels sample the texture exactly as the
// whole picture did; any other quad becomes the visible polygon with uv interpolated.
ClippedQuad clipQuad(const SDL_FPoint corners[4], const SDL_FPoint uv[4], int tw, int th, const ClipBox& box);

// Whether the quad is axis-aligned, unmirrored and unturned, with an axis-aligned uv rect.
bool isUprightQuad(const SDL_FPoint corners[4], const SDL_FPoint uv[4]);

}  // namespace eng::sdl
