#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/display.h"
#include "engine_sdl/fitted_textures.h"
#include "engine_sdl/fonts.h"

namespace eng::sdl {

struct TextLineTexture {
  SDL_Texture* texture = nullptr;  // null for an empty line
  int w = 0, h = 0;
};

// A text's laid-out lines as white glyph textures, tinted when drawn.
struct RenderedText {
  std::vector<TextLineTexture> lines;
  double pixelsPerPoint = 1;  // glyph pixels per content point
};

// Glyph textures per text object and string, rebuilt when the string, font or raster size
// changes and freed once the object is removed or destroyed.
class TextTextures {
 public:
  // fitted, when given, drops its copies of a texture before it is freed.
  TextTextures(SDL_Renderer* renderer, Fonts& fonts, FittedTextures* fitted = nullptr);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // rasterScale: output pixels per content point at which the glyphs are drawn.
  const RenderedText& get(const Text& text, double rasterScale);
  // Frees the textures of texts that were removed or destroyed.
  void purge();
  std::size_t size() const { return entries_.size(); }
  // Line textures freed so far (rebuilt or purged).
  std::uint64_t released() const { return released_; }

 private:
  struct Entry {
    std::weak_ptr<const DisplayObject> owner;
    std::string key;
    RenderedText rendered;
  };
  void release(Entry& e);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  FittedTextures* fitted_;
  std::unordered_map<const DisplayObject*, Entry> entries_;
  std::uint64_t released_ = 0;
};

}  // namespace eng::sdl
