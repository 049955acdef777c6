#include "engine/display.h"
#include "engine/engine.h"

namespace eng {

std::shared_ptr<PushButton> PushButton::create(ButtonOptions opts) {
  auto b = std::shared_ptr<PushButton>(new PushButton());
  b->opts_ = std::move(opts);
  std::weak_ptr<PushButton> weak = b;
  b->addTouchListener([weak](TouchEvent& e) {
    auto self = weak.lock();
    return self ? self->handle(e) : false;
  });
  return b;
}

// Only the touch that pressed the button moves or releases it: a finger that slides onto
// it from elsewhere must not fire it.
bool PushButton::handle(TouchEvent& e) {
  TouchInput* touch = Engine::exists() ? &Engine::current().touch() : nullptr;
  auto self = std::static_pointer_cast<PushButton>(shared_from_this());
  auto letGo = [&] {
    if (touch && touch->focus(e.id).get() == this) touch->releaseFocus(e.id);
    heldTouch_ = -1;
    pressed_ = false;
  };
  switch (e.phase) {
    case Phase::Began:
      if (touch) touch->setFocus(self, e.id);
      heldTouch_ = e.id;
      pressed_ = true;
      if (opts_.onPress) opts_.onPress(e);
      break;
    case Phase::Moved:
      if (heldTouch_ == e.id) pressed_ = hitTest({e.x, e.y});
      break;
    case Phase::Ended: {
      if (heldTouch_ != e.id) break;
      bool inside = hitTest({e.x, e.y});
      letGo();
      if (inside && opts_.onRelease) opts_.onRelease(e);
      break;
    }
    case Phase::Cancelled:
      if (heldTouch_ == e.id) letGo();
      break;
  }
  return true;
}

}  // namespace eng
