#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace bench {

// One step of a walk through the app: run frames for `ms` of virtual time, tap a point
// (press, one frame, release, as the driver does), or mark where the measured part begins.
struct Move {
  enum Kind { Advance, Tap, Mark } kind;
  double ms = 0, x = 0, y = 0;
};

// A way from start-up to a screen at a step, as tests/driver/scripts walk it.
struct Walk {
  std::string name;
  std::string scene;  // the screen it must reach
  std::vector<Move> moves;
};

// Every built screen at its busiest step; the marks start each section's first seconds.
const std::vector<Walk>& appWalks();
const Walk* findWalk(const std::string& name);

// Plays the walk on a virtual clock from the engine's current time, calling eachFrame after
// every frame with whether the mark has been passed. False when the screen is not reached.
bool playWalk(eng::Engine& engine, const Walk& walk, const std::function<void(bool marked)>& eachFrame = {});

// The app's services for a run outside the driver (mail recorded, a fixed wall clock, a
// fresh documents folder), then the app's start-up and its frame at t = 0.
struct AppRun {
  explicit AppRun(eng::Engine& engine);
  ~AppRun();
  eng::RecordingMail mail;
  std::string docs;
};

}  // namespace bench
