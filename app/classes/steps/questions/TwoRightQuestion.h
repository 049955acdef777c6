#pragma once
#include "classes/steps/questions/SlotQuestion.h"

namespace mirelune::questions {

// Three answer pictures, two of them right: both must be tapped, each showing its own
// tick, and the question ends with the second. The two right taps count as one attempt.
class TwoRightQuestion : public SlotQuestion {
 public:
  static std::shared_ptr<TwoRightQuestion> create(SlotQuestionSpec desc);

 protected:
  explicit TwoRightQuestion(SlotQuestionSpec desc) : SlotQuestion(std::move(desc)) {}
  void onRightTap(int slot) override;

 private:
  int rightFound_ = 0;
};

}  // namespace mirelune::questions
