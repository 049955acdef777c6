// Building an exercise's scene from its tables.
#include <algorithm>

#include "AppSwitches.h"
#include "classes/constants/screen.h"
#include "classes/interface/GlobalFn.h"
#include "classes/steps/interact/ExerciseFields.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "classes/steps/lesson/LessonDef.h"
#include "engine/engine.h"

namespace mirelune::interact {

namespace {
constexpr lesson::Pt kPageNumberPlace{455, 23};
constexpr double kLabelUpY = 0.1 * eng::kContentHeight;
}  // namespace

void ExercisePlayer::build() {
  group_ = eng::Group::create();
  group_->name = "exercise";

  int maxId = -1;
  for (const lesson::ObjectDef& d : def_.scene.objects) maxId = std::max(maxId, d.id);
  objects_.assign(static_cast<std::size_t>(maxId + 1), nullptr);

  std::vector<std::pair<const lesson::ObjectDef*, eng::ObjectPtr>> made;
  for (const lesson::ObjectDef& d : def_.scene.objects) {
    eng::ObjectPtr o = make(d);
    objects_[static_cast<std::size_t>(d.id)] = o;
    made.emplace_back(&d, o);
  }
  makeLabel();

  // Drawing order is the table's order; sub-groups hold their members.
  for (auto& [d, o] : made) {
    eng::Group* parent = group_.get();
    if (d->parent != lesson::kLessonGroup) {
      parent = static_cast<eng::Group*>(objects_[static_cast<std::size_t>(d->parent)].get());
    }
    parent->insert(o);
  }
  // Every object at its keyframe 1, or at its fixed place.
  for (auto& [d, o] : made) {
    if (d->fixedAt) {
      o->moveTo(d->fixedAt->x, d->fixedAt->y);
      continue;
    }
    const Keyframes& k = o->ext<Keyframes>();
    if (auto x = k.xt.find(1); x != k.xt.end()) o->setX(x->second);
    if (auto y = k.yt.find(1); y != k.yt.end()) o->setY(y->second);
  }
  fillTargets();
}

eng::ObjectPtr ExercisePlayer::make(const lesson::ObjectDef& d) {
  using Kind = lesson::ObjectDef::Kind;
  eng::ObjectPtr o;
  switch (d.kind) {
    case Kind::Image:
      o = imageRectInit(d.path, d.width, d.height);
      break;
    case Kind::Text: {
      std::optional<double> wrap;
      if (d.wrapWidth > 0) wrap = d.wrapWidth;
      auto t = newTextInit(d.text, d.font, d.fontSize, wrap);
      if (d.color) t->setColor(*d.color);
      o = t;
      break;
    }
    case Kind::Circle: {
      auto c = newCircleInit(d.radius);
      if (d.fill) c->fill = *d.fill;
      if (d.stroke) c->stroke = *d.stroke;
      c->strokeWidth = d.strokeWidth;
      o = c;
      break;
    }
    case Kind::Group:
      o = eng::Group::create();
      o->ext<Keyframes>();
      break;
    case Kind::PageNumber:
      pageNumber_ = newTextInit("", lesson::kSystemBold, def_.config.labelSize);
      setPos(pageNumber_, 1, kPageNumberPlace.x, kPageNumberPlace.y);
      pageNumber_->name = d.name;
      pageNumber_->setAlpha(G_showPageNum ? 1 : 0);
      return pageNumber_;
  }
  o->name = d.name;
  o->setAlpha(d.alpha);
  o->setScale(d.xScale, d.yScale);
  o->setRotation(d.rotation);
  o->setAnchor(d.anchorX, d.anchorY);
  for (const auto& [key, p] : d.keyframes) setPos(o, key, p.x, p.y);
  return o;
}

// The instruction: its home is worked out once, from instruction 1.
void ExercisePlayer::makeLabel() {
  eng::TextOptions opts;
  opts.font = lesson::kCaptionFont;
  opts.size = def_.config.labelFontSize;
  opts.width = kTextLabelWidth;
  opts.embossed = def_.config.embossed;
  opts.align = eng::TextAlign::Center;
  textLabel_ = eng::Text::create(opts);
  textLabel_->name = "textLabel";
  textLabel_->ext<Keyframes>();
  textLabel_->setText(caption(1));
  home_ = {screen.centerX, screen.bottom - textLabel_->height() / 2 - def_.config.labelHomeOffset};
  if (def_.config.labelKeyframes) {
    setPos(textLabel_, 1, home_.x, home_.y);
    setPos(textLabel_, 2, home_.x, kLabelUpY);
  }
  if (def_.config.homeInFields) textLabel_->ext<lesson::CaptionHome>() = {home_.x, home_.y};
  textLabel_->moveTo(home_.x, home_.y);
}

void ExercisePlayer::fillTargets() {
  for (const DropDef& d : def_.drops) {
    eng::ObjectPtr o = object(d.object);
    if (!o || d.entry < 1) continue;
    TargetInfo& targets = o->ext<TargetInfo>();
    if (targets.size() < static_cast<std::size_t>(d.entry)) targets.resize(static_cast<std::size_t>(d.entry));
    targets[static_cast<std::size_t>(d.entry - 1)] = d.record;
  }
  for (const auto& [leader, field, ids] : def_.companionFields) {
    eng::ObjectPtr o = object(leader);
    if (!o) continue;
    auto& list = o->ext<CompanionFields>().lists[field];
    for (const eng::ObjectPtr& member : objectsOf(ids)) list.push_back(member);
  }
  for (const auto& [id, value] : def_.offsets) {
    if (eng::ObjectPtr o = object(id)) o->ext<DragFields>().offset = value;
  }
}

eng::ObjectPtr ExercisePlayer::object(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= objects_.size()) return nullptr;
  return objects_[static_cast<std::size_t>(id)];
}

std::vector<eng::ObjectPtr> ExercisePlayer::objectsOf(const std::vector<int>& ids) const {
  std::vector<eng::ObjectPtr> list;
  for (int id : ids) {
    if (eng::ObjectPtr o = object(id)) list.push_back(o);
  }
  return list;
}

}  // namespace mirelune::interact
