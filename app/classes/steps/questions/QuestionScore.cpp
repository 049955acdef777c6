#include "classes/steps/questions/QuestionScore.h"

#include <cmath>

namespace mirelune::questions {

Fifths scoreForAttempts(int attempts) {
  switch (attempts) {
    case 1: return 5;
    case 2: return 3;
    case 3: return 1;
    default: return 0;
  }
}

Fifths twoChoiceScore(int attempts) { return attempts == 1 ? kFullScore : 0; }

std::string pointsText(Fifths f) {
  if (f % 5 == 0) return std::to_string(f / 5);
  std::string s = std::to_string(f / 5) + "." + std::to_string((f % 5) * 2);
  return s;
}

std::string scoreLine(Fifths f) { return "score " + pointsText(f); }

double testPercentage(Fifths sum, int count) {
  if (count <= 0) return 0;
  // One division of two exact integers: the quotient is correctly rounded, so a whole
  // percentage comes out whole.
  return 100.0 * static_cast<double>(sum) / (5.0 * static_cast<double>(count));
}

std::string percentText(double percentage) {
  const long long whole = static_cast<long long>(std::floor(percentage));
  return std::to_string(whole) + " %";
}

}  // namespace mirelune::questions
