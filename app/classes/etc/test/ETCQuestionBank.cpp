#include "classes/etc/test/ETCQuestionBank.h"

#include "classes/etc/test/ETCQuestionTexts.h"

namespace mirelune::etc_test {

using namespace questions;

namespace {

enum Letter { A = 0, B = 1, C = 2, D = 3 };

const QuestionWords& words(int number) { return questionWords().at(static_cast<std::size_t>(number - 1)); }

// Letter questions of this test write only their score lines.
SlotQuestionSpec letterRow(int number, Letter right, std::vector<PictureSpec> pictures = {},
                           double boxHeight = 47) {
  SlotQuestionSpec s = questions::letterRow(number, words(number), right, kSlotYsWide);
  s.question.boxHeight = boxHeight;
  s.logButtonEnded = false;
  if (!pictures.empty()) s.pictures = {{PictureLayer::BeneathGroups, std::move(pictures)}};
  return s;
}

PictureSpec mitochondrion() { return {"img2/ETC/mitochondrium.png", 230.4, 144, fromCentre(100, 0), "mitochondrion"}; }

// One complex at the centre with its name below it.
PictureSpec complexPicture(const char* file, double w, double h, const char* caption) {
  return {file, w, h, fromCentre(0, 0), "complex", caption};
}

PictureSpec membrane() {
  return {"img2/Testing/testETCbg.png", 280, 180, fromCentre(33, 17), "membranePicture"};
}

HotspotSpec hotspot(int number, const char* rightZone, HotspotForm form = HotspotForm::EightZones) {
  return {moduleName(number), words(number).question, form, rightZone};
}

// Both kinds of answer text and the question in the platform's bold font; every ended touch
// on a button is logged.
SlotQuestionSpec question19() {
  SlotQuestionSpec s = letterRow(19, D, {{"img2/ETC/ATPase1.png", 72.75, 140.75, fromCentre(109, 19), "atpSynthase"}});
  s.question.font = kSystemBold;
  s.question.boxWidth = 360;
  s.question.boxHeight = 0;
  s.answerFont = kSystemBold;
  s.slots = letterSlots(words(19).answers, {-43, -8, 27, 62});
  s.logButtonEnded = true;
  return s;
}

QuestionRow row(int number) {
  switch (number) {
    case 1: return SlotRow{SlotKind::Letter, letterRow(1, A, {mitochondrion()})};
    case 2: return SlotRow{SlotKind::Letter, letterRow(2, A, {mitochondrion()})};
    case 3: return hotspot(3, "1");
    case 4: {
      HotspotSpec h = hotspot(4, "8");
      h.logCorrectness = true;
      return h;
    }
    case 5:
      return SlotRow{SlotKind::Letter,
                     letterRow(5, D, {complexPicture("img2/ETC/1Enzyme.png", 81, 122.25, "NADH dehydrogenase")})};
    case 6:
      return SlotRow{SlotKind::Letter,
                     letterRow(6, A, {complexPicture("img2/ETC/2Enzyme.png", 93.25, 122, "Succinate dehydrogenase")})};
    case 7:
      return SlotRow{SlotKind::Letter,
                     letterRow(7, D, {complexPicture("img2/ETC/3Enzyme.png", 102.75, 112.5, "Cytochrome b-c1 complex")})};
    case 8:
      return SlotRow{SlotKind::Letter,
                     letterRow(8, B, {complexPicture("img2/ETC/4Enzyme.png", 93, 114.25, "Cytochrome oxidase complex")})};
    case 9: return TwoPictureSpec{moduleName(9), words(9).question, "2"};
    case 10: return hotspot(10, "5", HotspotForm::TwoZones);
    case 11: return hotspot(11, "5");
    case 12:
      return SlotRow{SlotKind::Letter,
                     letterRow(12, B, {membrane(), {"img2/Shared/NADH.png", 83.4, 23.4, fromCentre(102, 77), "nadh"}}, 60)};
    case 13:
      return SlotRow{SlotKind::Letter,
                     letterRow(13, A, {membrane(), {"img2/Shared/NADH.png", 69.5, 19.5, fromCentre(-38, -40), "nadh"}}, 60)};
    case 14:
      return SlotRow{SlotKind::Letter,
                     letterRow(14, A, {membrane(), {"img2/Shared/FADH2.png", 49.5, 22.95, fromCentre(6, 81), "fadh2"}}, 60)};
    case 15: return SlotRow{SlotKind::Letter, letterRow(15, C)};
    case 16: return hotspot(16, "3");
    case 17:
      return SlotRow{SlotKind::Letter,
                     letterRow(17, D,
                               {{"img2/Glycolysis/1.1.1/glucose2.png", 116.5, 91.5, fromCentre(-28, 13), "glucose"},
                                {"img2/Shared/H+.png", 52.4, 52.4, fromCentre(81, 11), "proton"}},
                               60)};
    case 18:
      return SlotRow{SlotKind::Letter,
                     letterRow(18, B, {{"img2/ETC/ATPase1.png", 101.85, 197.05, fromCentre(-2, 25), "atpSynthase"}})};
    default: return SlotRow{SlotKind::Letter, question19()};
  }
}

}  // namespace

QuestionBank etcBank() {
  QuestionBank bank;
  for (int n = 1; n <= static_cast<int>(questionWords().size()); ++n) bank.push_back(row(n));
  return bank;
}

}  // namespace mirelune::etc_test
