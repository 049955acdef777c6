#include "classes/glycolysis/interact/GlycolysisInteract.h"

#include "classes/steps/interact/ExercisePlayer.h"

namespace mirelune::glycolysis::exercise {

interact::ExerciseDef glycolysisInteractDef() {
  interact::ExerciseDef def;
  def.config.topic = kTopic;
  def.config.startStep = 0;
  def.config.startDelay = 200;
  def.config.embossed = false;
  def.config.labelFontSize = 12;
  def.config.labelHomeOffset = 20;
  // Its home is its keyframe 1; the keyframe 2 at the top is never used.
  def.config.labelKeyframes = true;
  def.scene = glycolysisInteractScene();
  glycolysisInteractTargets(def);
  interact::Steps<Obj> s;
  glycolysisInteractSteps(s);
  glycolysisInteractBackSteps(s);
  def.steps = s.take();
  def.captions = glycolysisInteractCaptions();
  return def;
}

}  // namespace mirelune::glycolysis::exercise

namespace mirelune::glycolysis {

std::unique_ptr<StepModule> GlycolysisInteract::create() {
  return std::make_unique<interact::ExercisePlayer>(exercise::glycolysisInteractDef());
}

}  // namespace mirelune::glycolysis
