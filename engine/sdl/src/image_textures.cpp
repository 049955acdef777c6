#include "engine_sdl/image_textures.h"

#include <SDL_image.h>

namespace eng::sdl {

ImageTextures::ImageTextures(SDL_Renderer* renderer, const ImageFiles& files, LogFn log, FittedTextures* fitted,
                             int decodeThreads)
    : renderer_(renderer), files_(files), log_(std::move(log)), fitted_(fitted), decoder_(decodeThreads) {}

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
  for (auto it = wanted_.begin(); it != wanted_.end();) it = keep.count(it->first) ? std::next(it) : wanted_.erase(it);
  decoder_.keepOnly(keep);
}

bool ImageTextures::prefetch(const std::string& path, double contentScale) {
  if (!decoder_.threaded()) return false;
  ResolvedImage r = files_.resolve(path, contentScale);
  if (!r.found() || byFile_.count(r.file) || wanted_.count(r.file)) return true;
  wanted_.emplace(r.file, Wanted{path, contentScale});
  decoder_.request(r.file);
  return true;
}

void ImageTextures::uploadReady(double budgetMs) {
  if (wanted_.empty()) return;
  const Uint64 start = SDL_GetPerformanceCounter();
  const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
  auto spent = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerMs; };
  int made = 0;
  for (const std::string& file : decoder_.ready()) {
    if (made > 0 && spent() >= budgetMs) break;
    auto w = wanted_.find(file);
    if (w == wanted_.end()) {
      SDL_FreeSurface(decoder_.take(file));  // no longer wanted
      continue;
    }
    const Wanted want = w->second;
    wanted_.erase(w);
    get(want.path, want.contentScale);
    ++made;
  }
}

const ImageTexture& ImageTextures::get(const std::string& path, double contentScale) {
  ResolvedImage r = files_.resolve(path, contentScale);
  if (!r.found()) return none_;
  auto it = byFile_.find(r.file);
  if (it != byFile_.end()) return it->second;

  wanted_.erase(r.file);
  return byFile_.emplace(r.file, load(path, contentScale, r)).first->second;
}

ImageTexture ImageTextures::load(const std::string& path, double contentScale, const ResolvedImage& first) {
  // A file that does not decode is named, and the next variant that does is used.
  ImageTexture t;
  for (const ResolvedImage& c : files_.candidates(path, contentScale)) {
    std::string error;
    SDL_Surface* s = c.file == first.file ? decoder_.take(c.file, &error) : IMG_Load(c.file.c_str());
    if (s) {
      t.texture = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
    }
    if (!t.texture && error.empty()) error = SDL_GetError();
    if (t.texture) {
      t.factor = c.factor;
      SDL_QueryTexture(t.texture, nullptr, nullptr, &t.w, &t.h);
      SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
      break;
    }
    if (log_) log_("Image could not be opened: " + c.file + " (" + error + ")");
  }
  return t;
}

}  // namespace eng::sdl
