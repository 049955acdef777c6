#pragma once
#include <memory>
#include <string>

#include "classes/steps/interact/ExerciseTable.h"
#include "classes/steps/lesson/StepModule.h"

namespace mirelune::interact {

// A placeholder for an exercise still to be written: one instruction saying it is on its
// way, which unlocks the next arrow, then the end button and a proper finish, so the
// section runs from start to end.
ExerciseDef exerciseStandInDef(int topic);
std::unique_ptr<StepModule> newExerciseStandIn(int topic);

// The instruction it shows.
std::string exerciseStandInInstruction(int topic);

}  // namespace mirelune::interact
