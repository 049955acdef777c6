#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace eng {

namespace {

// Engines in construction order; the newest live one is current.
std::vector<Engine*>& registry() {
  static std::vector<Engine*> engines;
  return engines;
}

// Default analytics: one console line per event, nothing kept on disk.
class ConsoleAnalytics : public AnalyticsSink {
 public:
  explicit ConsoleAnalytics(Console& console) : console_(console) {}
  void send(const std::string& trackingId, const AnalyticsEvent& e) override {
    console_.write("analytics [" + trackingId + "] " + e.category + " / " + e.action);
  }

 private:
  Console& console_;
};

}  // namespace

Engine::Engine()
    : stage_(Stage::create()),
      console_(now_),
      timers_(now_),
      tweens_(now_),
      touch_(*this),
      screens_(*this),
      consoleAnalytics_(std::make_unique<ConsoleAnalytics>(console_)) {
  services_.audio = &defaultAudio_;
  services_.mail = &defaultMail_;
  services_.metrics = &defaultMetrics_;
  services_.analytics.setSink(consoleAnalytics_.get());
  stage_->name = "stage";
  registry().push_back(this);
}

Engine::~Engine() {
  // Tear down while still current, so screens and objects can reach their engine.
  screens_.shutdown();
  frameListeners_.clear();
  stage_->removeSelf();
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Engine& Engine::current() {
  if (registry().empty()) throw std::logic_error("no engine exists");
  return *registry().back();
}

bool Engine::exists() { return !registry().empty(); }

void Engine::setTime(Micros t) { now_ = std::max(now_, t); }

void Engine::step() {
  timers_.run();
  screens_.run();
  tweens_.run();
  std::vector<ListenerId> ids;
  for (const auto& f : frameListeners_) ids.push_back(f.id);
  for (ListenerId id : ids) {
    auto it = std::find_if(frameListeners_.begin(), frameListeners_.end(),
                           [id](const FrameEntry& f) { return f.id == id; });
    if (it == frameListeners_.end()) continue;
    if (!it->owner.alive()) {
      frameListeners_.erase(it);
      continue;
    }
    auto fn = it->fn;
    (*fn)(now_);
  }
}

ListenerId Engine::addFrameListener(std::function<void(Micros)> fn, ScopeRef owner) {
  ListenerId id = nextListenerId();
  frameListeners_.push_back({id, std::make_shared<std::function<void(Micros)>>(std::move(fn)), owner});
  return id;
}

void Engine::removeFrameListener(ListenerId id) {
  std::erase_if(frameListeners_, [id](const FrameEntry& f) { return f.id == id; });
}

long long Engine::wallClockSeconds() const {
  double s = services_.wallClock
                 ? services_.wallClock()
                 : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  if (std::isnan(s)) return 0;
  return static_cast<long long>(std::floor(std::clamp(s, -kWallClockLimit, kWallClockLimit)));
}

bool Engine::sendLifecycle(Lifecycle l) {
  return events_.dispatch(Event{events::kSystem, nullptr, Fields{{"type", std::string(lifecycleType(l))}}});
}

bool Engine::sendKey(const std::string& keyName, bool down) {
  return events_.dispatch(
      Event{events::kKey, nullptr, Fields{{"keyName", keyName}, {"phase", std::string(down ? "down" : "up")}}});
}

}  // namespace eng
