#include "classes/steps/questions/LetterQuestion.h"

namespace mirelune::questions {

std::shared_ptr<LetterQuestion> LetterQuestion::create(SlotQuestionSpec desc) {
  auto q = std::shared_ptr<LetterQuestion>(new LetterQuestion(std::move(desc)));
  q->build();
  return q;
}

void LetterQuestion::onRightTap(int slot) {
  markRight(slot);
  disarmTargets();
  countAttempt();
  solve(scoreForAttempts(attempts()));
}

}  // namespace mirelune::questions
