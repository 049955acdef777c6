#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/console.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/platform.h"
#include "engine/screens.h"
#include "engine/text_metrics.h"
#include "engine/time.h"
#include "engine/timers.h"
#include "engine/touch.h"
#include "engine/tweens.h"
#include "engine/viewport.h"

namespace eng {

// The last second of the year 9999: no real wall clock reads beyond it.
inline constexpr double kWallClockLimit = 253402300799.0;


// The stage: the root group. Screen views and overlays are its children.
class Stage : public Group {
 public:
  static std::shared_ptr<Stage> create();

 protected:
  Stage() = default;
};

// Everything the platform gives the app, injectable for tests and the driver.
struct Services {
  SystemInfo system{};
  // Wall clock in seconds; read through Engine::wallClockSeconds (whole seconds).
  std::function<double()> wallClock{};
  Audio* audio = nullptr;            // never null once the engine is built (silent default)
  MailComposer* mail = nullptr;      // never null (recording default)
  AnalyticsClient analytics{};       // sink: console by default
  ObjectCapture* capture = nullptr;  // null: capture unavailable
  const TextMetrics* metrics = nullptr;  // never null (fixed metrics default)
  const ImageInfo* images = nullptr;     // null: own-size images are 0 x 0
  std::string documentsDir{};            // where "Icon.png" goes
  std::string assetsDir{};               // where "img2/..." and "sound/..." are found
};

// One engine per process (tests build one per case). Single-threaded. Each frame at time t:
// input is dispatched, then due timers fire, then the screen manager's transition advances
// (enter when due), then tweens advance, then per-frame listeners run; the backend draws.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine in use; the app's helpers reach the engine through it.
  static Engine& current();
  static bool exists();

  Micros now() const { return now_; }
  double nowMs() const { return microsToMs(now_); }
  // Sets the current time (never backwards); input dispatched next happens at t.
  void setTime(Micros t);
  // Runs one frame's timers, transitions, tweens and frame listeners at the current time.
  void step();
  // setTime(t) then step().
  void frame(Micros t) {
    setTime(t);
    step();
  }

  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
  Timers& timers() { return timers_; }
  Tweens& tweens() { return tweens_; }
  EventDispatcher& events() { return events_; }
  TouchInput& touch() { return touch_; }
  ScreenManager& screens() { return screens_; }
  Console& console() { return console_; }
  Services& services() { return services_; }
  const Viewport& viewport() const { return viewport_; }
  void setViewport(const Viewport& v) { viewport_ = v; }

  // Per-frame listeners, run after the tweens.
  ListenerId addFrameListener(std::function<void(Micros)> fn, ScopeRef owner = {});
  // Listeners still registered (those of an ended owner go at the next frame).
  std::size_t frameListenerCount() const { return frameListeners_.size(); }
  void removeFrameListener(ListenerId id);

  // Background colour behind everything.
  Color background() const { return background_; }
  void setBackground(Color c) { background_ = c; }
  void setStatusBarHidden(bool h) { statusBarHidden_ = h; }
  bool statusBarHidden() const { return statusBarHidden_; }

  // Platform services.
  // Clamped to +-kWallClockLimit, so a clock far off any real date cannot overflow what
  // the app works out from it; NaN reads as 0.
  long long wallClockSeconds() const;
  bool sendLifecycle(Lifecycle l);             // dispatches "system"; returns handled
  bool sendKey(const std::string& keyName, bool down);  // dispatches "key"; returns handled
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void clearKeyboardFocus() { ++keyboardFocusClears_; }
  int keyboardFocusClears() const { return keyboardFocusClears_; }

 private:
  Micros now_ = 0;
  std::shared_ptr<Stage> stage_;
  Console console_;
  Timers timers_;
  Tweens tweens_;
  EventDispatcher events_;
  TouchInput touch_;
  ScreenManager screens_;
  Services services_;
  Viewport viewport_;
  Color background_{0, 0, 0, 1};
  bool statusBarHidden_ = false;
  bool quitRequested_ = false;
  int keyboardFocusClears_ = 0;
  struct FrameEntry {
    ListenerId id;
    std::shared_ptr<std::function<void(Micros)>> fn;
    ScopeRef owner;
  };
  std::vector<FrameEntry> frameListeners_;
  SilentAudio defaultAudio_;
  RecordingMail defaultMail_;
  FixedTextMetrics defaultMetrics_;
  std::unique_ptr<AnalyticsSink> consoleAnalytics_;
};

}  // namespace eng
