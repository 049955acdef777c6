#pragma once
#include <SDL.h>

#include "engine/display.h"
#include "engine_sdl/draw_list.h"
#include "engine_sdl/fitted_textures.h"
#include "engine_sdl/image_textures.h"
#include "engine_sdl/text_textures.h"

namespace eng::sdl {

// How a subtree lands on the current render target.
struct PaintContext {
  double contentScale = 1;  // target pixels per content point: picks image variants
  double rasterScale = 1;   // pixels per point at which glyphs are drawn
};

// Draws display objects depth first in child order; invisible objects and those whose
// effective alpha is 0 are skipped with their subtree.
class Painter {
 public:
  // fitted: optional cache of copies drawn 1:1 (used when it is enabled).
  Painter(SDL_Renderer* renderer, ImageTextures& images, TextTextures& texts, FittedTextures* fitted = nullptr)
      : r_(renderer), images_(images), texts_(texts), fitted_(fitted) {}

  // parentToPixels maps the object's parent coordinates to target pixels; parentAlpha is the
  // product of the ancestors' alphas. Draws at once on the current target.
  void paint(const DisplayObject& obj, const Affine& parentToPixels, double parentAlpha, const PaintContext& ctx);
  // The same drawing, appended to `out` (pictures and texts are loaded now) to be replayed.
  void record(DrawList& out, const DisplayObject& obj, const Affine& parentToPixels, double parentAlpha,
              const PaintContext& ctx);

 private:
  void walk(const DisplayObject& obj, const Affine& parentToPixels, double parentAlpha, const PaintContext& ctx);
  void paintLeaf(const DisplayObject& o, const Affine& m, double alpha, const PaintContext& ctx);
  // A picture filling the rect `box` (local coordinates); src in plain-file pixels, or
  // empty for the whole file.
  void paintImage(const std::string& path, const Rect& box, const Rect& src, const Affine& m, double alpha,
                  const Color& tint, const PaintContext& ctx);
  void paintText(const Text& t, const Affine& m, double alpha, const PaintContext& ctx);
  void paintRect(const DisplayObject& o, const Affine& m, double alpha);
  void paintCircle(const Circle& c, const Affine& m, double alpha);
  void paintLine(const Line& l, const Affine& m, double alpha);
  void quad(SDL_Texture* tex, const SDL_FPoint corners[4], const SDL_FPoint uv[4], SDL_Color color);

  SDL_Renderer* r_;
  ImageTextures& images_;
  TextTextures& texts_;
  FittedTextures* fitted_;
  DrawList* out_ = nullptr;  // the list being recorded
};

}  // namespace eng::sdl
