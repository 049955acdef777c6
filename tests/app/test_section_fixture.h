#pragma once
// A headless engine with one question on the stage, for the question kinds' tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classes/constants/screen.h"
#include "classes/steps/questions/QuestionModule.h"
#include "engine/engine.h"

namespace testsection {

class QuestionFixture : public ::testing::Test {
 protected:
  QuestionFixture() {
    engine.console().setQuiet(true);
    mirelune::screen = mirelune::ScreenRecord{};
  }

  // Puts the question on the stage and records its question events, as a host would.
  template <class Q>
  std::shared_ptr<Q> show(std::shared_ptr<Q> q) {
    question = q;
    engine.stage().insert(q);
    for (const char* name : {mirelune::questions::LOCKNEXT, mirelune::questions::UNLOCKNEXT})
      q->addEventListener(name, [this](eng::Event& e) {
        EXPECT_EQ(e.target.get(), question.get());
        events.push_back(e.name);
        return false;
      });
    return q;
  }

  void runTo(double ms) {
    const eng::Micros end = eng::msToMicros(ms);
    for (eng::Micros t = engine.now() + 16667; t < end; t += 16667) engine.frame(t);
    if (end > engine.now()) engine.frame(end);
  }
  void advance(double ms) { runTo(engine.nowMs() + ms); }

  static eng::Point centre(const eng::DisplayObject& o) {
    const eng::Rect b = o.contentBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  void down(eng::Point p) { engine.touch().dispatch(eng::Phase::Began, p.x, p.y); }
  void move(eng::Point p) { engine.touch().dispatch(eng::Phase::Moved, p.x, p.y); }
  void up(eng::Point p) { engine.touch().dispatch(eng::Phase::Ended, p.x, p.y); }
  void tapAt(eng::Point p) {
    down(p);
    up(p);
  }
  void tap(const eng::ObjectPtr& o) { tapAt(centre(*o)); }

  int count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event;
    return n;
  }
  int countLogged(const std::string& line) {
    int n = 0;
    for (const auto& l : engine.console().all()) n += l.text == line;
    return n;
  }

  eng::Engine engine;
  mirelune::questions::QuestionPtr question;
  std::vector<std::string> events;
};

}  // namespace testsection
