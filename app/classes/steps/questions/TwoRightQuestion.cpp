#include "classes/steps/questions/TwoRightQuestion.h"

namespace mirelune::questions {

std::shared_ptr<TwoRightQuestion> TwoRightQuestion::create(SlotQuestionSpec desc) {
  auto q = std::shared_ptr<TwoRightQuestion>(new TwoRightQuestion(std::move(desc)));
  q->build();
  return q;
}

void TwoRightQuestion::onRightTap(int slot) {
  showTick(slot);
  markRight(slot);
  countAttempt();
  if (++rightFound_ < 2) return;
  disarmTargets();
  solve(scoreForAttempts(attempts() - 1));
}

}  // namespace mirelune::questions
