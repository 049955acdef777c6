#pragma once
#include "classes/steps/questions/SlotQuestion.h"

namespace mirelune::questions {

// A letter question whose answers are pictures (with empty answer texts); the right
// picture shows its tick at once when tapped.
class PictureAnswerQuestion : public SlotQuestion {
 public:
  static std::shared_ptr<PictureAnswerQuestion> create(SlotQuestionSpec desc);

 protected:
  explicit PictureAnswerQuestion(SlotQuestionSpec desc) : SlotQuestion(std::move(desc)) {}
  void onRightTap(int slot) override;
};

}  // namespace mirelune::questions
