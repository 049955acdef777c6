#pragma once
#include "engine/events.h"
#include "engine/scope.h"
#include "engine/time.h"

namespace eng {
class Engine;
}

namespace mirelune {

// A stopwatch driven by the frame loop, on the engine's clock. It counts while started and
// not paused; paused time is never counted; reset clears the total; after countBack it
// counts down to zero.
class TimerMilliseconds {
 public:
  TimerMilliseconds();
  ~TimerMilliseconds();
  TimerMilliseconds(const TimerMilliseconds&) = delete;
  TimerMilliseconds& operator=(const TimerMilliseconds&) = delete;

  void start();
  void pause();
  void unpause();
  void reset();
  void countBack();

  double lastTick = 0;  // ms, clock reading at the last frame counted
  bool paused = true;
  double totalTime = 0;  // ms
  double direct = 1;     // applied to each frame's time
  bool countingBack = false;

 private:
  void attach();
  void detach();
  void onFrame();
  double clockMs() const;

  eng::Engine* engine_;
  eng::Scope scope_;
  eng::ListenerId listener_ = 0;
  bool attached_ = false;
};

}  // namespace mirelune
