#include "classes/steps/questions/QuestionBank.h"

#include <cstdio>

#include "classes/steps/questions/LetterQuestion.h"
#include "classes/steps/questions/PictureAnswerQuestion.h"
#include "classes/steps/questions/QuestionArt.h"
#include "classes/steps/questions/TwoRightQuestion.h"

namespace mirelune::questions {

namespace {

QuestionPtr buildSlotQuestion(const SlotRow& row) {
  switch (row.kind) {
    case SlotKind::PictureAnswer: return PictureAnswerQuestion::create(row.desc);
    case SlotKind::TwoRight: return TwoRightQuestion::create(row.desc);
    case SlotKind::Letter: break;
  }
  return LetterQuestion::create(row.desc);
}

template <class... F>
struct Overload : F... {
  using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

void addSlotAssets(const SlotQuestionSpec& s, std::vector<std::string>& out) {
  for (std::size_t i = 0; i < s.slots.size(); ++i) {
    const SlotSpec& slot = s.slots[i];
    const int index = static_cast<int>(i);
    if (slot.picture) {
      out.push_back(slot.picture->file);
    } else {
      out.push_back(letterImage(index));
      for (int right : s.right)
        if (right == index) out.push_back(letterTappedImage(index));
    }
    if (slot.tickAt) out.push_back(kTickFile);
  }
  for (const PictureGroup& g : s.pictures)
    for (const PictureSpec& p : g.pictures) out.push_back(p.file);
}

void addSlotTexts(const SlotQuestionSpec& s, std::vector<AppText>& out) {
  out.push_back({s.question.font, s.question.size, s.question.text});
  for (const SlotSpec& slot : s.slots)
    if (!slot.answer.empty()) out.push_back({s.answerFont, s.answerSize, slot.answer});
  for (const PictureGroup& g : s.pictures)
    for (const PictureSpec& p : g.pictures)
      if (!p.caption.empty()) out.push_back({kRobotoBold, 14, p.caption});
}

}  // namespace

std::string moduleName(int number) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "Question%03d", number);
  return buf;
}

QuestionPtr buildQuestion(const QuestionRow& row) {
  return std::visit(Overload{
                        [](const SlotRow& r) { return buildSlotQuestion(r); },
                        [](const HotspotSpec& r) -> QuestionPtr { return HotspotQuestion::create(r); },
                        [](const TwoPictureSpec& r) -> QuestionPtr { return TwoPictureQuestion::create(r); },
                    },
                    row);
}

QuestionList questionList(const QuestionBank& bank) {
  QuestionList list;
  for (const QuestionRow& row : bank) list.push_back([row] { return buildQuestion(row); });
  return list;
}

std::vector<std::string> bankAssets(const QuestionBank& bank) {
  std::vector<std::string> out;
  for (const QuestionRow& row : bank) {
    std::visit(Overload{
                   [&](const SlotRow& r) { addSlotAssets(r.desc, out); },
                   [&](const HotspotSpec&) {
                     for (const auto& a : HotspotQuestion::assets()) out.push_back(a);
                   },
                   [&](const TwoPictureSpec&) {
                     for (const auto& a : TwoPictureQuestion::assets()) out.push_back(a);
                   },
               },
               row);
  }
  return out;
}

std::vector<AppText> bankTexts(const QuestionBank& bank) {
  std::vector<AppText> out;
  for (const QuestionRow& row : bank) {
    std::visit(Overload{
                   [&](const SlotRow& r) { addSlotTexts(r.desc, out); },
                   [&](const HotspotSpec& r) {
                     out.push_back({kSystemBold, 15, r.question});
                     if (r.form == HotspotForm::TwoZones)
                       for (const auto& l : HotspotQuestion::labels()) out.push_back({kRobotoBold, 20, l});
                   },
                   [&](const TwoPictureSpec& r) {
                     out.push_back({kSystemBold, 15, r.question});
                     for (const auto& c : TwoPictureQuestion::captions()) out.push_back({kRobotoBold, 14, c});
                   },
               },
               row);
  }
  return out;
}

}  // namespace mirelune::questions
