#pragma once
#include <string>

#include "engine/engine.h"

namespace bench {

// Writes the pictures the frame benchmark shows (plain and @2x files) into assetsDir/img2/
// and links the built fonts beside them.
void writeBenchAssets(const std::string& assetsDir);

// `pictures` images and a quarter as many texts spread over the visible screen, rotated,
// scaled and faded like a busy lesson step; returns the group that holds them.
eng::Group& buildBenchStage(eng::Engine& engine, int pictures = 200);

// Seconds on the monotonic clock, comparable between processes.
double monotonicSeconds();

}  // namespace bench
