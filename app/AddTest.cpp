#include "AddTest.h"

#include <cstdio>

#include "classes/constants/screen.h"
#include "engine/engine.h"

namespace mirelune {

namespace {

std::shared_ptr<AddTest> instance;

constexpr const char* kCircleNames[4] = {"rotateRTest", "rotateLTest", "scaleUTest", "scaleDTest"};

// Numbers as the console shows them elsewhere: no trailing zeros.
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.14g", v);
  return buf;
}

std::string nameOf(const eng::DisplayObject& o) { return o.name.empty() ? "Unknow" : o.name; }

}  // namespace

std::shared_ptr<AddTest> AddTest::create(double px, double py) {
  std::shared_ptr<AddTest> aid(new AddTest());
  aid->self_ = aid;
  aid->px = px;
  aid->py = py;

  eng::Engine& engine = eng::Engine::current();
  const eng::Viewport& view = engine.viewport();
  const double x = eng::kContentWidth - view.left - 32;
  const double ys[4] = {32, 96, 160, 224};
  for (int i = 0; i < 4; ++i) {
    auto circle = eng::Circle::create(32);
    circle->name = kCircleNames[i];
    circle->fill = eng::Color{1, 0, 0, 0.25};
    circle->moveTo(x, view.top + ys[i]);
    engine.stage().insert(circle);
    // The listener keeps the aid alive as long as its circles are on the stage.
    circle->addTouchListener([aid, i](eng::TouchEvent& e) { return aid->circleTouch(i, e); });
  }
  return aid;
}

void AddTest::addObject(const eng::ObjectPtr& object) {
  if (!object) return;
  std::weak_ptr<AddTest> self = self_;
  object->addTouchListener([self](eng::TouchEvent& e) {
    auto aid = self.lock();
    return aid ? aid->locationTest(e) : true;
  });
}

bool AddTest::locationTest(eng::TouchEvent& e) {
  const eng::ObjectPtr& object = e.target;
  if (!object) return true;
  eng::Engine& engine = eng::Engine::current();
  PlacementState& state = object->ext<PlacementState>();
  switch (e.phase) {
    case eng::Phase::Began:
      engine.touch().setFocus(object, e.id);
      state.hasFocus = true;
      testObj = object;
      state.oldX = object->x();
      state.oldY = object->y();
      break;
    case eng::Phase::Moved:
      if (state.hasFocus) object->moveTo(state.oldX + (e.x - e.xStart), state.oldY + (e.y - e.yStart));
      break;
    case eng::Phase::Ended:
    case eng::Phase::Cancelled:
      engine.touch().releaseFocus(e.id);
      state.hasFocus = false;
      engine.console().write(nameOf(*object) + ": " + num(px - object->x()) + " " +
                             num(py - object->y()));
      break;
  }
  return true;
}

bool AddTest::circleTouch(int circle, eng::TouchEvent& e) {
  const eng::ObjectPtr& self = e.target;
  if (!self) return true;
  eng::Engine& engine = eng::Engine::current();
  PlacementState& state = self->ext<PlacementState>();
  if (e.phase == eng::Phase::Began) {
    engine.touch().setFocus(self, e.id);
    state.hasFocus = true;
    return true;
  }
  if (e.phase == eng::Phase::Moved) return true;

  engine.touch().releaseFocus(e.id);
  state.hasFocus = false;
  auto object = testObj.lock();
  if (!object || object->isRemoved()) return true;
  const std::string who = nameOf(*object) + ": ";
  switch (circle) {
    case 0:
    case 1:
      object->setRotation(object->rotation() + (circle == 0 ? 5 : -5));
      engine.console().write(who + "Rotation: " + num(object->rotation()));
      break;
    default: {
      const double step = circle == 2 ? 0.05 : -0.05;
      object->setScale(object->xScale() + step, object->yScale() + step);
      engine.console().write(who + "Scale: " + num(object->xScale()));
      break;
    }
  }
  return true;
}

void G_addTest(const eng::ObjectPtr& object, std::optional<double> x, std::optional<double> y) {
  if (!instance) instance = AddTest::create(x.value_or(screen.centerX), y.value_or(screen.centerY));
  instance->addObject(object);
}

void resetAddTest() { instance.reset(); }

}  // namespace mirelune
