#pragma once
#include "classes/steps/questions/QuestionBank.h"

namespace mirelune::glycolysis_test {

// Question001 to Question014 in test order: twelve letter questions, the two-right
// question 4 and the picture-answer question 6. Positions are resolved against `screen`
// when a question is built.
questions::QuestionBank glycolysisBank();

}  // namespace mirelune::glycolysis_test
