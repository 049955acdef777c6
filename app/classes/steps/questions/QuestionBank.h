#pragma once
#include <string>
#include <variant>
#include <vector>

#include "classes/AppTexts.h"
#include "classes/steps/questions/HotspotQuestion.h"
#include "classes/steps/questions/QuestionModule.h"
#include "classes/steps/questions/SlotQuestionSpec.h"
#include "classes/steps/questions/TwoPictureQuestion.h"

namespace mirelune::questions {

// The question kinds that answer through slots.
enum class SlotKind { Letter, PictureAnswer, TwoRight };

struct SlotRow {
  SlotKind kind = SlotKind::Letter;
  SlotQuestionSpec desc;
};

// One row of a topic's question bank: the data its question kind is built from.
using QuestionRow = std::variant<SlotRow, HotspotSpec, TwoPictureSpec>;

// A topic's questions in test order.
using QuestionBank = std::vector<QuestionRow>;

// Builds a question afresh from its row.
QuestionPtr buildQuestion(const QuestionRow& row);

// One factory per row, in bank order; each keeps its own copy of the row.
QuestionList questionList(const QuestionBank& bank);

// Every image a bank's questions open and every text they show, read off the rows (with
// what the hotspot and two-picture kinds draw of their own).
std::vector<std::string> bankAssets(const QuestionBank& bank);
std::vector<AppText> bankTexts(const QuestionBank& bank);

// "Question001" for 1.
std::string moduleName(int number);

}  // namespace mirelune::questions
