#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scope.h"
#include "engine/time.h"

namespace eng {

using TimerId = std::uint64_t;

struct TimerEvent {
  TimerId id = 0;
  int count = 0;  // how many times this timer has fired, this call included
  Micros time = 0;
};

// Timers fire on the first frame at or after their due time; those due in one frame fire
// in due-time order, ties in arming order. A timer never fires inside the call that armed
// it, nor in the frame's timer phase that armed it.
class Timers {
 public:
  explicit Timers(const Micros& now) : now_(now) {}
  // iterations: 1 fires once, n fires n times, 0 or less repeats for ever.
  TimerId after(double delayMs, std::function<void(TimerEvent&)> fn, int iterations = 1,
                ScopeRef owner = {});
  TimerId after(double delayMs, std::function<void()> fn, ScopeRef owner = {}) {
    return after(delayMs, [f = std::move(fn)](TimerEvent&) { f(); }, 1, owner);
  }
  // Safe from inside any callback, also the timer's own.
  void cancel(TimerId id);
  bool pending(TimerId id) const;
  std::size_t size() const;

  // Frame phase: fires every timer due at `now`.
  void run();

 private:
  struct Entry {
    TimerId id;
    Micros due;
    Micros period;
    int remaining;  // <= 0: for ever
    int count;
    std::uint64_t seq;  // arming order
    std::shared_ptr<std::function<void(TimerEvent&)>> fn;  // shared: survives a cancel from inside
    ScopeRef owner;
    bool cancelled = false;
  };
  const Micros& now_;
  std::vector<Entry> entries_;
  TimerId nextId_ = 1;
  std::uint64_t nextSeq_ = 1;
};

}  // namespace eng
