#include "classes/krebs/test/KrebsQuestionBank.h"

#include "classes/krebs/test/KrebsQuestionTexts.h"
#include "engine/viewport.h"

namespace mirelune::krebs_test {

using namespace questions;

namespace {

enum Letter { A = 0, B = 1, C = 2, D = 3 };

const QuestionWords& words(int number) { return questionWords().at(static_cast<std::size_t>(number - 1)); }

SlotQuestionSpec letterRow(int number, Letter right, const std::vector<double>& ys = kSlotYs) {
  return questions::letterRow(number, words(number), right, ys);
}

PictureGroup above(std::vector<PictureSpec> pictures) { return {PictureLayer::AboveGroups, std::move(pictures)}; }
PictureGroup beneath(std::vector<PictureSpec> pictures) {
  return {PictureLayer::BeneathGroups, std::move(pictures)};
}

// The answer pictures the questions share, at their display sizes.
struct Answer {
  const char* file;
  double width, height;
};
constexpr Answer kCO2{"img2/Testing/testKrebsQ12CO2.png", 59, 30};
constexpr Answer kATP{"img2/Testing/testKrebsQ18ATP.png", 129, 50};
constexpr Answer kCoA{"img2/Testing/testKrebsQ18SCoA.png", 117, 36};
constexpr Answer kTwoProtons{"img2/Testing/testKrebsQ122HPlus.png", 42, 22};
constexpr Answer kGDP{"img2/Testing/testKrebsQ18GDP.png", 140, 67};
constexpr Answer kADP{"img2/Testing/testADP.png", 140, 71};
constexpr Answer kH2O{"img2/Testing/testKrebsQ12H2O.png", 54, 26};
constexpr Answer kO2{"img2/Testing/testKrebsQ12O2.png", 32, 26};

struct Placed {
  Answer picture;
  double x, y;  // centre in buttonGroup
};

// A picture question: the answer pictures fill the first slots, in order, and the slots
// past them are spare (an empty text and a hidden letter button).
SlotQuestionSpec pictureRow(int number, int right, const std::vector<double>& textYs,
                            const std::vector<Placed>& answers, eng::Point tick) {
  SlotQuestionSpec s;
  s.name = moduleName(number);
  s.question.text = words(number).question;
  for (std::size_t i = 0; i < textYs.size(); ++i) {
    SlotSpec slot;
    slot.textY = slot.buttonY = textYs[i];
    if (i < answers.size()) {
      const Placed& a = answers[i];
      slot.picture = PictureSpec{a.picture.file, a.picture.width, a.picture.height, local(a.x, a.y),
                                 "answerPicture" + std::to_string(i + 1)};
    } else {
      slot.visible = false;
    }
    s.slots.push_back(slot);
  }
  s.slots.at(static_cast<std::size_t>(right)).tickAt = tick;
  s.right = {right};
  return s;
}

const std::vector<double> kFiveSlotYs = {-58, -23, 12, 47, 82};

// Each composite part is drawn at 0.75 of its own size; the offsets are not scaled.
constexpr double kCompositeScale = 0.75;
PicturePart part(const char* file, double width, double height, double dx, double dy, const char* name) {
  return {file, width * kCompositeScale, height * kCompositeScale, dx, dy, name};
}

// α-ketoglutarate dehydrogenase with NAD⁺ and CoA bound and its substrate on top: the
// atoms and bonds sit on the base molecule's two middle carbons.
SlotQuestionSpec question7() {
  SlotQuestionSpec s = letterRow(7, C, {-68, -33, 2, 37});
  s.emptyButton = EmptyButton::Transparent;
  // 1.25 × screen.centerX + 45: centerX is always the content centre, so this is centerX
  // plus a quarter of it plus 45.
  const At centre = fromCentre(0.25 * (eng::kContentWidth * 0.5) + 45, 45);
  const std::vector<PicturePart> parts = {
      part("img2/Krebs/Krebs4/Enzyme.png", 247.4, 246.6, 0, 0, "enzyme"),
      part("img2/Shared/NAD.png", 55.6, 15.6, 75, 10, "nad"),
      part("img2/Shared/S-CoA.png", 63, 20, 59, 33, "sCoA"),
      part("img2/Krebs/doubleHorizontalBinding.png", 27, 7.5, 30, -36, "doubleBond"),
      part("img2/Shared/horizontalBinding.png", 26, 5, 29, -62, "rightBond"),
      part("img2/Shared/horizontalBinding.png", 26, 5, 5, -62, "leftBond"),
      part("img2/Shared/H.png", 14, 14, -7, -62, "leftH"),
      part("img2/Shared/H.png", 14, 14, 41, -62, "rightH"),
      part("img2/Krebs/O.png", 15, 15, 42, -36, "oxygen"),
      part("img2/Krebs/Krebs3/Base.png", 81.6, 164.4, 17, -62, "base"),
  };
  s.pictures = {above(composite(centre, parts))};
  return s;
}

// Succinyl-CoA synthetase holding succinyl phosphate; GDP, not ADP, takes the phosphate.
SlotQuestionSpec question9() {
  SlotQuestionSpec s = pictureRow(9, 1, kSlotYs, {{kADP, 50, -38}, {kGDP, 50, 67}}, {150, 67});
  const std::vector<PicturePart> parts = {
      part("img2/Krebs/Krebs5/Enzyme.png", 248.8, 152.4, 0, 0, "enzyme"),
      part("img2/Krebs/Krebs4/Base.png", 487.0 / 6, 127.5, 19, 2, "base"),
      part("img2/Shared/verticalBinding.png", 4, 19, 19, 52, "bond"),
      part("img2/Shared/P.png", 21.2, 21.2, 19, 62, "phosphate"),
  };
  s.pictures = {above(composite(fromCentre(100, 10), parts))};
  return s;
}

SlotQuestionSpec questionSpec(int number) {
  switch (number) {
    case 1: return letterRow(1, B, kSlotYsWide);
    case 2: return letterRow(2, A);
    case 3: {
      // The tick stands above the GDP picture's left end, clear of the picture.
      SlotQuestionSpec s = pictureRow(
          3, 4, kFiveSlotYs,
          {{kCO2, 90, -33}, {kATP, 290, 67}, {kCoA, 230, -33}, {kTwoProtons, 150, 27}, {kGDP, 50, 57}}, {5, -3});
      s.question.boxWidth = 398;
      return s;
    }
    case 4: {
      SlotQuestionSpec s = letterRow(4, B);
      s.pictures = {above({{"img2/Testing/testKrebsQ4.png", 128, 140, fromCentre(100, 10), "aconitase"}})};
      return s;
    }
    case 5: {
      SlotQuestionSpec s = letterRow(5, C);
      s.question.boxWidth = 398;
      s.pictures = {
          above({{"img2/Testing/testKrebsQ5.png", 146, 169, fromCentre(100, 30), "isocitrateDehydrogenase"}})};
      return s;
    }
    case 6: {
      SlotQuestionSpec s = letterRow(6, D);
      s.question.boxWidth = 360;
      s.question.boxHeight = 60;
      s.answerAt = fromLeft(90, 40);
      s.buttonAt = fromLeft(65, 40);
      s.pictures = {above({{"img2/Testing/testKrebsQ6.png", 78, 140, fromCentre(100, 30), "alphaKetoglutarate"}})};
      return s;
    }
    case 7: return question7();
    case 8: {
      SlotQuestionSpec s = letterRow(8, B, {-75, -40, -5, 30});
      s.pictures = {above({{"img2/Testing/testKrebsQ8.png", 155, 119, fromCentre(0, 90), "succinylCoASynthetase"}})};
      return s;
    }
    case 9: return question9();
    case 10: {
      SlotQuestionSpec s = letterRow(10, D);
      s.question.boxHeight = 27;
      s.pictures = {above({{"img2/Shared/FAD.png", 110, 51, fromCentre(100, 10), "fad"}})};
      return s;
    }
    case 11: {
      SlotQuestionSpec s = letterRow(11, C);
      s.question.boxWidth = 360;
      s.question.boxHeight = 0;
      s.pictures = {
          above({{"img2/Testing/testKrebsQ10.png", 206, 191, fromCentre(100, 10), "succinateDehydrogenase"}})};
      return s;
    }
    case 12: {
      SlotQuestionSpec s = pictureRow(12, 1, kSlotYs,
                                      {{kTwoProtons, 150, -28}, {kH2O, 0, -28}, {kCO2, 0, 42}, {kO2, 150, 47}}, {0, -58});
      s.question.boxHeight = 40;
      s.pictures = {above({{"img2/Testing/testKrebsQ12a.png", 126, 191, fromCentre(100, 10), "fumarase"}})};
      return s;
    }
    case 13: {
      SlotQuestionSpec s = letterRow(13, A);
      s.question.boxWidth = 398;
      s.pictures = {above({{"img2/Testing/testKrebsQ13.png", 88, 134, fromCentre(140, 10), "malateDehydrogenase"}})};
      return s;
    }
    case 14: {
      SlotQuestionSpec s = letterRow(14, C);
      s.pictures = {beneath({{"img2/Shared/NADH.png", 139, 39, fromCentre(0, 0), "nadh"}})};
      return s;
    }
    case 15: return letterRow(15, A);
    case 16: {
      SlotQuestionSpec s = letterRow(16, A);
      s.pictures = {beneath({{"img2/Shared/FADH2.png", 110, 51, fromCentre(0, 0), "fadh2"}})};
      return s;
    }
    case 17: return letterRow(17, A);
    case 18: {
      SlotQuestionSpec s = pictureRow(
          18, 4, kFiveSlotYs,
          {{kGDP, 60, -33}, {kATP, 290, 77}, {kCoA, 290, -33}, {kTwoProtons, 160, 37}, {kCO2, 50, 82}}, {5, 82});
      s.question.boxWidth = 398;
      return s;
    }
    case 19: return letterRow(19, A);
    default: return {};
  }
}

bool isPictureQuestion(int number) { return number == 3 || number == 9 || number == 12 || number == 18; }

}  // namespace

QuestionBank krebsBank() {
  QuestionBank bank;
  for (int n = 1; n <= static_cast<int>(questionWords().size()); ++n) {
    SlotRow row;
    row.kind = isPictureQuestion(n) ? SlotKind::PictureAnswer : SlotKind::Letter;
    row.desc = questionSpec(n);
    bank.emplace_back(std::move(row));
  }
  return bank;
}

}  // namespace mirelune::krebs_test
