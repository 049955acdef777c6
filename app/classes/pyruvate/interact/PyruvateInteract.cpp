#include "classes/pyruvate/interact/PyruvateInteract.h"

#include "classes/steps/interact/ExercisePlayer.h"

namespace mirelune::pyruvate::exercise {

interact::ExerciseDef pyruvateInteractDef() {
  interact::ExerciseDef def;
  def.config.topic = kTopic;
  def.config.startStep = 0;
  def.config.startDelay = 200;
  def.config.embossed = false;
  def.config.labelFontSize = 12;
  def.config.labelHomeOffset = 20;
  def.scene = pyruvateInteractScene();
  pyruvateInteractTargets(def);
  def.steps = pyruvateInteractSteps();
  def.captions = pyruvateInteractCaptions();
  return def;
}

}  // namespace mirelune::pyruvate::exercise

namespace mirelune::pyruvate {

std::unique_ptr<StepModule> PyruvateInteract::create() {
  return std::make_unique<interact::ExercisePlayer>(exercise::pyruvateInteractDef());
}

}  // namespace mirelune::pyruvate
