#pragma once
// A headless engine on a virtual clock with every step event recorded: the base of the
// lesson player's and the exercise player's fixtures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classes/steps/lesson/StepEvents.h"
#include "engine/engine.h"

namespace steptest {

struct StepEventRecord {
  std::string name;
  double t;  // ms
  const eng::DisplayObject* target;
};

class StepEventTest : public ::testing::Test {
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
  // Runs whole milliseconds, so timers fire exactly when due.
  void runToExactly(double tMs) { runTo(tMs, 1); }
  double now() const { return engine->nowMs(); }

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

}  // namespace steptest
