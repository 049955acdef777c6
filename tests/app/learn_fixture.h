#pragma once
// The step-event fixture, for the lesson player's tests.
#include <cmath>

#include "step_event_fixture.h"

namespace learntest {

using steptest::StepEventRecord;

class LessonEngineTest : public steptest::StepEventTest {};

}  // namespace learntest
