#include "classes/pyruvate/learning/PyruvateLearn.h"

#include "classes/steps/lesson/LessonPlayer.h"

namespace mirelune::pyruvate {

lesson::LessonDef pyruvateLearnDef() {
  lesson::LessonDef def;
  def.config.topic = kTopic;
  def.config.lastStep = kLastStep;
  def.config.labelSize = kLabelSize;
  def.config.captionFontSize = 12;
  def.config.captionHomeOffset = 20;
  def.config.playStart = 1;
  def.config.revertStart = 0.4;
  def.scene = pyruvateLearnScene();
  def.steps = pyruvateLearnSteps();
  def.captions = pyruvateLearnCaptions();
  return def;
}

std::unique_ptr<StepModule> PyruvateLearn::create() {
  return std::make_unique<lesson::LessonPlayer>(pyruvateLearnDef());
}

}  // namespace mirelune::pyruvate
