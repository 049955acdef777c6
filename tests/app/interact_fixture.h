#pragma once
// The step-event fixture with touch and console helpers, for the drag-and-tap engine's and
// the exercise player's tests.
#include <string>
#include <vector>

#include "step_event_fixture.h"

namespace interacttest {

using steptest::StepEventRecord;

class InteractEngineTest : public steptest::StepEventTest {
 protected:
  // Whole milliseconds, so timers fire exactly when due.
  void advanceExactly(double ms) { runTo(now() + ms, 1); }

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
};

}  // namespace interacttest
