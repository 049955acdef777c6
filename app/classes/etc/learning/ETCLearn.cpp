#include "classes/etc/learning/ETCLearn.h"

#include "classes/etc/learning/ETCLearnCaptions.h"
#include "classes/steps/lesson/LessonPlayer.h"

namespace mirelune::etc {

lesson::LessonDef etcLearnDef() {
  lesson::LessonDef def;
  def.config.topic = kTopic;
  def.config.lastStep = kLastStep;
  def.config.labelSize = kLabelSize;
  def.config.captionFontSize = 11;
  def.config.captionHomeOffset = 15;
  def.config.playStart = 1;
  def.config.revertStart = 0;
  def.config.logBackwardDelay = true;
  def.scene = etcLearnScene();
  lesson::Steps<Obj> steps;
  etcLearnSteps(steps);
  etcLearnBackSteps(steps);
  def.steps = steps.take();
  def.captions = etcLearnCaptions();
  return def;
}

std::unique_ptr<StepModule> ETCLearn::create() {
  return std::make_unique<lesson::LessonPlayer>(etcLearnDef());
}

}  // namespace mirelune::etc
