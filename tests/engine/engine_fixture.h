#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

// One quiet engine per test, driven on a virtual clock in milliseconds.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { engine.console().setQuiet(true); }

  void frameAt(double ms) { engine.frame(eng::msToMicros(ms)); }
  // Frames at 60 per second up to and including `ms`.
  void runTo(double ms) {
    for (double t = engine.nowMs() + 1000.0 / 60; t < ms; t += 1000.0 / 60) frameAt(t);
    frameAt(ms);
  }
  std::shared_ptr<eng::RectShape> rectOnStage(double x, double y, double w, double h,
                                              const std::string& name = "") {
    auto r = eng::RectShape::create(w, h);
    r->name = name;
    r->moveTo(x, y);
    engine.stage().insert(r);
    return r;
  }
  bool touch(eng::Phase p, double x, double y, int id = 0) { return engine.touch().dispatch(p, x, y, id); }

  eng::Engine engine;
};
