#pragma once
#include <array>
#include <string>
#include <vector>

#include "classes/steps/questions/SlotQuestionSpec.h"

namespace mirelune::glycolysis_test {

using QuestionWords = questions::QuestionWords;

// The fourteen questions of the glycolysis test, in test order.
const std::array<QuestionWords, 14>& questionWords();

}  // namespace mirelune::glycolysis_test
