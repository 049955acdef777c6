#include "classes/krebs/interact/KrebsInteract.h"

#include "classes/steps/interact/ExercisePlayer.h"

namespace mirelune::krebs::exercise {

interact::ExerciseDef krebsInteractDef() {
  interact::ExerciseDef def;
  def.config.topic = kTopic;
  def.config.startStep = 0;
  def.config.startDelay = 200;
  def.config.embossed = true;
  def.config.labelFontSize = 12;
  def.config.labelHomeOffset = 30;
  def.config.homeInFields = true;  // placed once, from instruction 1; never moved
  def.scene = krebsInteractScene();
  krebsInteractTargets(def);
  interact::Steps<Obj> s;
  krebsInteractSteps(s);
  krebsInteractBackSteps(s);
  def.steps = s.take();
  def.captions = krebsInteractCaptions();
  return def;
}

}  // namespace mirelune::krebs::exercise

namespace mirelune::krebs {

std::unique_ptr<StepModule> KrebsInteract::create() {
  return std::make_unique<interact::ExercisePlayer>(exercise::krebsInteractDef());
}

}  // namespace mirelune::krebs
