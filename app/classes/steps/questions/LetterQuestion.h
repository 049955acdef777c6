#pragma once
#include "classes/steps/questions/SlotQuestion.h"

namespace mirelune::questions {

// Lettered answer buttons beside one-line answer texts; one slot is right. The first
// counted tap on each wrong button spends it; the right tap scores by the ladder.
class LetterQuestion : public SlotQuestion {
 public:
  static std::shared_ptr<LetterQuestion> create(SlotQuestionSpec desc);

 protected:
  explicit LetterQuestion(SlotQuestionSpec desc) : SlotQuestion(std::move(desc)) {}
  void onRightTap(int slot) override;
};

}  // namespace mirelune::questions
