#include "classes/AssetList.h"

#include <filesystem>
#include <unordered_set>

#include "engine/engine.h"

namespace mirelune {

namespace {

const std::unordered_set<std::string>& listed() {
  static const std::unordered_set<std::string> set(assetList().begin(), assetList().end());
  return set;
}

}  // namespace

bool isListedAsset(const std::string& path) { return listed().count(path) != 0; }

int checkAssets(eng::Engine& engine) {
  const std::string& dir = engine.services().assetsDir;
  if (dir.empty()) return 0;
  int missing = 0;
  for (const std::string& path : assetList()) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(dir) / path, ec)) {
      engine.console().write("Missing asset: " + path);
      ++missing;
    }
  }
  return missing;
}

void noteAssetOpened(const std::string& path) {
  if (path.empty() || isListedAsset(path)) return;
  if (eng::Engine::exists()) eng::Engine::current().console().write("Asset not listed: " + path);
}

}  // namespace mirelune
