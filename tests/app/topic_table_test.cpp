// The topic table that every screen and section reads, and the check that refuses a step
// row without its unlock or arming time when a topic's table is built.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "classes/steps/StepTableCheck.h"
#include "classes/steps/interact/ExerciseBuilder.h"
#include "classes/steps/lesson/StepBuilder.h"
#include "classes/topics/Topics.h"

namespace {

using namespace mirelune;

enum class Fx { A };

TEST(TopicTable, RowsAreNumberedInOrderAndNameTheirOwnScreens) {
  std::set<std::string> screens, names;
  int expected = 1;
  for (const TopicRow& row : topicTable()) {
    EXPECT_EQ(row.number, expected++);
    EXPECT_TRUE(screens.insert(row.testScreen).second) << row.testScreen;
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
  }
  EXPECT_EQ(expected, 5);
  // Numbers outside 1..4 read the nearest row.
  EXPECT_EQ(topicRow(0).number, 1);
  EXPECT_EQ(topicRow(9).number, 4);
}

// Every topic has its lesson, exercise and questions, and every table builds without a refusal.
TEST(TopicTable, EveryTopicsTablesPassTheTimeCheck) {
  for (const TopicRow& row : topicTable()) {
    ASSERT_TRUE(row.lesson) << row.name;
    ASSERT_TRUE(row.exercise) << row.name;
    ASSERT_TRUE(row.questions) << row.name;
    EXPECT_FALSE(row.questions().empty()) << row.name;
    EXPECT_NO_THROW(row.lesson()) << row.name;
    EXPECT_NO_THROW(row.exercise()) << row.name;
  }
}

// A slip in a table (a row that states no time) is refused with the topic, the section and
// the row named, not played with a guessed time.
TEST(StepTableCheck, ARowWithoutItsTimeIsRefusedByName) {
  struct Case {
    bool lesson;
    bool forward;
    const char* message;
  };
  for (const Case& c : {Case{true, true, "Krebs cycle lesson: forward step 2 states no unlock time"},
                        Case{true, false, "Krebs cycle lesson: way back to step 1 states no unlock time"},
                        Case{false, true, "Krebs cycle exercise: forward step 2 states no arming time"},
                        Case{false, false, "Krebs cycle exercise: way back to step 1 states no arming time"}}) {
    try {
      if (c.lesson) {
        lesson::Steps<Fx> steps;
        steps.forward(1).unlock(1);
        steps.back(1).unlock(1);
        if (c.forward) steps.forward(2).at(1).in(Fx::A);
        else steps.back(1).at(0).in(Fx::A);
        lesson::LessonDef def;
        def.steps = steps.take();
        if (!c.forward) def.steps.backward[1].unlock = std::numeric_limits<double>::quiet_NaN();
        checkStepTimes("Krebs cycle", def);
      } else {
        interact::Steps<Fx> steps;
        steps.info(1).arm(1);
        steps.back(1).arm(1);
        if (c.forward) steps.info(2).at(1).in(Fx::A);
        interact::ExerciseDef def;
        def.steps = steps.take();
        if (!c.forward) def.steps.backward[1].arm = std::numeric_limits<double>::quiet_NaN();
        checkStepTimes("Krebs cycle", def);
      }
      ADD_FAILURE() << "not refused: " << c.message;
    } catch (const StepTableError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
