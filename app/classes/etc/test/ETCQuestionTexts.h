#pragma once
#include <array>
#include <string>
#include <vector>

#include "classes/steps/questions/SlotQuestionSpec.h"

namespace mirelune::etc_test {

using QuestionWords = questions::QuestionWords;

// The nineteen questions of the ETC test, in test order. The counts follow the
// glycerol-phosphate shuttle for glycolytic NADH: 10 H⁺ per matrix NADH, 6 per FADH₂ and
// per shuttled NADH, 104 per glucose, about 4 per ATP.
const std::array<QuestionWords, 19>& questionWords();

}  // namespace mirelune::etc_test
