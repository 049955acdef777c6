#include "engine_sdl/text_textures.h"

#include <cmath>

namespace eng::sdl {

TextTextures::TextTextures(SDL_Renderer* renderer, Fonts& fonts, FittedTextures* fitted)
    : renderer_(renderer), fonts_(fonts), fitted_(fitted) {}

TextTextures::~TextTextures() {
  for (auto& [obj, e] : entries_) release(e);
}

void TextTextures::release(Entry& e) {
  for (auto& line : e.rendered.lines) {
    if (!line.texture) continue;
    if (fitted_) fitted_->forget(line.texture);
    SDL_DestroyTexture(line.texture);
    ++released_;
  }
  e.rendered.lines.clear();
}

const RenderedText& TextTextures::get(const Text& text, double rasterScale) {
  const TextOptions& o = text.options();
  int px = std::max(1, static_cast<int>(std::lround(o.size * rasterScale)));
  const auto& lines = text.lines();
  std::string key = o.font + '\x1f' + std::to_string(px);
  for (const auto& l : lines) key += '\x1f' + l;

  Entry& e = entries_[&text];
  // The address may belong to a new object once the old one is gone.
  bool sameOwner = !e.owner.expired() && e.owner.lock().get() == &text;
  if (sameOwner && e.key == key) return e.rendered;

  release(e);
  e.owner = text.weak_from_this();
  e.key = std::move(key);
  e.rendered.pixelsPerPoint = o.size > 0 ? px / o.size : 1;
  TTF_Font* font = fonts_.get(o.font, px);
  for (const auto& l : lines) {
    TextLineTexture t;
    if (font && !l.empty()) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, l.c_str(), SDL_Color{255, 255, 255, 255})) {
        t.texture = SDL_CreateTextureFromSurface(renderer_, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
        if (t.texture) {
          SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
        }
      }
    }
    e.rendered.lines.push_back(t);
  }
  return e.rendered;
}

void TextTextures::purge() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto owner = it->second.owner.lock();
    if (!owner || owner->isRemoved()) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng::sdl
