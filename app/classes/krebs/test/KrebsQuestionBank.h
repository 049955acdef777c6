#pragma once
#include "classes/steps/questions/QuestionBank.h"

namespace mirelune::krebs_test {

// Question001 to Question019 in test order: fifteen letter questions and the picture-answer
// questions 3, 9, 12 and 18. Positions are resolved against `screen` when a question is built.
questions::QuestionBank krebsBank();

}  // namespace mirelune::krebs_test
