#include "classes/pyruvate/test/PyruvateQuestionBank.h"

#include "classes/pyruvate/test/PyruvateQuestionTexts.h"

namespace mirelune::pyruvate_test {

using namespace questions;

namespace {

enum Letter { A = 0, B = 1, C = 2, D = 3 };

// The enzyme complex at the given centre, with the smaller pictures that sit on it.
struct OnEnzyme {
  bool pyruvate = false;
  bool acetyl = false;
  bool nad = false;
  bool coA = false;
};

PictureGroup enzymePicture(At centre, OnEnzyme on) {
  std::vector<PicturePart> parts = {{"img2/Pyruvate/enzyme.png", 192, 182.25, 0, 0, "enzymeComplex"}};
  if (on.pyruvate) parts.push_back({"img2/Pyruvate/1.png", 52.5, 102, -69, -24, "pyruvate"});
  if (on.acetyl) parts.push_back({"img2/Pyruvate/2b.png", 52.5, 54, 51, 37, "acetyl"});
  if (on.nad) parts.push_back({"img2/Shared/NAD.png", 69.5, 19.5, 28, -74, "nad"});
  if (on.coA) parts.push_back({"img2/Shared/S-CoA.png", 63, 19.4, 73, -18, "sCoA"});
  return {PictureLayer::BeneathGroups, composite(centre, parts)};
}

SlotQuestionSpec letterRow(int number, Letter right, double boxHeight = 47) {
  const QuestionWords& w = questionWords().at(static_cast<std::size_t>(number - 1));
  SlotQuestionSpec s = questions::letterRow(number, w, right, kSlotYs);
  s.question.boxHeight = boxHeight;
  return s;
}

// Two answers right of the mitochondrion, their buttons over its right edge.
SlotQuestionSpec question1() {
  SlotQuestionSpec s = letterRow(1, A);
  s.answerAt = fromCentre(90, 10);
  s.buttonAt = fromCentre(70, 20);
  s.slots = {
      {.answer = questionWords()[0].answers[0], .textY = -51, .buttonY = -58},
      {.answer = questionWords()[0].answers[1], .textY = 73, .buttonY = 56, .answerBoxWidth = 120, .answerBoxHeight = 50},
      {.answer = "", .textY = 22, .buttonY = 22, .visible = false},
      {.answer = "", .textY = 62, .buttonY = 62, .visible = false},
  };
  s.pictures = {{PictureLayer::BetweenTextsAndButtons,
                 {{"img2/Testing/testMitochondrium.png", 289, 152, fromCentre(-80, 30), "mitochondrion"}}}};
  s.buildLines = {"A", "B", "C", "D"};
  return s;
}

// Four picture answers in a column right of the enzyme; NAD+ is right.
SlotQuestionSpec question5() {
  SlotQuestionSpec s = letterRow(5, B);
  s.buttonAt = fromCentre(100, 10);
  const double ys[4] = {-78, -23, 22, 87};
  const PictureSpec pictures[4] = {
      {"img2/Shared/S-CoA.png", 110.25, 33.95, local(0, -78), "answerPicture1"},
      {"img2/Shared/NAD.png", 97.3, 27.3, local(0, -23), "answerPicture2"},
      {"img2/Testing/testH2.png", 82, 46, local(0, 22), "answerPicture3"},
      {"img2/Shared/ADP.png", 140, 71, local(0, 87), "answerPicture4"},
  };
  s.slots.clear();
  for (int i = 0; i < 4; ++i) {
    SlotSpec slot;
    slot.textY = slot.buttonY = ys[i];
    slot.picture = pictures[i];
    s.slots.push_back(slot);
  }
  s.slots[B].tickAt = eng::Point{80, -23};
  s.pictures = {enzymePicture(fromCentre(-80, 25), {.acetyl = true})};
  return s;
}

SlotQuestionSpec questionSpec(int number) {
  switch (number) {
    case 1: return question1();
    case 2: return letterRow(2, B);
    case 3: return letterRow(3, C);
    case 4: {
      SlotQuestionSpec s = letterRow(4, D);
      s.pictures = {enzymePicture(fromLeft(350, 10), {.pyruvate = true})};
      return s;
    }
    case 5: return question5();
    case 6: {
      SlotQuestionSpec s = letterRow(6, D, 27);
      s.pictures = {enzymePicture(fromCentre(100, 0), {.acetyl = true, .nad = true})};
      return s;
    }
    case 7: {
      SlotQuestionSpec s = letterRow(7, A, 27);
      s.pictures = {enzymePicture(fromCentre(146, 25), {.acetyl = true})};
      return s;
    }
    case 8: {
      SlotQuestionSpec s = letterRow(8, B);
      s.pictures = {enzymePicture(fromCentre(0, 10), {.acetyl = true, .coA = true})};
      return s;
    }
    case 9: {
      SlotQuestionSpec s = letterRow(9, B);
      s.pictures = {{PictureLayer::BeneathGroups, {{"img2/Shared/NADH.png", 208.5, 58.5, fromCentre(0, 0), "nadh"}}}};
      return s;
    }
    case 10: {
      SlotQuestionSpec s = letterRow(10, B);
      s.question.boxWidth = 378;
      return s;
    }
    case 11: return letterRow(11, D, 27);
    default: return {};
  }
}

}  // namespace

QuestionBank pyruvateBank() {
  QuestionBank bank;
  for (int n = 1; n <= static_cast<int>(questionWords().size()); ++n)
    bank.push_back(SlotRow{n == 5 ? SlotKind::PictureAnswer : SlotKind::Letter, questionSpec(n)});
  return bank;
}

}  // namespace mirelune::pyruvate_test
