#include "classes/krebs/learning/KrebsLearn.h"

#include "classes/steps/lesson/LessonPlayer.h"

namespace mirelune::krebs {

lesson::LessonDef krebsLearnDef() {
  lesson::LessonDef def;
  def.config.topic = kTopic;
  def.config.lastStep = kLastStep;
  def.config.labelSize = kLabelSize;
  def.config.captionFontSize = 12;
  def.config.captionHomeOffset = 15;
  // The caption's home stays in its x1 and y1 fields; a move down takes it 5 below.
  def.config.homeInFields = true;
  def.config.captionDownExtra = 5;
  def.config.playStart = 0.2;
  def.config.revertStart = 0;
  def.scene = krebsLearnScene();
  lesson::Steps<Obj> steps;
  krebsLearnSteps(steps);
  krebsLearnBackSteps(steps);
  def.steps = steps.take();
  def.captions = krebsLearnCaptions();
  return def;
}

std::unique_ptr<StepModule> KrebsLearn::create() {
  return std::make_unique<lesson::LessonPlayer>(krebsLearnDef());
}

}  // namespace mirelune::krebs
