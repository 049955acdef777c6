#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/steps/lesson/LessonDef.h"
#include "classes/steps/lesson/StepModule.h"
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
  static constexpr double kTextLabelWidth = 370;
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
  eng::ObjectPtr object(int id) const;
  // Where the caption sits when it is down: computed once, from caption 1.
  Pt captionHome() const { return home_; }

 private:
  void build();
  std::string caption(int step) const;
  void runRow(const StepRow& row, double time);
  void runNow(const Action& a, double time);
  void runLater(const Action& a, double time);
  void runTimed(const Action& a, double time);  // the parts that need no tween
  std::vector<eng::ObjectPtr> objectsOf(const Action& a) const;
  std::optional<double> resolve(const std::optional<Coord>& c, bool isX,
                                const eng::ObjectPtr& self) const;
  void moveCaption(double y, double time);
  void dispatch(const char* name);
  void armUnlock(double units, double time);

  eng::Engine& engine_;
  LessonDef def_;
  std::shared_ptr<eng::Group> group_;
  std::shared_ptr<eng::Text> textLabel_;
  std::shared_ptr<eng::Text> pageNumber_;
  std::vector<eng::ObjectPtr> objects_;  // by id
  Pt home_;
  int currentStep_ = 1;
  eng::Scope scope_;
};

}  // namespace mirelune::lesson
