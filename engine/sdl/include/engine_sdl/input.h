#pragma once
#include <map>

#include <SDL.h>

#include "engine/engine.h"

namespace eng::sdl {

// Turns SDL input and application events into the engine's touches, keys and lifecycle
// events. The mouse is touch 0, fingers take the ids from 1 up; SDL's copies of one stream
// into the other are dropped.
class InputMapper {
 public:
  explicit InputMapper(Engine& engine) : engine_(engine) {}

  // windowW/H: window size in the units of mouse coordinates.
  void handle(const SDL_Event& e, const Viewport& vp, int windowW, int windowH);
  // SDL_QUIT or the app being terminated was seen.
  bool quitSeen() const { return quit_; }

 private:
  void mouse(Phase phase, double wx, double wy, const Viewport& vp);
  void finger(const SDL_TouchFingerEvent& f, const Viewport& vp, int windowW, int windowH);
  void cancelAll();
  void suspend();
  void resume();
  void exit();

  Engine& engine_;
  bool mouseDown_ = false;
  double lastX_ = 0, lastY_ = 0;  // content point of the mouse touch
  struct Finger {
    int id;
    double x, y;
  };
  std::map<SDL_FingerID, Finger> fingers_;
  bool background_ = false;
  bool quit_ = false;
};

}  // namespace eng::sdl
