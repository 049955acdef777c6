#pragma once
#include <array>
#include <string>
#include <vector>

namespace mirelune::krebs_test {

struct QuestionWords {
  std::string question;              // with its number
  std::vector<std::string> answers;  // A, B, ... (none for picture answers)
};

// The nineteen questions of the Krebs cycle test, in test order.
const std::array<QuestionWords, 19>& questionWords();

}  // namespace mirelune::krebs_test
