#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/steps/lesson/LessonDef.h"
#include "classes/steps/lesson/StepModule.h"
#include "classes/steps/stages/StageRunner.h"
#include "engine/scope.h"

namespace eng {
class Engine;
}

namespace mirelune::lesson {

// The one player of all four lessons: builds a lesson's scene from its tables, plays its
// forward and backward steps, and reports to the host through the step events. Every
// timer and caption tween it starts is bound to it, and every scene tween to its objects,
// so destroying the player and removing its group leaves nothing pending.
class LessonPlayer : public StepModule {
 public:
  static constexpr double kStepTime = 500;
  static constexpr double kTextLabelWidth = stages::kCaptionWidth;
  static constexpr double kFirstStepDelay = 100;

  // Builds every object (at keyframe 1) and arms step 1, 100 ms later.
  explicit LessonPlayer(LessonDef def);
  ~LessonPlayer() override;
  LessonPlayer(const LessonPlayer&) = delete;
  LessonPlayer& operator=(const LessonPlayer&) = delete;

  const std::shared_ptr<eng::Group>& group() const override { return group_; }
  const std::shared_ptr<eng::Text>& textLabel() const override { return textLabel_; }
  void nextStep() override;
  void prevStep() override;
  int getStep() const override { return currentStep_; }

  // The frame every lesson shares; `time` is always the step time.
  void playStep(int step, double time);
  void revertStep(int step, double time);
  void lockButtons();
  void unlockButtons();

  const std::shared_ptr<eng::Text>& pageNumber() const { return pageNumber_; }
  const std::vector<std::string>& captions() const { return def_.captions; }
  const LessonConfig& config() const { return def_.config; }
  const StepTable& steps() const { return def_.steps; }
  double stepTime() const { return kStepTime; }
  // A scene object by its id (the lesson's enum value); the lesson group for kLessonGroup.
  eng::ObjectPtr object(int id) const { return stages_.object(id); }
  // Where the caption sits when it is down: computed once, from caption 1.
  Pt captionHome() const { return stages_.caption().home; }

 private:
  void build();
  std::string caption(int step) const;
  void runRow(const StepRow& row, double time);
  void armUnlock(double units, double time);

  eng::Engine& engine_;
  LessonDef def_;
  std::shared_ptr<eng::Group> group_;
  std::shared_ptr<eng::Text> textLabel_;
  std::shared_ptr<eng::Text> pageNumber_;
  int currentStep_ = 1;
  eng::Scope scope_;
  stages::StageRunner stages_{scope_.ref()};
};

}  // namespace mirelune::lesson
