#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/text_metrics.h"
#include "engine_sdl/log.h"

namespace eng::sdl {

// The file an image path opens at a content scale.
struct ResolvedImage {
  std::string file;   // full path; empty when neither the variant nor the plain file exists
  double factor = 1;  // file pixels per plain-file pixel
  bool found() const { return !file.empty(); }
};

// Finds image files under the assets folder: the variant the content scale picks, else the
// plain file. A path with no file at all is reported once and then drawn as nothing.
class ImageFiles : public ImageInfo {
 public:
  ImageFiles(std::string assetsDir, LogFn log);

  ResolvedImage resolve(const std::string& path, double contentScale) const;
  // The files to try, best first, for a variant that does not decode: the one resolve
  // picks, then the lower-threshold variants that exist, then the plain file.
  std::vector<ResolvedImage> candidates(const std::string& path, double contentScale) const;
  // The plain file's pixel size, read once.
  bool pixelSize(const std::string& path, double& w, double& h) const override;
  std::string fullPath(const std::string& path) const;
  const std::string& assetsDir() const { return dir_; }

 private:
  void reportMissing(const std::string& path) const;

  std::string dir_;
  LogFn log_;
  mutable std::map<std::string, ResolvedImage> resolved_;  // by path and suffix
  mutable std::map<std::string, std::optional<Size>> sizes_;
  mutable std::set<std::string> reported_;
};

}  // namespace eng::sdl
