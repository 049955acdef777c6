#include "classes/steps/interact/DragTapEngine.h"

#include <string>

#include "classes/interface/GlobalFn.h"
#include "classes/interface/ObjectData.h"
#include "classes/steps/interact/ExerciseFields.h"
#include "classes/steps/lesson/StepEvents.h"
#include "engine/engine.h"

namespace mirelune::interact {

namespace {

using WeakList = std::vector<std::weak_ptr<eng::DisplayObject>>;

WeakList weaken(const ObjectList& list) {
  WeakList out;
  for (const auto& o : list) out.push_back(o);
  return out;
}

void say(const std::string& line) { eng::Engine::current().console().write(line); }

// Puts a listener on the object for that step, replacing one the step left there before:
// an object never carries two listeners for one step. The listener lasts until its scope
// ends; the scope is what the arm keeps to remove it.
std::shared_ptr<eng::Scope> attach(eng::DisplayObject& obj, int step, eng::TouchListener fn) {
  auto& slot = obj.ext<ArmedListeners>().byStep[step];
  if (slot) slot->end();
  slot = std::make_shared<eng::Scope>();
  obj.addTouchListener(std::move(fn), slot->ref());
  return slot;
}

void detach(eng::DisplayObject& obj, int step, const std::shared_ptr<eng::Scope>& listener) {
  listener->end();
  auto& armed = obj.ext<ArmedListeners>().byStep;
  if (auto it = armed.find(step); it != armed.end() && it->second == listener) armed.erase(it);
}

// Lets go of the touch's focus if this object holds it.
void releaseFocusOf(eng::DisplayObject& obj, int touchId) {
  eng::TouchInput& touch = eng::Engine::current().touch();
  if (touch.focus(touchId).get() == &obj) touch.releaseFocus(touchId);
}

}  // namespace

struct DragTapEngine::DragArm {
  int step = 0;
  double time = 0;
  std::weak_ptr<eng::DisplayObject> obj;
  int targetIndex = 1;
  bool invertHit = false;
  WeakList companions;
  int trigger = 1;
  std::shared_ptr<eng::Scope> listener;
};

struct DragTapEngine::TapArm {
  int step = 0;
  // The tapped object first, then the extras; the handler sits on each.
  std::vector<std::pair<std::weak_ptr<eng::DisplayObject>, std::shared_ptr<eng::Scope>>> on;
};

void DragTapEngine::objectMove(int step, double time, const eng::ObjectPtr& obj, int targetIndex,
                               bool invertHit, const ObjectList& otherObj, int trigger) {
  if (!obj || time <= kFastLimit || !scope_.alive()) return;
  auto arm = std::make_shared<DragArm>();
  arm->step = step;
  arm->time = time;
  arm->obj = obj;
  arm->targetIndex = targetIndex;
  arm->invertHit = invertHit;
  arm->companions = weaken(otherObj);
  arm->trigger = trigger;
  arm->listener = attach(*obj, step, [this, arm, scope = scope_](eng::TouchEvent& e) {
    if (!scope.alive()) return false;
    return onDrag(arm, e);
  });
}

void DragTapEngine::objectMoveGroup(int step, double time, const ObjectList& members,
                                    const std::vector<MemberParams>& params) {
  const int n = static_cast<int>(members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    const MemberParams p = i < params.size() ? params[i] : MemberParams{};
    objectMove(step, time, members[i], p.targetIndex.value_or(1), p.invertHit.value_or(false),
               p.otherObj, n);
  }
}

void DragTapEngine::objectTap(int step, double time, const eng::ObjectPtr& obj,
                              const ObjectList& extras) {
  if (!obj || time <= kFastLimit || !scope_.alive()) return;
  auto arm = std::make_shared<TapArm>();
  arm->step = step;
  ObjectList all{obj};
  all.insert(all.end(), extras.begin(), extras.end());
  for (const auto& o : all) {
    if (!o) continue;
    auto listener = attach(*o, step, [this, arm, scope = scope_](eng::TouchEvent& e) {
      if (!scope.alive()) return false;
      return onTap(arm, e);
    });
    arm->on.emplace_back(o, std::move(listener));
  }
}

bool DragTapEngine::guard(int step, const char* who, eng::DisplayObject& obj, int touchId) const {
  const int current = hooks_.currentStep();
  if (current == step) return true;
  say(std::string(who) + ":step error! " + std::to_string(current) + " " + std::to_string(step));
  releaseFocusOf(obj, touchId);
  obj.ext<DragFields>().isFocus = false;
  return false;
}

bool DragTapEngine::onDrag(const std::shared_ptr<DragArm>& arm, eng::TouchEvent& e) {
  eng::ObjectPtr obj = arm->obj.lock();
  if (!obj) return false;
  if (!guard(arm->step, "objectMove", *obj, e.id)) {
    detach(*obj, arm->step, arm->listener);
    return false;
  }
  DragFields& f = obj->ext<DragFields>();
  switch (e.phase) {
    case eng::Phase::Began:
      eng::Engine::current().touch().setFocus(obj, e.id);
      f.isFocus = true;
      f.markX = obj->x();
      f.markY = obj->y();
      for (const auto& w : arm->companions) {
        if (auto c = w.lock()) {
          DragFields& cf = c->ext<DragFields>();
          cf.markX = c->x();
          cf.markY = c->y();
        }
      }
      break;
    case eng::Phase::Moved: {
      if (!f.isFocus) break;
      const double dx = e.x - e.xStart, dy = e.y - e.yStart;
      obj->moveTo(*f.markX + dx, *f.markY + dy);
      for (const auto& w : arm->companions) {
        auto c = w.lock();
        if (!c) continue;
        const DragFields& cf = c->ext<DragFields>();
        if (cf.markX && cf.markY) c->moveTo(*cf.markX + dx, *cf.markY + dy);
      }
      break;
    }
    case eng::Phase::Ended:
    case eng::Phase::Cancelled:
      if (!f.isFocus) break;
      f.isFocus = false;
      releaseFocusOf(*obj, e.id);
      release(arm, *obj, e.phase == eng::Phase::Cancelled);
      break;
  }
  return false;  // a drag lets every touch through to what lies beneath
}

void DragTapEngine::release(const std::shared_ptr<DragArm>& arm, eng::DisplayObject& obj,
                            bool cancelled) {
  const TargetInfo& targets = obj.ext<TargetInfo>();
  const std::size_t index = static_cast<std::size_t>(arm->targetIndex - 1);
  if (arm->targetIndex < 1 || index >= targets.size()) return;
  const DropRecord& r = targets[index];
  const double x = obj.x(), y = obj.y();
  const bool inside = r.left < x && x < r.left + r.width && r.top < y && y < r.top + r.height;
  // A cancelled drag never lands: it goes home like a miss.
  if (cancelled || inside == arm->invertHit) {
    say("Out of target range");
    snap(*arm, r.homeKey);
    return;
  }
  say("Within target range");
  detach(obj, arm->step, arm->listener);
  const int counter = hooks_.moveCounter() + 1;
  hooks_.setMoveCounter(counter);
  say("moveCounter/trigger: " + std::to_string(counter) + "/" + std::to_string(arm->trigger));
  if (counter == arm->trigger) {
    if (arm->trigger != 1) snap(*arm, r.homeKey + 1);
    hooks_.advance();
  } else {
    lockPrev();
    snap(*arm, r.homeKey + 1);
  }
}

void DragTapEngine::snap(const DragArm& arm, int key) const {
  if (auto obj = arm.obj.lock()) newPos(0, arm.time, obj, key);
  for (const auto& w : arm.companions) {
    auto c = w.lock();
    if (!c) continue;
    newPos(0, arm.time, c, key + c->ext<DragFields>().offset);
  }
}

bool DragTapEngine::onTap(const std::shared_ptr<TapArm>& arm, eng::TouchEvent& e) {
  eng::ObjectPtr touched = e.target;
  if (!touched) return false;
  auto removeAll = [&arm] {
    for (auto& [w, listener] : arm->on) {
      if (auto o = w.lock()) detach(*o, arm->step, listener);
    }
  };
  if (!guard(arm->step, "objectTap", *touched, e.id)) {
    removeAll();
    return false;
  }
  DragFields& f = touched->ext<DragFields>();
  switch (e.phase) {
    case eng::Phase::Began:
      eng::Engine::current().touch().setFocus(touched, e.id);
      f.isFocus = true;
      break;
    case eng::Phase::Ended:
      if (!f.isFocus) break;
      f.isFocus = false;
      releaseFocusOf(*touched, e.id);
      say("Tapped");
      removeAll();
      hooks_.advance();
      break;
    case eng::Phase::Cancelled:
      // Not a tap: the object lets go and stays armed.
      f.isFocus = false;
      releaseFocusOf(*touched, e.id);
      break;
    case eng::Phase::Moved:
      break;
  }
  return true;
}

void DragTapEngine::lockPrev() { dispatch(step_events::LOCKPREV); }
void DragTapEngine::unlockPrev() { dispatch(step_events::UNLOCKPREV); }
void DragTapEngine::unlockNext() { dispatch(step_events::UNLOCKNEXT); }

void DragTapEngine::dispatch(const char* name) const {
  eng::Event e;
  e.name = name;
  e.target = hooks_.eventTarget();
  eng::Engine::current().events().dispatch(std::move(e));
}

}  // namespace mirelune::interact
