#include "classes/steps/questions/PictureAnswerQuestion.h"

namespace mirelune::questions {

std::shared_ptr<PictureAnswerQuestion> PictureAnswerQuestion::create(SlotQuestionSpec desc) {
  auto q = std::shared_ptr<PictureAnswerQuestion>(new PictureAnswerQuestion(std::move(desc)));
  q->build();
  return q;
}

void PictureAnswerQuestion::onRightTap(int slot) {
  markRight(slot);
  disarmTargets();
  countAttempt();
  showTick(slot);
  solve(scoreForAttempts(attempts()));
}

}  // namespace mirelune::questions
