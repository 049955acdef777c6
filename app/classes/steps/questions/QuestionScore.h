#pragma once
#include <string>

namespace mirelune::questions {

// Scores are kept in whole fifths of a point (1 = 5, 0.6 = 3, 0.2 = 1), so a test's sum
// and its percentage are exact: summing 0.6 in doubles would fall short of 60 %.
using Fifths = int;
inline constexpr Fifths kFullScore = 5;

// The ladder: the first answer tried right gives 1, the second 0.6, the third 0.2, any
// later one 0.
Fifths scoreForAttempts(int attempts);
// Questions that offer only two choices: right at once or nothing.
Fifths twoChoiceScore(int attempts);

inline double toPoints(Fifths f) { return f / 5.0; }

// "score 1", "score 0.6", "score 0.2" or "score 0".
std::string scoreLine(Fifths f);
// The score as the console writes it: "1", "0.6", "0.2", "0".
std::string pointsText(Fifths f);

// The test result in percent, exact: 100 x sum / (5 x count). 0 for an empty test.
double testPercentage(Fifths sum, int count);
// What the results screen shows: the largest whole number not above the result, and " %".
std::string percentText(double percentage);

}  // namespace mirelune::questions
