// Building an exercise's scene from its tables.

#include "classes/steps/interact/ExerciseFields.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "engine/viewport.h"

namespace mirelune::interact {

namespace {
constexpr double kLabelUpY = 0.1 * eng::kContentHeight;
}  // namespace

void ExercisePlayer::build() {
  group_ = eng::Group::create();
  group_->name = "exercise";
  pageNumber_ = stages_.build(group_, def_.scene, def_.config.labelSize);
  makeLabel();
  fillTargets();
}

// The instruction: its home is worked out once, from instruction 1. Where the exercise
// gives it keyframes, its moves go to them: up to keyframe 2, home to keyframe 1.
void ExercisePlayer::makeLabel() {
  const ExerciseConfig& c = def_.config;
  stages::CaptionStyle style;
  style.fontSize = c.labelFontSize;
  style.embossed = c.embossed;
  style.homeOffset = c.labelHomeOffset;
  style.homeInFields = c.homeInFields;
  if (c.labelKeyframes) {
    style.homeKeyframe = true;
    style.upKeyframeY = kLabelUpY;
    style.upY = kLabelUpY;
    style.downBy = 0;
  }
  stages_.setCaption(stages::makeCaptionLabel(style, caption(1)));
  textLabel_ = stages_.caption().label;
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

}  // namespace mirelune::interact
