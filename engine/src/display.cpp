#include "engine/display.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"

namespace eng {

namespace {

Engine* engineOrNull() { return Engine::exists() ? &Engine::current() : nullptr; }

template <class Entry>
void dropEnded(std::vector<Entry>& list) {
  std::erase_if(list, [](const Entry& t) { return !t.owner.alive(); });
}

}  // namespace

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Group: return "group";
    case Kind::Image: return "image";
    case Kind::Text: return "text";
    case Kind::Rect: return "rect";
    case Kind::Circle: return "circle";
    case Kind::Line: return "line";
    case Kind::Sprite: return "sprite";
    case Kind::Button: return "button";
    case Kind::TwoFrame: return "twoframe";
  }
  return "";
}

DisplayObject::DisplayObject() : scope_(std::make_shared<ScopeState>()) {}

// Engine-side cleanup happens in removeSelf; a plain destruction only ends the scope, so
// bound timers and tweens see it gone.
DisplayObject::~DisplayObject() { scope_->alive = false; }

void DisplayObject::takeOver(unsigned props) {
  if (Engine* e = engineOrNull()) e->tweens().takeOver(this, props);
}

void DisplayObject::setX(double v) { takeOver(PropX), x_ = v; }
void DisplayObject::setY(double v) { takeOver(PropY), y_ = v; }
void DisplayObject::setAlpha(double v) { takeOver(PropAlpha), alpha_ = v; }
void DisplayObject::setXScale(double v) { takeOver(PropXScale), xScale_ = v; }
void DisplayObject::setYScale(double v) { takeOver(PropYScale), yScale_ = v; }
void DisplayObject::setRotation(double degrees) { takeOver(PropRotation), rotation_ = degrees; }

void DisplayObject::rawSet(unsigned prop, double v) {
  switch (prop) {
    case PropX: x_ = v; break;
    case PropY: y_ = v; break;
    case PropAlpha: alpha_ = v; break;
    case PropXScale: xScale_ = v; break;
    case PropYScale: yScale_ = v; break;
    case PropRotation: rotation_ = v; break;
    default: break;
  }
}

double DisplayObject::rawGet(unsigned prop) const {
  switch (prop) {
    case PropX: return x_;
    case PropY: return y_;
    case PropAlpha: return alpha_;
    case PropXScale: return xScale_;
    case PropYScale: return yScale_;
    case PropRotation: return rotation_;
    default: return 0;
  }
}

void DisplayObject::removeSelf() {
  // Keep ourselves alive while the parent lets go of its reference.
  auto self = weak_from_this().lock();
  if (parent_) parent_->detach(this);
  destroyTree();
}

void DisplayObject::destroyTree() {
  if (removed_) return;
  removed_ = true;
  scope_->alive = false;
  touchListeners_.clear();
  eventListeners_.clear();
  if (Engine* e = engineOrNull()) {
    e->tweens().cancelAll(this);
    e->touch().releaseFocusOf(this);
  }
  onRemoved();
  if (kind() == Kind::Group) {
    auto* g = static_cast<Group*>(this);
    // Children go with the group; unlink them so none keeps a pointer to a freed parent.
    std::vector<ObjectPtr> kids = std::move(g->children_);
    g->children_.clear();
    for (auto& k : kids) {
      k->parent_ = nullptr;
      k->destroyTree();
    }
  }
}

void DisplayObject::toFront() {
  if (!parent_) return;
  auto self = shared_from_this();
  Group* p = parent_;
  p->detach(this);
  p->children_.push_back(self);
  parent_ = p;
}

void DisplayObject::toBack() {
  if (!parent_) return;
  auto self = shared_from_this();
  Group* p = parent_;
  p->detach(this);
  p->children_.insert(p->children_.begin(), self);
  parent_ = p;
}

Affine DisplayObject::localTransform() const {
  return Affine::translate(x_, y_) * Affine::rotate(rotation_) * Affine::scale(xScale_, yScale_);
}

Affine DisplayObject::localToContent() const {
  Affine m = localTransform();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Point DisplayObject::contentToLocal(Point p) const {
  auto inv = localToContent().inverse();
  if (!inv) {
    double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};  // a collapsed object contains no point
  }
  return inv->apply(p);
}

namespace {

Rect transformedBox(const Affine& m, const Rect& r) {
  Point c[4] = {m.apply({r.x, r.y}), m.apply({r.right(), r.y}), m.apply({r.x, r.bottom()}),
                m.apply({r.right(), r.bottom()})};
  double l = c[0].x, t = c[0].y, rt = c[0].x, b = c[0].y;
  for (auto& p : c) {
    l = std::min(l, p.x), t = std::min(t, p.y);
    rt = std::max(rt, p.x), b = std::max(b, p.y);
  }
  return {l, t, rt - l, b - t};
}

}  // namespace

