#pragma once
#include "classes/steps/questions/QuestionModule.h"
#include "classes/steps/questions/SlotQuestionSpec.h"

namespace mirelune::pyruvate_test {

inline constexpr int kQuestionCount = 11;

// The data row of question `number` (1 to 11), with its words; positions are resolved
// against `screen` when the question is built.
questions::SlotQuestionSpec questionSpec(int number);

// Question001 to Question011, in test order: each entry builds its question afresh.
questions::QuestionList pyruvateQuestionList();

}  // namespace mirelune::pyruvate_test
