#include "classes/etc/interact/ETCInteract.h"

#include "classes/etc/interact/ETCInteractCaptions.h"
#include "classes/steps/interact/ExercisePlayer.h"

namespace mirelune::etc::exercise {

interact::ExerciseDef etcInteractDef() {
  interact::ExerciseDef def;
  def.config.topic = kTopic;
  def.config.startStep = 1;
  def.config.skipTo = kFirstStep;  // step 2 plays 50 ms after the build
  def.config.firstPlayedStep = kFirstStep;
  def.config.embossed = true;
  def.config.labelFontSize = 11;
  def.config.labelHomeOffset = 20;
  def.config.labelKeyframes = true;
  def.config.labelSize = kLabelSize;
  def.scene = etcInteractScene();
  etcInteractTargets(def);
  interact::Steps<Obj> steps;
  etcInteractSteps(steps);
  etcInteractBackSteps(steps);
  def.steps = steps.take();
  def.captions = etcInteractCaptions();
  return def;
}

}  // namespace mirelune::etc::exercise

namespace mirelune::etc {

std::unique_ptr<StepModule> ETCInteract::create() {
  return std::make_unique<interact::ExercisePlayer>(exercise::etcInteractDef());
}

}  // namespace mirelune::etc
