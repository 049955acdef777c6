#include "classes/glycolysis/learning/GlycolysisLearn.h"

#include "classes/steps/lesson/LessonPlayer.h"

namespace mirelune::glycolysis {

lesson::StepTable glycolysisLearnSteps() {
  lesson::Steps<Obj> steps;
  glycolysisForwardSteps(steps);
  glycolysisBackSteps(steps);
  return steps.take();
}

lesson::LessonDef glycolysisLearnDef() {
  lesson::LessonDef def;
  def.config.topic = kTopic;
  def.config.lastStep = kLastStep;
  def.config.labelSize = kLabelSize;
  def.config.captionFontSize = 12;
  def.config.captionHomeOffset = 20;
  def.config.playStart = 1;
  def.config.revertStart = 0.4;  // 200 ms
  def.scene = glycolysisLearnScene();
  def.steps = glycolysisLearnSteps();
  def.captions = glycolysisLearnCaptions();
  return def;
}

std::unique_ptr<StepModule> GlycolysisLearn::create() {
  return std::make_unique<lesson::LessonPlayer>(glycolysisLearnDef());
}

}  // namespace mirelune::glycolysis
