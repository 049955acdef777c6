#pragma once
#include "classes/steps/questions/QuestionBank.h"

namespace mirelune::pyruvate_test {

// Question001 to Question011 in test order: ten letter questions and the picture-answer
// question 5. Positions are resolved against `screen` when a question is built.
questions::QuestionBank pyruvateBank();

}  // namespace mirelune::pyruvate_test
