#include <algorithm>

#include "engine/display.h"
#include "engine/engine.h"

namespace eng {

std::shared_ptr<Stage> Stage::create() { return std::shared_ptr<Stage>(new Stage()); }

std::shared_ptr<Group> Group::create() { return std::shared_ptr<Group>(new Group()); }

double Group::width() const { return localBounds().w; }
double Group::height() const { return localBounds().h; }

void Group::insert(const ObjectPtr& child) { insert(numChildren(), child); }

void Group::insert(int index, const ObjectPtr& child) {
  if (!child || child->isRemoved() || isRemoved()) return;
  // A group cannot hold itself or one of its ancestors.
  for (const DisplayObject* p = this; p; p = p->parent())
    if (p == child.get()) return;
  ObjectPtr keep = child;
  if (child->parent_) child->parent_->detach(child.get());
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, keep);
  keep->parent_ = this;
}

void Group::remove(const ObjectPtr& child) {
  if (child && child->parent_ == this) child->removeSelf();
}

int Group::indexOf(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void Group::detach(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const ObjectPtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  (*it)->parent_ = nullptr;
  children_.erase(it);
}

}  // namespace eng
