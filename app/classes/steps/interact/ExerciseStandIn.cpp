#include "classes/steps/interact/ExerciseStandIn.h"

#include "classes/steps/StandInNotice.h"
#include "classes/steps/interact/ExerciseBuilder.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::interact {

namespace {

enum class Obj { PageNumber };

}  // namespace

std::string exerciseStandInInstruction(int topic) { return standInNotice(topic, "exercise"); }

ExerciseDef exerciseStandInDef(int topic) {
  ExerciseDef def;
  def.config.topic = topic;

  lesson::Scene<Obj> scene;
  scene.pageNumber(Obj::PageNumber);
  def.scene = scene.take();

  // Step 1 waits for the next arrow, unlocked after the host's fade-in has ended.
  Steps<Obj> steps;
  steps.info(1).arm(2);
  steps.end(2).arm(1);
  steps.finish(3).arm(1);
  steps.back(1).atStart().send(step_events::HIDEENDBUTTON).arm(1);
  def.steps = steps.take();

  const std::string text = exerciseStandInInstruction(topic);
  def.captions = {text, text};
  return def;
}

std::unique_ptr<StepModule> newExerciseStandIn(int topic) {
  return std::make_unique<ExercisePlayer>(exerciseStandInDef(topic));
}

}  // namespace mirelune::interact
