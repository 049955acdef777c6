#include "classes/steps/lesson/LessonStandIn.h"

#include "classes/steps/StandInNotice.h"
#include "classes/steps/lesson/LessonPlayer.h"
#include "classes/steps/lesson/StepBuilder.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::lesson {

namespace {

enum class Obj { PageNumber };

}  // namespace

std::string lessonStandInCaption(int topic) { return standInNotice(topic, "lesson"); }

LessonDef lessonStandInDef(int topic) {
  LessonDef def;
  def.config.topic = topic;
  def.config.lastStep = 3;

  Scene<Obj> scene;
  scene.pageNumber(Obj::PageNumber);
  def.scene = scene.take();

  Steps<Obj> steps;
  steps.forward(1).unlock(2);
  steps.forward(2).send(step_events::SHOWENDBUTTON).unlock(1);
  steps.forward(3).send(step_events::LEARNFINISH).unlock(1);
  steps.back(1).send(step_events::HIDEENDBUTTON).unlock(0.4);
  def.steps = steps.take();

  const std::string caption = lessonStandInCaption(topic);
  def.captions = {caption, caption};
  return def;
}

std::unique_ptr<StepModule> newLessonStandIn(int topic) {
  return std::make_unique<LessonPlayer>(lessonStandInDef(topic));
}

}  // namespace mirelune::lesson
