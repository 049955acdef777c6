// Building an exercise's scene from its tables.

#include "classes/constants/screen.h"
#include "classes/interface/GlobalFn.h"
#include "classes/steps/interact/ExerciseFields.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "classes/steps/lesson/LessonDef.h"
#include "classes/steps/lesson/SceneObjects.h"
#include "engine/engine.h"

namespace mirelune::interact {

namespace {
constexpr double kLabelUpY = 0.1 * eng::kContentHeight;
}  // namespace

void ExercisePlayer::build() {
  group_ = eng::Group::create();
  group_->name = "exercise";

  const lesson::MadeScene made = lesson::makeScene(def_.scene, def_.config.labelSize);
  objects_ = made.byId;
  pageNumber_ = made.pageNumber;
  makeLabel();

  lesson::insertInTableOrder(made, *group_);
  // Every object at its keyframe 1, or at its fixed place.
  for (const auto& [d, o] : made.inOrder) {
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
