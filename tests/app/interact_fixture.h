#pragma once
// A headless engine on a virtual clock with every step event recorded, and touch helpers,
// for the drag-and-tap engine's and the exercise player's tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classes/steps/lesson/StepEvents.h"
#include "engine/engine.h"

namespace interacttest {

struct StepEventRecord {
  std::string name;
  double t;  // ms
  const eng::DisplayObject* target;
};

class InteractEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<eng::Engine>();
    engine->console().setQuiet(true);
    for (const char* name : mirelune::step_events::kAll) {
      engine->events().add(name, [this](eng::Event& e) {
        events.push_back({e.name, engine->nowMs(), e.target.get()});
        return false;
      });
    }
  }
  void TearDown() override { engine.reset(); }

  // Frames every `stepMs` up to t, the last one exactly at t.
  void runTo(double tMs, double stepMs = 1000.0 / 60) {
    const eng::Micros end = eng::msToMicros(tMs);
    const eng::Micros step = eng::msToMicros(stepMs);
    for (eng::Micros t = engine->now() + step; t < end; t += step) engine->frame(t);
    if (end > engine->now()) engine->frame(end);
  }
  void advance(double ms, double stepMs = 1000.0 / 60) { runTo(now() + ms, stepMs); }
  // Whole milliseconds, so timers fire exactly when due.
  void runToExactly(double tMs) { runTo(tMs, 1); }
  void advanceExactly(double ms) { runTo(now() + ms, 1); }
  double now() const { return engine->nowMs(); }

  // Touch phases at content coordinates, at the current time; each returns whether a
  // listener kept the touch.
  bool down(double x, double y) { return engine->touch().dispatch(eng::Phase::Began, x, y); }
  bool move(double x, double y) { return engine->touch().dispatch(eng::Phase::Moved, x, y); }
  bool up(double x, double y) { return engine->touch().dispatch(eng::Phase::Ended, x, y); }
  bool cancel(double x, double y) { return engine->touch().dispatch(eng::Phase::Cancelled, x, y); }
  // Presses an object where it stands, drags it to (x, y) and lets go.
  void dragTo(const eng::DisplayObject& o, double x, double y) {
    const eng::Point from = centre(o);
    down(from.x, from.y);
    move((from.x + x) / 2, (from.y + y) / 2);
    move(x, y);
    up(x, y);
  }
  void tapOn(const eng::DisplayObject& o) {
    const eng::Point p = centre(o);
    down(p.x, p.y);
    up(p.x, p.y);
  }
  static eng::Point centre(const eng::DisplayObject& o) {
    const eng::Rect b = o.contentBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }

  bool logged(const std::string& line) const { return countLogged(line) > 0; }
  int countLogged(const std::string& line) const {
    int n = 0;
    for (const auto& l : engine->console().all()) n += l.text == line;
    return n;
  }
  // Console lines from index `from` on.
  std::vector<std::string> linesFrom(std::size_t from) const {
    std::vector<std::string> out;
    const auto& all = engine->console().all();
    for (std::size_t i = from; i < all.size(); ++i) out.push_back(all[i].text);
    return out;
  }
  std::size_t lineCount() const { return engine->console().all().size(); }

  std::vector<std::string> namesFrom(std::size_t first) const {
    std::vector<std::string> out;
    for (std::size_t i = first; i < events.size(); ++i) out.push_back(events[i].name);
    return out;
  }
  // Time of the first event of that name at or after index `from`; -1 when none.
  double timeOf(const std::string& name, std::size_t from = 0) const {
    for (std::size_t i = from; i < events.size(); ++i)
      if (events[i].name == name) return events[i].t;
    return -1;
  }
  int count(const std::string& name, std::size_t from = 0) const {
    int n = 0;
    for (std::size_t i = from; i < events.size(); ++i) n += events[i].name == name;
    return n;
  }

  std::unique_ptr<eng::Engine> engine;
  std::vector<StepEventRecord> events;
};

}  // namespace interacttest
