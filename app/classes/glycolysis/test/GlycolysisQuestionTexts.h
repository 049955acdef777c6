#pragma once
#include <array>
#include <string>
#include <vector>

namespace mirelune::glycolysis_test {

struct QuestionWords {
  std::string question;              // with its number
  std::vector<std::string> answers;  // A, B, ... (none for picture answers)
};

// The fourteen questions of the glycolysis test, in test order.
const std::array<QuestionWords, 14>& questionWords();

}  // namespace mirelune::glycolysis_test
