#pragma once
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "classes/steps/stages/Stage.h"

// What a lesson's steps do, as data: the rows of its forward and backward step tables.
// Times are in units of the lesson's step time, counted from the moment the step starts.
namespace mirelune::lesson {

// Object ids are the values of a lesson's own enum; the lesson group has this one.
inline constexpr int kLessonGroup = stages::kModuleGroup;

// A lesson's stages are the shared ones (stages/Stage.h).
using Coord = stages::Coord;
using Verb = stages::Verb;
using Action = stages::Stage;

struct StepRow {
  std::vector<Action> actions;
  // When the arrows come back, in units. Every row states it; it is never worked out
  // from the stages.
  double unlock = std::numeric_limits<double>::quiet_NaN();
  bool hasUnlock() const { return !std::isnan(unlock); }
};

struct StepTable {
  std::map<int, StepRow> forward;   // branches of playStep, by step
  std::map<int, StepRow> backward;  // branches of revertStep, by the step returned to
};

}  // namespace mirelune::lesson
