#include "engine_sdl/image_textures.h"

#include <SDL_image.h>

namespace eng::sdl {

ImageTextures::ImageTextures(SDL_Renderer* renderer, const ImageFiles& files, LogFn log, FittedTextures* fitted)
    : renderer_(renderer), files_(files), log_(std::move(log)), fitted_(fitted) {}

ImageTextures::~ImageTextures() {
  for (auto& [file, t] : byFile_) {
    if (!t.texture) continue;
    if (fitted_) fitted_->forget(t.texture);
    SDL_DestroyTexture(t.texture);
  }
}

void ImageTextures::keepOnly(const std::vector<std::string>& paths, double contentScale) {
  std::set<std::string> keep;
  for (const std::string& p : paths) {
    ResolvedImage r = files_.resolve(p, contentScale);
    if (r.found()) keep.insert(r.file);
  }
  for (auto it = byFile_.begin(); it != byFile_.end();) {
    if (keep.count(it->first)) {
      ++it;
      continue;
    }
    if (it->second.texture) {
      if (fitted_) fitted_->forget(it->second.texture);
      SDL_DestroyTexture(it->second.texture);
      ++released_;
    }
    it = byFile_.erase(it);
  }
}

const ImageTexture& ImageTextures::get(const std::string& path, double contentScale) {
  ResolvedImage r = files_.resolve(path, contentScale);
  if (!r.found()) return none_;
  auto it = byFile_.find(r.file);
  if (it != byFile_.end()) return it->second;

  // A file that does not decode is named, and the next variant that does is used.
  ImageTexture t;
  for (const ResolvedImage& c : files_.candidates(path, contentScale)) {
    t.texture = IMG_LoadTexture(renderer_, c.file.c_str());
    if (t.texture) {
      t.factor = c.factor;
      SDL_QueryTexture(t.texture, nullptr, nullptr, &t.w, &t.h);
      SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
      break;
    }
    if (log_) log_("Image could not be opened: " + c.file + " (" + SDL_GetError() + ")");
  }
  return byFile_.emplace(r.file, t).first->second;
}

}  // namespace eng::sdl
