#pragma once
#include "engine/engine.h"

namespace mirelune {

// Runs the app's start-up on an engine whose services are already installed (the SDL app
// and the driver both call it), ending with the first screen opened.
void startApp(eng::Engine& engine);

}  // namespace mirelune
