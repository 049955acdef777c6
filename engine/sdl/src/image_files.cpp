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

bool ImageFiles::pixelSize(const std::string& path, double& w, double& h) const {
  auto it = sizes_.find(path);
  if (it == sizes_.end()) {
    std::optional<Size> size;
    if (SDL_Surface* s = IMG_Load(fullPath(path).c_str())) {
      size = Size{static_cast<double>(s->w), static_cast<double>(s->h)};
      SDL_FreeSurface(s);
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
