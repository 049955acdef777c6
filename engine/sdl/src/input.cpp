#include "engine_sdl/input.h"

#include <set>

namespace eng::sdl {

void InputMapper::handle(const SDL_Event& e, const Viewport& vp, int windowW, int windowH) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
      mouseDown_ = true;
      SDL_CaptureMouse(SDL_TRUE);  // the release arrives even outside the window
      mouse(Phase::Began, e.button.x, e.button.y, vp);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      mouse(Phase::Moved, e.motion.x, e.motion.y, vp);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      SDL_CaptureMouse(SDL_FALSE);
      mouse(Phase::Ended, e.button.x, e.button.y, vp);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      finger(e.tfinger, vp, windowW, windowH);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelAll();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.sym == SDLK_ESCAPE) {
        if (e.type == SDL_KEYDOWN && e.key.repeat) break;
        engine_.sendKey("back", e.type == SDL_KEYDOWN);
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      suspend();
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      resume();
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      exit();
      break;
    default:
      break;
  }
}

void InputMapper::mouse(Phase phase, double wx, double wy, const Viewport& vp) {
  lastX_ = vp.toContentX(wx);
  lastY_ = vp.toContentY(wy);
  engine_.touch().dispatch(phase, lastX_, lastY_, 0);
}

void InputMapper::finger(const SDL_TouchFingerEvent& f, const Viewport& vp, int windowW, int windowH) {
  double x = vp.toContentX(f.x * windowW), y = vp.toContentY(f.y * windowH);
  auto it = fingers_.find(f.fingerId);
  if (f.type == SDL_FINGERDOWN) {
    if (it != fingers_.end()) return;
    std::set<int> used;
    for (auto& [fid, fin] : fingers_) used.insert(fin.id);
    int id = 1;
    while (used.count(id)) ++id;
    fingers_.emplace(f.fingerId, Finger{id, x, y});
    engine_.touch().dispatch(Phase::Began, x, y, id);
    return;
  }
  if (it == fingers_.end()) return;
  int id = it->second.id;
  it->second.x = x;
  it->second.y = y;
  if (f.type == SDL_FINGERUP) fingers_.erase(it);
  engine_.touch().dispatch(f.type == SDL_FINGERUP ? Phase::Ended : Phase::Moved, x, y, id);
}

void InputMapper::cancelAll() {
  if (mouseDown_) {
    mouseDown_ = false;
    SDL_CaptureMouse(SDL_FALSE);
    engine_.touch().dispatch(Phase::Cancelled, lastX_, lastY_, 0);
  }
  auto fingers = std::move(fingers_);
  fingers_.clear();
  for (auto& [fid, fin] : fingers) engine_.touch().dispatch(Phase::Cancelled, fin.x, fin.y, fin.id);
}

// SDL sends both the "will" and the "did" event; the app hears of each change once.
void InputMapper::suspend() {
  if (background_) return;
  background_ = true;
  engine_.sendLifecycle(Lifecycle::Suspend);
}

void InputMapper::resume() {
  if (!background_) return;
  background_ = false;
  engine_.sendLifecycle(Lifecycle::Resume);
}

void InputMapper::exit() {
  if (quit_) return;
  quit_ = true;
  engine_.sendLifecycle(Lifecycle::Exit);
}

}  // namespace eng::sdl
