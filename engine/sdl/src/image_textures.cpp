#include "engine_sdl/image_textures.h"

#include <algorithm>

#include <SDL_image.h>

namespace eng::sdl {

namespace {

// The format SDL_CreateTextureFromSurface would choose for a picture with or without
// alpha: decoded straight into it, a picture needs no conversion on the render thread.
Uint32 textureFormat(SDL_Renderer* r, bool alpha) {
  SDL_RendererInfo info;
  if (r && SDL_GetRendererInfo(r, &info) == 0) {
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
      const Uint32 f = info.texture_formats[i];
      if (!SDL_ISPIXELFORMAT_FOURCC(f) && static_cast<bool>(SDL_ISPIXELFORMAT_ALPHA(f)) == alpha) return f;
    }
  }
  return alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
}

constexpr int kBandRows = 64;
constexpr long long kLargePixels = 1 << 20;  // a full-window picture at @2x and over

}  // namespace

ImageTextures::ImageTextures(SDL_Renderer* renderer, const ImageFiles& files, LogFn log, FittedTextures* fitted,
                             int decodeThreads)
    : renderer_(renderer),
      files_(files),
      log_(std::move(log)),
      fitted_(fitted),
      decoder_(decodeThreads, textureFormat(renderer, true), textureFormat(renderer, false)) {}

ImageTextures::~ImageTextures() {
  for (auto& [file, u] : uploads_) drop(u);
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
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (keep.count(it->first)) {
      ++it;
      continue;
    }
    drop(it->second);
    it = uploads_.erase(it);
  }
  decoder_.keepOnly(keep);
}

void ImageTextures::drop(Upload& u) {
  if (u.texture.texture) SDL_DestroyTexture(u.texture.texture);
  if (u.surface) SDL_FreeSurface(u.surface);
  u = Upload{};
}

bool ImageTextures::create(Upload& u) {
  SDL_Surface* s = u.surface;
  u.texture.texture = SDL_CreateTexture(renderer_, s->format->format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
  if (!u.texture.texture) return false;
  SDL_SetTextureBlendMode(u.texture.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(u.texture.texture, SDL_ScaleModeLinear);
  return true;
}

bool ImageTextures::fill(Upload& u, Uint64 deadline) {
  SDL_Surface* s = u.surface;
  do {
    const int band = std::min(kBandRows, s->h - u.rows);
    const SDL_Rect rect{0, u.rows, s->w, band};
    SDL_UpdateTexture(u.texture.texture, &rect, static_cast<const Uint8*>(s->pixels) + u.rows * s->pitch, s->pitch);
    u.rows += band;
  } while (u.rows < s->h && SDL_GetPerformanceCounter() < deadline);
  return u.rows >= s->h;
}

const ImageTexture* ImageTextures::finish(std::map<std::string, Upload>::iterator it) {
  Upload& u = it->second;
  if (!u.texture.texture && !create(u)) {
    drop(u);
    uploads_.erase(it);
    return nullptr;
  }
  fill(u, ~Uint64{0});
  SDL_FreeSurface(u.surface);
  const ImageTexture t = u.texture;
  const std::string file = it->first;
  uploads_.erase(it);
  return &byFile_.emplace(file, t).first->second;
}

std::uint64_t ImageTextures::bytes() const {
  std::uint64_t sum = 0;
  auto pixels = [](const ImageTexture& t) { return 4 * static_cast<std::uint64_t>(t.w) * static_cast<std::uint64_t>(t.h); };
  for (const auto& [file, t] : byFile_) sum += pixels(t);
  for (const auto& [file, u] : uploads_) sum += pixels(u.texture) + static_cast<std::uint64_t>(u.surface->pitch) * u.surface->h;
  return sum + decoder_.heldBytes();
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
  if (wanted_.empty() && uploads_.empty()) return;
  const Uint64 start = SDL_GetPerformanceCounter();
  const Uint64 deadline = start + static_cast<Uint64>(budgetMs * static_cast<double>(SDL_GetPerformanceFrequency()) / 1000);
  bool moved = false;  // at least one step a call, however small the budget
  // One step of an upload: its texture made, else bands filled; true once it is full.
  auto advance = [&](std::map<std::string, Upload>::iterator it) {
    Upload& u = it->second;
    if (!u.texture.texture) {
      // Making a large texture can cost a frame's budget alone: it gets a frame of its own.
      const bool large = static_cast<long long>(u.surface->w) * u.surface->h >= kLargePixels;
      if (moved && large) return false;
      moved = true;
      if (!create(u)) return finish(it), true;  // finish() drops it; get() will name the failure
      if (large) return false;
    }
    moved = true;
    if (!fill(u, deadline)) return false;
    finish(it);
    return true;
  };
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    auto next = std::next(it);
    if (!advance(it)) return;
    it = next;
  }
  for (const std::string& file : decoder_.ready()) {
    if (moved && SDL_GetPerformanceCounter() >= deadline) return;
    auto w = wanted_.find(file);
    if (w == wanted_.end()) {
      SDL_FreeSurface(decoder_.take(file));  // no longer wanted
      continue;
    }
    const Wanted want = w->second;
    wanted_.erase(w);
    const ResolvedImage r = files_.resolve(want.path, want.contentScale);
    SDL_Surface* s = r.file == file ? decoder_.take(file) : nullptr;
    if (!s) {
      get(want.path, want.contentScale);  // decoded here, with its failure named
      continue;
    }
    Upload u;
    u.surface = s;
    u.texture.factor = r.factor;
    u.texture.w = s->w, u.texture.h = s->h;
    if (!advance(uploads_.emplace(file, u).first)) return;
  }
}

const ImageTexture& ImageTextures::get(const std::string& path, double contentScale) {
  ResolvedImage r = files_.resolve(path, contentScale);
  if (!r.found()) return none_;
  auto it = byFile_.find(r.file);
  if (it != byFile_.end()) return it->second;
  auto up = uploads_.find(r.file);
  if (up != uploads_.end()) {  // needed now: the rest of its bands at once
    if (const ImageTexture* t = finish(up)) return *t;
  }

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