Rect DisplayObject::localBounds() const {
  switch (kind()) {
    case Kind::Group: {
      // Groups ignore anchors: their box is their children's, around the group's origin.
      const auto& kids = static_cast<const Group*>(this)->children();
      if (kids.empty()) return {};
      Rect r = transformedBox(kids.front()->localTransform(), kids.front()->localBounds());
      for (const auto& k : kids) r = r.united(transformedBox(k->localTransform(), k->localBounds()));
      return r;
    }
    case Kind::Line: {
      // A line's points are already local coordinates.
      const auto& pts = static_cast<const Line*>(this)->points();
      if (pts.empty()) return {};
      Rect r{pts.front().x, pts.front().y, 0, 0};
      for (const auto& p : pts) r = r.united({p.x, p.y, 0, 0});
      return r;
    }
    default: {
      double w = width(), h = height();
      return {-anchorX_ * w, -anchorY_ * h, w, h};
    }
  }
}

Rect DisplayObject::contentBounds() const {
  if (kind() == Kind::Group) {
    const auto& kids = static_cast<const Group*>(this)->children();
    if (kids.empty()) {
      Point o = localToContent().apply({0, 0});
      return {o.x, o.y, 0, 0};
    }
    Rect r = kids.front()->contentBounds();
    for (const auto& k : kids) r = r.united(k->contentBounds());
    return r;
  }
  return transformedBox(localToContent(), localBounds());
}

double DisplayObject::effectiveAlpha() const {
  double a = alpha_;
  for (const DisplayObject* p = parent_; p; p = p->parent_) a *= p->alpha_;
  return a;
}

bool DisplayObject::effectiveVisible() const {
  for (const DisplayObject* p = this; p; p = p->parent_)
    if (!p->visible_) return false;
  return true;
}

bool DisplayObject::isOnStage() const {
  if (removed_) return false;
  Engine* e = engineOrNull();
  if (!e) return false;
  const DisplayObject* root = this;
  while (root->parent_) root = root->parent_;
  return root == e->stagePtr().get();
}

bool DisplayObject::hitTest(Point content) const {
  if (removed_) return false;
  return localBounds().contains(contentToLocal(content));
}

ListenerId DisplayObject::addTouchListener(TouchListener fn, ScopeRef owner) {
  dropEnded(touchListeners_);
  if (removed_ || !owner.alive()) return 0;
  ListenerId id = nextListenerId();
  touchListeners_.push_back({id, std::make_shared<TouchListener>(std::move(fn)), std::move(owner)});
  return id;
}

void DisplayObject::removeTouchListener(ListenerId id) {
  std::erase_if(touchListeners_, [id](const TouchEntry& t) { return t.id == id; });
}

bool DisplayObject::hasTouchListeners() const {
  return std::any_of(touchListeners_.begin(), touchListeners_.end(),
                     [](const TouchEntry& t) { return t.owner.alive(); });
}

bool DisplayObject::dispatchTouch(TouchEvent& e) {
  auto self = weak_from_this().lock();
  dropEnded(touchListeners_);
  std::vector<ListenerId> ids;
  for (const auto& t : touchListeners_) ids.push_back(t.id);
  for (ListenerId id : ids) {
    auto it = std::find_if(touchListeners_.begin(), touchListeners_.end(),
                           [id](const TouchEntry& t) { return t.id == id; });
    if (it == touchListeners_.end()) continue;  // removed meanwhile
    if (!it->owner.alive()) {                   // its owner ended meanwhile
      touchListeners_.erase(it);
      continue;
    }
    auto fn = it->fn;
    e.target = self;
    if ((*fn)(e)) return true;
  }
  return false;
}

ListenerId DisplayObject::addEventListener(const std::string& name, EventListener fn, ScopeRef owner) {
  dropEnded(eventListeners_);
  if (removed_ || !owner.alive()) return 0;
  ListenerId id = nextListenerId();
  eventListeners_.push_back({id, name, std::make_shared<EventListener>(std::move(fn)), std::move(owner)});
  return id;
}

void DisplayObject::removeEventListener(ListenerId id) {
  std::erase_if(eventListeners_, [id](const EventEntry& t) { return t.id == id; });
}

bool DisplayObject::hasEventListeners(const std::string& name) const {
  return std::any_of(eventListeners_.begin(), eventListeners_.end(),
                     [&name](const EventEntry& t) { return t.name == name && t.owner.alive(); });
}

bool DisplayObject::dispatchEvent(Event e) {
  auto self = weak_from_this().lock();
  e.target = self;
  dropEnded(eventListeners_);
  std::vector<ListenerId> ids;
  for (const auto& t : eventListeners_)
    if (t.name == e.name) ids.push_back(t.id);
  bool handled = false;
  for (ListenerId id : ids) {
    auto it = std::find_if(eventListeners_.begin(), eventListeners_.end(),
                           [id](const EventEntry& t) { return t.id == id; });
    if (it == eventListeners_.end()) continue;
    if (!it->owner.alive()) {
      eventListeners_.erase(it);
      continue;
    }
    auto fn = it->fn;
    if ((*fn)(e)) handled = true;
  }
  return handled;
}

std::string shownPath(const DisplayObject& o) {
  switch (o.kind()) {
    case Kind::Image: return static_cast<const Image&>(o).path();
    case Kind::Button: return static_cast<const PushButton&>(o).currentPath();
    case Kind::TwoFrame: return static_cast<const TwoFrameImage&>(o).currentPath();
    case Kind::Sprite: return static_cast<const SpriteFrame&>(o).sheet().path;
    default: return "";
  }
}

}  // namespace eng
