#include "classes/steps/StepTableCheck.h"

namespace mirelune {

namespace {

template <class Table, class HasTime>
void checkTable(const std::string& where, const Table& table, const char* time, HasTime hasTime) {
  for (const auto* rows : {&table.forward, &table.backward}) {
    const char* way = rows == &table.forward ? "forward step " : "way back to step ";
    for (const auto& [step, row] : *rows) {
      if (!hasTime(row)) throw StepTableError(where + ": " + way + std::to_string(step) + " states no " + time + " time");
    }
  }
}

}  // namespace

void checkStepTimes(const std::string& topic, const lesson::LessonDef& def) {
  checkTable(topic + " lesson", def.steps, "unlock", [](const lesson::StepRow& r) { return r.hasUnlock(); });
}

void checkStepTimes(const std::string& topic, const interact::ExerciseDef& def) {
  checkTable(topic + " exercise", def.steps, "arming", [](const interact::StepRow& r) { return r.hasArm(); });
}

}  // namespace mirelune
