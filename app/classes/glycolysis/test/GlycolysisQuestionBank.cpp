#include "classes/glycolysis/test/GlycolysisQuestionBank.h"

#include "classes/glycolysis/test/GlycolysisQuestionTexts.h"

namespace mirelune::glycolysis_test {

using namespace questions;

namespace {

enum Letter { A = 0, B = 1, C = 2, D = 3, E = 4 };

const QuestionWords& words(int number) { return questionWords().at(static_cast<std::size_t>(number - 1)); }

// ATP drawn as the ADP picture with a third phosphate and its bond on the right, beneath
// the groups. The ADP picture draws its two phosphates on its middle line, so the third
// goes on that line too (20 lower it would hang off the chain).
constexpr double kPhosphateLine = 20;

PictureGroup atpPicture(At centre) {
  const std::vector<PicturePart> parts = {
      {"img2/Shared/ADP.png", 150, 73, 0, 0, "adp"},
      {"img2/Shared/horizontalBinding.png", 22.75, 9.5, 83, kPhosphateLine, "bond"},
      {"img2/Shared/P.png", 26.5, 26.25, 95, kPhosphateLine, "phosphate"},
  };
  return {PictureLayer::BeneathGroups, composite(centre, parts)};
}

PictureGroup onePicture(PictureLayer layer, const std::string& file, double w, double h, At at,
                        const std::string& name) {
  return {layer, {{file, w, h, at, name}}};
}

SlotQuestionSpec letterRow(int number, Letter right, const std::vector<double>& ys = kSlotYs,
                           double boxHeight = 47) {
  SlotQuestionSpec s = questions::letterRow(number, words(number), right, ys);
  s.question.boxHeight = boxHeight;
  return s;
}

// Picture answers in the slots' places, at their positions in buttonGroup; the answer
// texts stay, empty, at `textYs`; slots past the pictures are spare.
struct PictureAnswer {
  std::string file;
  double width = 0;
  double height = 0;
  double x = 0;
  double y = 0;
  std::optional<eng::Point> tick{};
};

SlotQuestionSpec pictureRow(int number, const std::vector<PictureAnswer>& pictures,
                            const std::vector<double>& textYs, std::vector<int> right) {
  SlotQuestionSpec s;
  s.name = moduleName(number);
  s.question.text = words(number).question;
  s.question.boxHeight = 27;
  s.slots = letterSlots({}, textYs);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const PictureAnswer& p = pictures[i];
    SlotSpec& slot = s.slots[i];
    slot.visible = true;
    slot.picture = PictureSpec{p.file, p.width, p.height, local(p.x, p.y), "answerPicture" + std::to_string(i + 1)};
    slot.tickAt = p.tick;
  }
  s.right = std::move(right);
  return s;
}

SlotQuestionSpec questionSpec(int number) {
  switch (number) {
    case 1: {
      SlotQuestionSpec s = letterRow(1, C, kSlotYsWide, 27);
      s.pictures = {atpPicture(fromCentre(-20, 100))};
      return s;
    }
    case 2: {
      SlotQuestionSpec s = letterRow(2, A, kSlotYs, 27);
      s.pictures = {onePicture(PictureLayer::BeneathGroups, "img2/Shared/P.png", 212.0 / 3, 70, fromCentre(0, 100),
                               "phosphate")};
      return s;
    }
    case 3: return letterRow(3, C, kSlotYs, 27);
    case 4:
      // The two isomers come first; the tick of each lies over its picture's upper right.
      return pictureRow(4,
                        {
                            {"img2/Testing/testGlycolysisQ8a.png", 154, 196, 20, 7, eng::Point{60, -73}},
                            {"img2/Testing/testGlycolysisQ8b.png", 124, 196, 180, 9, eng::Point{210, -71}},
                            {"img2/Testing/testGlycolysisQ8c.png", 160, 196, 330, 11},
                        },
                        {7, 9, 11, 47}, {0, 1});
    case 5: return letterRow(5, E, {-68, -33, 2, 37, 72, 107}, 27);
    case 6: {
      const std::vector<PictureAnswer> pictures = {
          {"img2/Testing/testGlycolysisQ11b.png", 167, 175, 50, -8},
          {"img2/Testing/testGlycolysisQ11a.png", 167, 175, 290, -4, eng::Point{360, -74}},
      };
      SlotQuestionSpec s = pictureRow(6, pictures, kSlotYs, {1});
      s.question.boxWidth = 398;
      return s;
    }
    case 7: {
      SlotQuestionSpec s = letterRow(7, A, kSlotYs, 40);
      s.pictures = {onePicture(PictureLayer::AboveGroups, "img2/Testing/testGlycolysisQ12.png", 185, 162,
                               fromCentre(120, 10), "molecule")};
      return s;
    }
    case 8: {
      SlotQuestionSpec s = letterRow(8, D, kSlotYs, 27);
      s.pictures = {onePicture(PictureLayer::AboveGroups, "img2/Testing/testGlycolysisQ13.png", 125, 163,
                               fromCentre(150, 10), "process")};
      return s;
    }
    case 9: {
      SlotQuestionSpec s = letterRow(9, B);
      s.pictures = {atpPicture(fromCentre(0, 0))};
      return s;
    }
    case 10: {
      SlotQuestionSpec s = letterRow(10, A);
      s.pictures = {onePicture(PictureLayer::BeneathGroups, "img2/Testing/testKrebsQ18NADH.png", 185, 51.5,
                               fromCentre(0, 0), "nadh")};
      return s;
    }
    case 11: {
      SlotQuestionSpec s = letterRow(11, B);
      s.pictures = {onePicture(PictureLayer::BeneathGroups, "img2/Glycolysis/pyruvate.png", 87.5, 171,
                               fromCentre(0, 20), "pyruvate")};
      return s;
    }
    case 12: {
      SlotQuestionSpec s = letterRow(12, B);
      s.pictures = {atpPicture(fromCentre(0, 0))};
      return s;
    }
    case 13: {
      SlotQuestionSpec s = letterRow(13, A);
      s.pictures = {onePicture(PictureLayer::BeneathGroups, "img2/Glycolysis/2pg.png", 140.5, 208.25,
                               fromCentre(50, 0), "twoPg")};
      return s;
    }
    case 14: return letterRow(14, D);
    default: return {};
  }
}

SlotKind kindOf(int number) {
  if (number == 4) return SlotKind::TwoRight;
  if (number == 6) return SlotKind::PictureAnswer;
  return SlotKind::Letter;
}

}  // namespace

QuestionBank glycolysisBank() {
  QuestionBank bank;
  for (int n = 1; n <= static_cast<int>(questionWords().size()); ++n)
    bank.push_back(SlotRow{kindOf(n), questionSpec(n)});
  return bank;
}

}  // namespace mirelune::glycolysis_test
