#include "classes/steps/stages/StageRunner.h"

#include "classes/interface/GlobalFn.h"
#include "classes/steps/lesson/SceneObjects.h"
#include "classes/steps/lesson/StepEvents.h"
#include "engine/engine.h"

namespace mirelune::stages {

KeyPoint keyframeOf(const eng::ObjectPtr& object, int key) {
  KeyPoint p;
  const Keyframes* k = object ? object->findExt<Keyframes>() : nullptr;
  if (!k) return p;
  if (auto it = k->xt.find(key); it != k->xt.end()) p.x = it->second;
  if (auto it = k->yt.find(key); it != k->yt.end()) p.y = it->second;
  return p;
}

void setAtKeyframe(const eng::ObjectPtr& object, int key) {
  const KeyPoint p = keyframeOf(object, key);
  if (p.x) object->setX(*p.x);
  if (p.y) object->setY(*p.y);
}

StageRunner::StageRunner(eng::ScopeRef scope) : engine_(eng::Engine::current()), scope_(scope) {}

std::shared_ptr<eng::Text> StageRunner::build(const std::shared_ptr<eng::Group>& group,
                                              const lesson::SceneDef& scene,
                                              double pageNumberSize) {
  group_ = group;
  const lesson::MadeScene made = lesson::makeScene(scene, pageNumberSize);
  objects_ = made.byId;
  lesson::insertInTableOrder(made, *group_);
  for (const auto& [d, o] : made.inOrder) {
    if (d->fixedAt) {
      o->moveTo(d->fixedAt->x, d->fixedAt->y);
    } else {
      setAtKeyframe(o, 1);
    }
  }
  return made.pageNumber;
}

eng::ObjectPtr StageRunner::object(int id) const {
  if (id == kModuleGroup) return group_;
  if (id < 0 || static_cast<std::size_t>(id) >= objects_.size()) return nullptr;
  return objects_[static_cast<std::size_t>(id)];
}

std::vector<eng::ObjectPtr> StageRunner::objectsOf(const std::vector<int>& ids) const {
  std::vector<eng::ObjectPtr> list;
  for (int id : ids) {
    if (eng::ObjectPtr o = object(id)) list.push_back(o);
  }
  return list;
}

std::optional<double> StageRunner::resolve(const std::optional<Coord>& c, bool isX,
                                           const eng::ObjectPtr& self) const {
  if (!c) return std::nullopt;
  if (c->key <= 0) return c->value;
  const KeyPoint p = keyframeOf(c->of == Coord::kSelf ? self : object(c->of), c->key);
  return isX ? p.x : p.y;
}

void StageRunner::run(const Stage& s, double time) {
  const double delay = s.from * time;
  const double length = (s.to - s.from) * time;
  switch (s.verb) {
    case Verb::Alpha:
      if (s.atStart) {
        for (const auto& o : objectsOf(s.objects)) o->setAlpha(s.alpha);
      } else {
        newAlpha(delay, length, s.alpha, objectsOf(s.objects));
      }
      return;
    case Verb::Keyframe:
      if (s.atStart) {
        for (const auto& o : objectsOf(s.objects)) setAtKeyframe(o, s.key);
      } else {
        newPos(delay, length, objectsOf(s.objects), s.key);
      }
      return;
    case Verb::Tween:
      tween(s, time);
      return;
    default:
      instant(s, time, [this, s, time] { timed(s, time); });
      return;
  }
}

void StageRunner::tween(const Stage& s, double time, std::optional<double> alpha) const {
  for (const auto& o : objectsOf(s.objects)) {
    eng::TweenSpec desc;
    desc.delay = s.from * time;
    desc.time = (s.to - s.from) * time;
    desc.x = resolve(s.x, true, o);
    desc.y = resolve(s.y, false, o);
    desc.xScale = s.xScale;
    desc.yScale = s.yScale;
    desc.rotation = s.rotation;
    desc.alpha = alpha;
    if (s.atStart) {
      // Immediate sets, which take over running tweens.
      if (desc.x) o->setX(*desc.x);
      if (desc.y) o->setY(*desc.y);
      if (desc.xScale) o->setXScale(*desc.xScale);
      if (desc.yScale) o->setYScale(*desc.yScale);
      if (desc.rotation) o->setRotation(*desc.rotation);
      if (desc.alpha) o->setAlpha(*desc.alpha);
      continue;
    }
    engine_.tweens().to(o, std::move(desc));
  }
}

void StageRunner::instant(const Stage& s, double time, std::function<void()> fn) {
  if (s.atStart) {
    fn();
  } else {
    later(s.from * time, std::move(fn));
  }
}

void StageRunner::later(double delayMs, std::function<void()> fn) {
  engine_.timers().after(
      delayMs,
      [this, f = std::move(fn)] {
        if (!group_->isRemoved()) f();
      },
      scope_);
}

void StageRunner::dispatch(const char* name) const {
  eng::Event e;
  e.name = name;
  e.target = group_;
  engine_.events().dispatch(std::move(e));
}

void StageRunner::timed(const Stage& s, double time) {
  switch (s.verb) {
    case Verb::Text:
      for (const auto& o : objectsOf(s.objects)) {
        if (o->kind() == eng::Kind::Text) static_cast<eng::Text&>(*o).setText(s.text);
      }
      break;
    case Verb::Event:
      dispatch(s.text.c_str());
      break;
    case Verb::ToBack:
      for (const auto& o : objectsOf(s.objects)) o->toBack();
      break;
    case Verb::CaptionUp:
      dispatch(step_events::MOVETEXTUP);
      moveCaption(caption_.upY, time);
      break;
    case Verb::CaptionDown:
      dispatch(step_events::MOVETEXTDOWN);
      moveCaption(caption_.downY, time);
      break;
    default:
      break;
  }
}

// The caption moves with the host's caption panel, in y only, over one unit, at once.
void StageRunner::moveCaption(const std::optional<double>& y, double time) const {
  if (!y || !caption_.label) return;
  eng::TweenSpec desc;
  desc.delay = 0;
  desc.time = time;
  desc.y = y;
  desc.owner = scope_;
  engine_.tweens().to(caption_.label, std::move(desc));
}

}  // namespace mirelune::stages
