#include "engine/touch.h"

#include <set>

#include "engine/engine.h"

namespace eng {

namespace {

// Leaves under the point, top-most drawn first. Hidden or fully transparent branches are
// skipped whole: nothing inside them can be seen, so nothing there is touched.
void collectHits(const ObjectPtr& obj, Point p, double alpha, std::vector<ObjectPtr>& out) {
  if (!obj->isVisible()) return;
  double a = alpha * obj->alpha();
  if (a <= 0) return;
  if (obj->kind() == Kind::Group) {
    auto kids = static_cast<const Group&>(*obj).children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(*it, p, a, out);
    return;
  }
  if (obj->hitTest(p)) out.push_back(obj);
}

bool stillThere(const DisplayObject& o) { return !o.isRemoved() && o.isOnStage(); }

}  // namespace

bool TouchInput::dispatch(Phase phase, double x, double y, int touchId) {
  const bool ends = phase == Phase::Ended || phase == Phase::Cancelled;
  const bool inTransition = engine_.screens().inTransition();
  if (phase == Phase::Began) touches_[touchId] = TouchState{x, y, inTransition};
  auto rec = touches_.find(touchId);
  // A touch begun during a transition stays dropped to its end.
  bool dropped = inTransition || (rec != touches_.end() && rec->second.blocked);

  TouchEvent e;
  e.phase = phase;
  e.x = x, e.y = y;
  e.xStart = rec != touches_.end() ? rec->second.xStart : x;
  e.yStart = rec != touches_.end() ? rec->second.yStart : y;
  e.id = touchId;
  e.time = engine_.now();
  if (ends && rec != touches_.end()) touches_.erase(rec);
  if (dropped) return false;

  if (ObjectPtr holder = focus(touchId)) return holder->dispatchTouch(e);
  focus_.erase(touchId);

  std::vector<ObjectPtr> hits;
  collectHits(engine_.stagePtr(), {x, y}, 1.0, hits);
  std::set<const DisplayObject*> groupsDone;
  for (const auto& leaf : hits) {
    if (!stillThere(*leaf)) continue;
    if (leaf->hasTouchListeners() && leaf->dispatchTouch(e)) return true;
    // Then the groups above it, nearest first, each once per touch phase.
    std::vector<ObjectPtr> ancestors;
    for (Group* g = leaf->parent(); g; g = g->parent()) ancestors.push_back(g->shared_from_this());
    for (const auto& g : ancestors) {
      if (!groupsDone.insert(g.get()).second) continue;
      if (!stillThere(*g) || !g->hasTouchListeners()) continue;
      if (g->dispatchTouch(e)) return true;
    }
  }
  return false;
}

void TouchInput::setFocus(const ObjectPtr& obj, int touchId) {
  if (!obj)
    focus_.erase(touchId);
  else
    focus_[touchId] = obj;
}

void TouchInput::releaseFocus(int touchId) { focus_.erase(touchId); }

ObjectPtr TouchInput::focus(int touchId) const {
  auto it = focus_.find(touchId);
  if (it == focus_.end()) return nullptr;
  ObjectPtr o = it->second.lock();
  return (o && stillThere(*o)) ? o : nullptr;
}

void TouchInput::releaseFocusOf(const DisplayObject* obj) {
  std::erase_if(focus_, [obj](const auto& kv) {
    auto o = kv.second.lock();
    return !o || o.get() == obj;
  });
}

}  // namespace eng
