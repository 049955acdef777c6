#pragma once
#include <array>
#include <string>
#include <vector>

namespace mirelune::pyruvate_test {

struct QuestionWords {
  std::string question;              // with its number
  std::vector<std::string> answers;  // A, B, ... (none for picture answers)
};

// The eleven questions of the pyruvate oxidation test, in test order.
const std::array<QuestionWords, 11>& questionWords();

}  // namespace mirelune::pyruvate_test
