#pragma once
#include <array>
#include <string>
#include <vector>

#include "classes/steps/questions/SlotQuestionSpec.h"

namespace mirelune::krebs_test {

using QuestionWords = questions::QuestionWords;

// The nineteen questions of the Krebs cycle test, in test order.
const std::array<QuestionWords, 19>& questionWords();

}  // namespace mirelune::krebs_test
