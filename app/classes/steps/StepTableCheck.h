#pragma once
#include <string>

#include "classes/steps/StepTableError.h"
#include "classes/steps/interact/ExerciseTable.h"
#include "classes/steps/lesson/LessonDef.h"

// A step row that states no unlock or arming time is a slip in a table, never something to
// guess at: the table is refused when it is built, naming the topic, the section and the row.
namespace mirelune {

// Throws StepTableError at the first row without its time ("Pyruvate oxidation lesson:
// forward step 7 states no unlock time").
void checkStepTimes(const std::string& topic, const lesson::LessonDef& def);
void checkStepTimes(const std::string& topic, const interact::ExerciseDef& def);

}  // namespace mirelune
