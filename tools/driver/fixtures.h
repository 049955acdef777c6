#pragma once
#include <string>

#include "engine/engine.h"

// Test-only stages the driver's own tests start instead of the app (option --fixture), so
// that the driver can be checked whatever state the app is in.
namespace driver::fixtures {

// Builds the named fixture on the engine; false when there is no such fixture.
bool build(const std::string& name, eng::Engine& engine);

// The fixture stage with a screen, its objects, a key listener and a mail draft.
void buildStage(eng::Engine& engine);

}  // namespace driver::fixtures
