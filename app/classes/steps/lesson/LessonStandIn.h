#pragma once
#include <memory>
#include <string>

#include "classes/steps/lesson/LessonDef.h"
#include "classes/steps/lesson/StepModule.h"

namespace mirelune::lesson {

// A placeholder for a lesson still to be written: one caption saying it is on its way,
// then the end button and a proper finish, so the section runs from start to end.
LessonDef lessonStandInDef(int topic);
std::unique_ptr<StepModule> newLessonStandIn(int topic);

// The caption it shows.
std::string lessonStandInCaption(int topic);

}  // namespace mirelune::lesson
