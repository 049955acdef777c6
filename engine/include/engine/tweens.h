#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display.h"
#include "engine/scope.h"
#include "engine/time.h"

namespace eng {

using TweenId = std::uint64_t;

// tweens.to(obj, {.delay = 500, .time = 500, .x = 100, .onComplete = f})
struct TweenSpec {
  double delay = 0;  // ms
  double time = 500; // ms; 0 sets the values when the delay has run
  std::optional<double> x{}, y{}, alpha{}, xScale{}, yScale{}, rotation{};
  std::function<void()> onComplete{};
  ScopeRef owner{};  // optional extra owner; the tweened object always owns its tweens
};

// Linear tweens. A tween takes its start values when its delay has run; when it starts it
// takes its properties over from any other running tween on the object (later wins); a
// tween left with no property ends at once without its completion callback. Removing the
// object stops its tweens silently.
class Tweens {
 public:
  explicit Tweens(const Micros& now) : now_(now) {}
  TweenId to(const ObjectPtr& obj, TweenSpec desc);
  void cancel(TweenId id);
  // Stops every tween of the object (no completion callbacks).
  void cancelAll(const DisplayObject* obj);
  bool running(TweenId id) const;
  std::size_t size() const;

  // An immediate set on the object: running tweens lose these properties.
  void takeOver(const DisplayObject* obj, unsigned props);

  // Frame phase: starts due tweens, advances all, runs completions.
  void run();

 private:
  struct Entry {
    TweenId id;
    std::weak_ptr<DisplayObject> obj;
    const DisplayObject* raw;
    Micros start;
    Micros duration;
    unsigned props;  // still animated
    bool started = false;
    bool done = false;
    double from[6]{};
    double to[6]{};
    std::function<void()> onComplete;
    ScopeRef owner;
  };
  const Micros& now_;
  std::vector<Entry> entries_;
  TweenId nextId_ = 1;
};

}  // namespace eng
