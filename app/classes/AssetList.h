#pragma once
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace mirelune {

// Every image and sound the app opens, by the path it opens it with. Screens and modules
// that open a new file add it here.
const std::vector<std::string>& assetList();
bool isListedAsset(const std::string& path);

// The start-up check: one console line "Missing asset: <path>" for each listed file that
// is not under the engine's assets folder. Returns how many are missing; does nothing
// when no assets folder is set.
int checkAssets(eng::Engine& engine);

// Called for every file the app opens: a path missing from the list writes the console
// line "Asset not listed: <path>", so a forgotten entry shows up at once.
void noteAssetOpened(const std::string& path);

}  // namespace mirelune
