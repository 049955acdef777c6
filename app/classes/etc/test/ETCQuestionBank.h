#pragma once
#include "classes/steps/questions/QuestionBank.h"

namespace mirelune::etc_test {

// Question001 to Question019 in test order: thirteen letter questions, four eight-zone
// and one two-zone hotspot question on the membrane picture, and the two-picture question 9.
// Positions are resolved against `screen` when a question is built.
questions::QuestionBank etcBank();

}  // namespace mirelune::etc_test
