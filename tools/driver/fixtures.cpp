#include "fixtures.h"

namespace driver::fixtures {

namespace {

// Writes one console line per frame, so the log shows when frames ran.
void buildFrames(eng::Engine& engine) {
  engine.addFrameListener([&engine](eng::Micros) { engine.console().write("frame"); });
}

}  // namespace

bool build(const std::string& name, eng::Engine& engine) {
  if (name == "empty") return true;
  if (name == "frames") {
    buildFrames(engine);
    return true;
  }
  if (name == "stage") {
    buildStage(engine);
    return true;
  }
  return false;
}

}  // namespace driver::fixtures
