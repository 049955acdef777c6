#include "classes/steps/questions/SlotQuestionSpec.h"

#include "classes/steps/questions/QuestionBank.h"

namespace mirelune::questions {

std::vector<SlotSpec> letterSlots(const std::vector<std::string>& answers, const std::vector<double>& ys) {
  std::vector<SlotSpec> slots;
  for (std::size_t i = 0; i < ys.size(); ++i) {
    SlotSpec s;
    s.textY = s.buttonY = ys[i];
    if (i < answers.size()) {
      s.answer = answers[i];
    } else {
      s.visible = false;
    }
    slots.push_back(s);
  }
  return slots;
}

SlotQuestionSpec letterRow(int number, const QuestionWords& words, int right, const std::vector<double>& ys) {
  SlotQuestionSpec s;
  s.name = moduleName(number);
  s.question.text = words.question;
  s.slots = letterSlots(words.answers, ys);
  s.right = {right};
  return s;
}

std::vector<PictureSpec> composite(At centre, const std::vector<PicturePart>& parts) {
  std::vector<PictureSpec> out;
  for (const auto& p : parts) out.push_back({p.file, p.width, p.height, centre.offset(p.dx, p.dy), p.name});
  return out;
}

}  // namespace mirelune::questions
