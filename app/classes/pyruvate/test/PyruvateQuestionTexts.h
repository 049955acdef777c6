#pragma once
#include <array>
#include <string>
#include <vector>

#include "classes/steps/questions/SlotQuestionSpec.h"

namespace mirelune::pyruvate_test {

using QuestionWords = questions::QuestionWords;

// The eleven questions of the pyruvate oxidation test, in test order.
const std::array<QuestionWords, 11>& questionWords();

}  // namespace mirelune::pyruvate_test
