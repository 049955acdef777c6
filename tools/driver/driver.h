#pragma once
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine_sdl/backend.h"
#include "json_out.h"
#include "wall_clock.h"

namespace driver {

// What the commands act on; everything is owned by the caller.
struct Context {
  eng::Engine& engine;
  eng::sdl::Backend& backend;
  eng::RecordingMail& mail;
  eng::RecordingAnalytics& analytics;
  WallClock& clock;
};

// Frames run at 60 per second: one every 16667 us.
inline constexpr eng::Micros kFrameMicros = 16667;

// Interprets one command line at a time (the commands and answers of the driver's
// documentation). Touch phases are dispatched at the current time without a frame; `tap`
// is a press, one frame a frame period later, and a release at that frame's time.
class Driver {
 public:
  explicit Driver(Context ctx) : c_(ctx) {}

  // The answer to one line; nullopt for a blank line, which is no command.
  std::optional<Json> handle(const std::string& line);
  // True once `quit` was read.
  bool finished() const { return finished_; }

 private:
  Json advance(eng::Micros duration);
  Json touch(eng::Phase phase, double x, double y);
  Json tap(double x, double y);
  Json stamped() const;  // {"t": now}

  Context c_;
  bool finished_ = false;
  double lastX_ = 0, lastY_ = 0;  // where `cancel` happens
};

}  // namespace driver
