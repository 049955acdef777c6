#include "classes/interface/TimerMilliseconds.h"

#include <algorithm>

#include "engine/engine.h"

namespace mirelune {

TimerMilliseconds::TimerMilliseconds() : engine_(&eng::Engine::current()) { lastTick = clockMs(); }

TimerMilliseconds::~TimerMilliseconds() {
  scope_.end();
  if (attached_ && eng::Engine::exists() && &eng::Engine::current() == engine_) detach();
}

double TimerMilliseconds::clockMs() const { return engine_->nowMs(); }

void TimerMilliseconds::attach() {
  listener_ = engine_->addFrameListener([this](eng::Micros) { onFrame(); }, scope_.ref());
  attached_ = true;
}

void TimerMilliseconds::detach() {
  engine_->removeFrameListener(listener_);
  attached_ = false;
}

void TimerMilliseconds::onFrame() {
  const double now = clockMs();
  totalTime = std::max(0.0, totalTime + (now - lastTick) * direct);
  lastTick = now;
}

void TimerMilliseconds::start() {
  // A second start never counts twice, and the time before it is not counted.
  if (attached_) detach();
  paused = false;
  lastTick = clockMs();
  attach();
}

void TimerMilliseconds::pause() {
  paused = true;
  if (attached_) detach();
}

void TimerMilliseconds::unpause() {
  if (!paused) return;
  paused = false;
  lastTick = clockMs();
  attach();
}

void TimerMilliseconds::reset() {
  direct = 1;
  totalTime = 0;
  lastTick = clockMs();
}

void TimerMilliseconds::countBack() {
  countingBack = true;
  direct = -1;
}

}  // namespace mirelune
