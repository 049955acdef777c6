#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/time.h"
#include "engine/value.h"

namespace eng {

class Engine;

// A screen of the screen manager. The manager creates its view (a group named after the
// screen, on the stage below any overlays) before create runs; the view's scope ends when
// the screen is destroyed, which cancels the timers and tweens bound to it.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual void create(const Params& params) { (void)params; }
  virtual void willEnter(const Params& params) { (void)params; }
  virtual void enter(const Params& params) { (void)params; }
  virtual void exit() {}
  virtual void destroy() {}

  const std::shared_ptr<Group>& view() const { return view_; }
  const std::string& screenName() const { return name_; }

 private:
  friend class ScreenManager;
  std::shared_ptr<Group> view_;
  std::string name_;
};

struct GotoOptions {
  double time = 500;  // fade time in ms
  Params params{};
};

class ScreenManager {
 public:
  static constexpr double kDefaultFadeMs = 500;
  explicit ScreenManager(Engine& engine) : engine_(engine) {}
  ~ScreenManager();

  using Factory = std::function<std::unique_ptr<Screen>()>;
  void registerScreen(const std::string& name, Factory factory);

  // Creates the screen if it does not exist (create), tells it it is about to enter
  // (willEnter), tells the current one it exits, then fades; enter runs in the first frame
  // at or after the fade time, after that frame's timers. Ignored, with one console line,
  // while a transition runs.
  void gotoScene(const std::string& name, GotoOptions opts = {});

  std::string currentName() const;
  std::string previousName() const { return previous_; }
  Screen* current() const;
  Screen* find(const std::string& name) const;
  std::vector<std::string> existing() const;  // in creation order
  bool inTransition() const { return transition_.has_value(); }

  // Destroys every screen but the current one (their destroy phases run).
  void removeOthers();
  void removeScene(const std::string& name);

  // Engine teardown: deletes every screen and its view without running destroy phases.
  void shutdown();

  // Frame phase, after the timers: advances fades and runs enter when due.
  void run();

  // Which screen a display object belongs to ("" for stage overlays).
  std::string screenOf(const DisplayObject* obj) const;

  // Backend hooks: `created` runs with a new screen's view once its create and willEnter
  // phases have built it (a renderer loads its pictures then, during the fade); `destroyed`
  // runs after a screen's destroy phase (a renderer may release what it alone used).
  void setHooks(std::function<void(const Group& view)> created, std::function<void()> destroyed) {
    created_ = std::move(created);
    destroyed_ = std::move(destroyed);
  }

 private:
  struct Transition {
    std::string from;  // "" when there was no screen
    std::string to;
    Micros start;
    Micros duration;
    Params params;
  };
  struct Entry {
    std::string name;
    std::unique_ptr<Screen> screen;
  };
  void destroyEntry(std::size_t index);

  Engine& engine_;
  std::map<std::string, Factory> factories_;
  std::vector<Entry> screens_;
  std::string current_;
  std::string previous_;
  std::optional<Transition> transition_;
  std::function<void(const Group&)> created_;
  std::function<void()> destroyed_;
};

}  // namespace eng
