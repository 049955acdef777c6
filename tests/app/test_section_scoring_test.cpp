// The score ladder and the test percentage.
#include <gtest/gtest.h>

#include <cmath>

#include "classes/steps/questions/QuestionScore.h"

namespace testsection {
namespace {

using namespace mirelune::questions;

TEST(TestScoring, LadderAndTwoChoiceRule) {
  struct Case {
    int attempts;
    double ladder;
    double twoChoice;
    const char* line;
  };
  const Case cases[] = {
      {1, 1, 1, "score 1"}, {2, 0.6, 0, "score 0.6"}, {3, 0.2, 0, "score 0.2"}, {4, 0, 0, "score 0"}, {6, 0, 0, "score 0"},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(toPoints(scoreForAttempts(c.attempts)), c.ladder) << c.attempts;
    EXPECT_DOUBLE_EQ(toPoints(twoChoiceScore(c.attempts)), c.twoChoice) << c.attempts;
    EXPECT_EQ(scoreLine(scoreForAttempts(c.attempts)), c.line) << c.attempts;
  }
}

// Summing 0.6 in doubles falls short of 60 for these counts; fifths do not.
TEST(TestScoring, PercentageIsExactForEveryTestLength) {
  for (int count : {11, 14, 19}) {
    Fifths second = 0, first = 0, none = 0;
    for (int i = 0; i < count; ++i) {
      second += scoreForAttempts(2);
      first += scoreForAttempts(1);
      none += scoreForAttempts(4);
    }
    EXPECT_EQ(testPercentage(second, count), 60.0) << count;
    EXPECT_EQ(percentText(testPercentage(second, count)), "60 %") << count;
    EXPECT_EQ(percentText(testPercentage(first, count)), "100 %") << count;
    EXPECT_EQ(percentText(testPercentage(none, count)), "0 %") << count;
  }
}

TEST(TestScoring, PercentTextRoundsDown) {
  struct Case {
    double percent;
    const char* text;
  };
  const Case cases[] = {
      {100, "100 %"}, {0, "0 %"}, {83.33, "83 %"}, {75.9, "75 %"}, {60 - std::ldexp(1.0, -46), "59 %"}, {99.999, "99 %"},
  };
  for (const Case& c : cases) EXPECT_EQ(percentText(c.percent), c.text) << c.percent;
  // 10 of 12 points: 83.33..., shown as 83.
  EXPECT_EQ(percentText(testPercentage(50, 12)), "83 %");
}

}  // namespace
}  // namespace testsection
