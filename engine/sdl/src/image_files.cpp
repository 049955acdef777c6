#include "engine_sdl/image_files.h"

#include <filesystem>

#include <SDL_image.h>

#include "engine/viewport.h"

namespace eng::sdl {

ImageFiles::ImageFiles(std::string assetsDir, LogFn log) : dir_(std::move(assetsDir)), log_(std::move(log)) {}

std::string ImageFiles::fullPath(const std::string& path) const {
  if (!path.empty() && path.front() == '/') return path;
  return dir_ + path;
}

ResolvedImage ImageFiles::resolve(const std::string& path, double contentScale) const {
  Variant v = chooseVariant(contentScale);
  std::string key = path + '\n' + v.suffix;
  auto it = resolved_.find(key);
  if (it != resolved_.end()) return it->second;

  ResolvedImage r;
  std::error_code ec;
  std::string variantFile = fullPath(variantPath(path, v.suffix));
  std::string plainFile = fullPath(path);
  if (std::filesystem::is_regular_file(variantFile, ec)) {
    r = {variantFile, v.factor};
  } else if (std::filesystem::is_regular_file(plainFile, ec)) {
    r = {plainFile, 1};
  } else {
    reportMissing(path);
  }
  resolved_.emplace(key, r);
  return r;
}

std::vector<ResolvedImage> ImageFiles::candidates(const std::string& path, double contentScale) const {
  // Variants by falling threshold; "@3x" starts below "@2x".
  static const Variant kByThreshold[] = {{"@4x", 4}, {"@2x", 2}, {"@3x", 3}, {"", 1}};
  std::vector<ResolvedImage> out;
  const ResolvedImage first = resolve(path, contentScale);
  if (!first.found()) return out;
  out.push_back(first);
  const Variant chosen = chooseVariant(contentScale);
  bool below = false;
  for (const Variant& v : kByThreshold) {
    if (v.suffix == chosen.suffix) {
      below = true;
      continue;
    }
    if (!below) continue;
    std::error_code ec;
    std::string file = fullPath(v.suffix.empty() ? path : variantPath(path, v.suffix));
    if (file != first.file && std::filesystem::is_regular_file(file, ec)) out.push_back({file, v.factor});
  }
  return out;
}

bool ImageFiles::pixelSize(const std::string& path, double& w, double& h) const {
  auto it = sizes_.find(path);
  if (it == sizes_.end()) {
    std::optional<Size> size;
    const std::string file = fullPath(path);
    std::error_code ec;
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      size = Size{static_cast<double>(s->w), static_cast<double>(s->h)};
      SDL_FreeSurface(s);
    } else if (std::filesystem::is_regular_file(file, ec)) {
      if (log_) log_("Image could not be opened: " + file + " (" + SDL_GetError() + ")");
    } else {
      reportMissing(path);
    }
    it = sizes_.emplace(path, size).first;
  }
  if (!it->second) return false;
  w = it->second->w;
  h = it->second->h;
  return true;
}

void ImageFiles::reportMissing(const std::string& path) const {
  if (reported_.insert(path).second && log_) log_("Image not found: " + path);
}

}  // namespace eng::sdl
