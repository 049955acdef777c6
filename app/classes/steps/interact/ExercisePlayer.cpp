// The frame every exercise step is played in, forward and back.
#include "classes/steps/interact/ExercisePlayer.h"

#include "classes/steps/interact/ExerciseFields.h"
#include "classes/steps/lesson/StepEvents.h"
#include "engine/engine.h"

namespace mirelune::interact {

ExercisePlayer::ExercisePlayer(ExerciseDef def)
    : engine_(eng::Engine::current()), def_(std::move(def)), dragTap_(*this, scope_.ref()) {
  currentStep_ = def_.config.startStep;
  build();
  if (def_.config.skipTo > 0) {
    skipToStep(def_.config.skipTo);
  } else {
    later(def_.config.startDelay, [this] { nextStep(); });
  }
}

ExercisePlayer::~ExercisePlayer() { scope_.end(); }

std::string ExercisePlayer::caption(int step) const {
  return stages::captionOf(def_.captions, step);
}

void ExercisePlayer::showStep() {
  textLabel_->setText(caption(currentStep_));
  if (pageNumber_) pageNumber_->setText(std::to_string(currentStep_));
}

void ExercisePlayer::nextStep(double time) {
  ++currentStep_;
  showStep();
  dragTap_.lockPrev();
  moveCounter_ = 0;
  const bool fast = time <= DragTapEngine::kFastLimit;
  if (!fast) engine_.console().write("Next Step: " + std::to_string(currentStep_));

  auto it = def_.steps.forward.find(currentStep_);
  const StepRow* row = it == def_.steps.forward.end() ? nullptr : &it->second;
  if (row) runActions(row->actions, time);
  if (row && row->kind == StepKind::Auto) {
    // Passes straight on; the step it passes to unlocks the back arrow.
    if (!fast) nextStep(time);
    return;
  }
  if (row && row->kind == StepKind::End) dispatch(step_events::SHOWENDBUTTON);
  if (row && row->kind == StepKind::Finish) dispatch(step_events::LEARNFINISH);
  finishRow(row, time, true);
}

void ExercisePlayer::prevStep() {
  if (currentStep_ <= 1) return;
  if (currentStep_ <= def_.config.firstPlayedStep) {
    // Going back from the first played step leaves everything as it is.
    engine_.console().write("Prev Step: " + std::to_string(currentStep_ - 1));
    showStep();
    dragTap_.lockPrev();
    moveCounter_ = 0;
    later(0, [this] { dragTap_.unlockPrev(); });
    return;
  }
  const double time = kStepTime;
  --currentStep_;
  showStep();
  dragTap_.lockPrev();
  moveCounter_ = 0;
  engine_.console().write("Prev Step: " + std::to_string(currentStep_));

  auto fwd = def_.steps.forward.find(currentStep_);
  if (fwd != def_.steps.forward.end() && fwd->second.kind == StepKind::Auto) {
    prevStep();
    return;
  }
  auto it = def_.steps.backward.find(currentStep_);
  if (it != def_.steps.backward.end()) {
    runActions(it->second.actions, time);
    finishRow(&it->second, time, false);
  } else {
    // No way back of its own (onto the end step): the frame alone.
    StepRow bare;
    bare.kind = fwd != def_.steps.forward.end() ? fwd->second.kind : StepKind::Info;
    bare.arm = 0;
    bare.unlockNext = false;
    finishRow(&bare, time, false);
  }
}

// What every row does when its animation has run: it arms its interaction or unlocks the
// next arrow, then unlocks the back arrow, both by timers of the final running delay.
void ExercisePlayer::finishRow(const StepRow* row, double time, bool forward) {
  const double units = row && row->hasArm() ? row->arm : (forward ? 1 : 0);
  const double delay = units * time;
  if (row) {
    const StepKind kind = row->kind;
    const int step = currentStep_;
    if (kind == StepKind::Drag || kind == StepKind::Group || kind == StepKind::Tap) {
      // The step that set the timer is the step it arms.
      Interaction in = row->interaction;
      if (!forward) {
        if (auto f = def_.steps.forward.find(step); f != def_.steps.forward.end()) {
          in = f->second.interaction;
        }
      }
      later(delay, [this, step, time, in, kind] { arm(step, time, in, kind); });
    }
    if (row->unlockNext.value_or(kind == StepKind::Info)) {
      later(delay, [this] { dragTap_.unlockNext(); });
    }
    if (!row->unlockPrev) return;
  }
  later(delay, [this] { dragTap_.unlockPrev(); });
}

void ExercisePlayer::arm(int step, double time, const Interaction& in, StepKind kind) {
  for (const auto& [id, value] : in.offsets) {
    if (auto o = object(id)) o->ext<DragFields>().offset = value;
  }
  switch (kind) {
    case StepKind::Drag: {
      eng::ObjectPtr obj = object(in.object);
      dragTap_.objectMove(step, time, obj, in.targetIndex, in.invertHit,
                          companions(in.companions, obj));
      break;
    }
    case StepKind::Group: {
      const std::size_t g = static_cast<std::size_t>(in.group - 1);
      if (in.group < 1 || g >= def_.moveGroups.size()) return;
      ObjectList members;
      std::vector<MemberParams> params;
      for (const GroupMember& m : def_.moveGroups[g]) {
        eng::ObjectPtr obj = object(m.object);
        members.push_back(obj);
        params.push_back({m.targetIndex, m.invertHit, companions(m.companions, obj)});
      }
      dragTap_.objectMoveGroup(step, time, members, params);
      break;
    }
    case StepKind::Tap:
      dragTap_.objectTap(step, time, object(in.object));
      break;
    default:
      break;
  }
}

ObjectList ExercisePlayer::companions(const CompanionRef& ref, const eng::ObjectPtr& leader) const {
  ObjectList list = objectsOf(ref.ids);
  if (!ref.field.empty() && leader) {
    if (const auto* fields = leader->findExt<CompanionFields>()) {
      if (auto it = fields->lists.find(ref.field); it != fields->lists.end()) {
        for (const auto& w : it->second) {
          if (auto o = w.lock()) list.push_back(o);
        }
      }
    }
  }
  return list;
}

void ExercisePlayer::skipToStep(int n) {
  const int firings = n - 1;
  if (firings <= 0) return;
  engine_.timers().after(
      kSkipInterval,
      [this, firings](eng::TimerEvent& e) {
        if (group_->isRemoved()) return;
        if (e.count < firings) {
          nextStep(1);
        } else {
          nextStep();
        }
      },
      firings, scope_.ref());
}

}  // namespace mirelune::interact
