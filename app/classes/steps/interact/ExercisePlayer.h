#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "classes/interface/Item.h"
#include "classes/steps/interact/DragTapEngine.h"
#include "classes/steps/interact/ExerciseTable.h"
#include "classes/steps/lesson/SceneTable.h"
#include "classes/steps/lesson/StepModule.h"
#include "classes/steps/stages/StageRunner.h"
#include "engine/scope.h"

namespace eng {
class Engine;
}

namespace mirelune::interact {

// The one player of all four exercises: builds an exercise from its tables, plays its
// steps forward and back, arms each step's drag, group or tap through its drag-and-tap
// engine when the step's animation has run, and reports to the host through the step
// events. Its timers and its instruction's tweens are bound to it and every scene tween
// to its objects, so destroying the player and removing its group leaves nothing pending.
class ExercisePlayer : public StepModule, private ExerciseHooks {
 public:
  static constexpr double kStepTime = 500;
  static constexpr double kTextLabelWidth = stages::kCaptionWidth;
  static constexpr double kSkipInterval = 50;

  explicit ExercisePlayer(ExerciseDef def);
  ~ExercisePlayer() override;
  ExercisePlayer(const ExercisePlayer&) = delete;
  ExercisePlayer& operator=(const ExercisePlayer&) = delete;

  const std::shared_ptr<eng::Group>& group() const override { return group_; }
  const std::shared_ptr<eng::Text>& textLabel() const override { return textLabel_; }
  void nextStep() override { nextStep(kStepTime); }
  void prevStep() override;
  int getStep() const override { return currentStep_; }

  // Plays the next step with `time` ms per unit; 50 or less is the fast mode: the stages
  // run at that time, nothing is armed, no console line, an auto step stops there.
  void nextStep(double time);
  // Plays N - 1 steps from a 50 ms timer, all but the last fast.
  void skipToStep(int n);
  // Fades the objects out from `delay`, moves each to its key one `time` later and fades
  // them in one `time` after that. Returns the new running delay: delay + 2 time when
  // `advance`, else delay.
  double hideMoveShow(double delay, double time, bool advance,
                      const std::vector<std::pair<Item, int>>& pairs) const;

  DragTapEngine& dragTap() { return dragTap_; }
  int moveCounter() const override { return moveCounter_; }
  double stepTime() const { return kStepTime; }
  const ExerciseDef& def() const { return def_; }
  const std::shared_ptr<eng::Text>& pageNumber() const { return pageNumber_; }
  // A scene object by its id; the exercise's group for kModuleGroup; null for an unknown id.
  eng::ObjectPtr object(int id) const { return stages_.object(id); }
  lesson::Pt labelHome() const { return stages_.caption().home; }

 private:
  // ExerciseHooks
  int currentStep() const override { return currentStep_; }
  void setMoveCounter(int value) override { moveCounter_ = value; }
  void advance() override { nextStep(kStepTime); }
  eng::ObjectPtr eventTarget() const override { return group_; }

  void build();
  void makeLabel();
  void fillTargets();
  std::string caption(int step) const;
  void showStep();
  void finishRow(const StepRow* row, double time, bool forward);
  void arm(int step, double time, const Interaction& in, StepKind kind);
  ObjectList companions(const CompanionRef& ref, const eng::ObjectPtr& leader) const;
  void runActions(const std::vector<Action>& actions, double time);
  std::vector<eng::ObjectPtr> objectsOf(const std::vector<int>& ids) const { return stages_.objectsOf(ids); }
  void dispatch(const char* name) const { stages_.dispatch(name); }
  void later(double delayMs, std::function<void()> fn) { stages_.later(delayMs, std::move(fn)); }

  eng::Engine& engine_;
  ExerciseDef def_;
  std::shared_ptr<eng::Group> group_;
  std::shared_ptr<eng::Text> textLabel_;
  std::shared_ptr<eng::Text> pageNumber_;
  int currentStep_ = 0;
  int moveCounter_ = 0;
  eng::Scope scope_;
  stages::StageRunner stages_{scope_.ref()};
  DragTapEngine dragTap_;
};

}  // namespace mirelune::interact
