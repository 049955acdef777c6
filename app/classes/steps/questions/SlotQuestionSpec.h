#pragma once
#include <optional>
#include <string>
#include <vector>

#include "classes/steps/questions/QuestionModule.h"
#include "classes/steps/questions/ScreenAt.h"

namespace mirelune::questions {

// One data row of a question bank for the kinds that answer through slots: letter
// questions, picture-answer questions and the two-right question. A row states every
// value; the defaults are the common layout.

struct PictureSpec {
  std::string file;
  double width = 0;
  double height = 0;
  At at;             // centre
  std::string name;  // what the driver and tests know it by
  // A one-line caption centred below the picture, stacked right after it.
  std::string caption{};
  double captionBelow = 70;
};

// Where non-answer pictures go in the view's stacking.
enum class PictureLayer {
  BeneathGroups,          // before titleGroup (the usual place)
  BetweenTextsAndButtons, // after answerGroup, before buttonGroup
  AboveGroups,            // after buttonGroup
};

struct PictureGroup {
  PictureLayer layer = PictureLayer::BeneathGroups;
  std::vector<PictureSpec> pictures;
};

struct QuestionText {
  std::string text;  // the number, ". " and the question
  double boxWidth = 358;
  double boxHeight = 47;  // 0: as tall as the wrapped text
  std::string font = kRobotoBold;
  double size = 15;
};

struct SlotSpec {
  std::string answer;  // "" for an empty or spare slot
  double textY = 0;    // in answerGroup
  double buttonY = 0;  // in buttonGroup
  bool visible = true; // false: an empty slot, whose letter button never shows
  // > 0: the answer wraps inside a box of this size instead of standing on one line.
  double answerBoxWidth = 0;
  double answerBoxHeight = 0;
  // A picture answer in place of the letter button, centred in buttonGroup.
  std::optional<PictureSpec> picture{};
  // Where the tick of a right picture shows, in buttonGroup.
  std::optional<eng::Point> tickAt{};
};

// How an empty slot's letter button is kept out of sight.
enum class EmptyButton { Hidden, Transparent };

struct SlotQuestionSpec {
  std::string name;  // the module's name, "Question005"
  QuestionText question;
  std::vector<SlotSpec> slots;  // lettered A, B, C, ... in order
  std::vector<int> right;       // 0-based slots; two for the two-right question
  At titleAt = fromLeft(60, -110);
  At answerAt = fromLeft(90, 10);
  At buttonAt = fromLeft(65, 10);
  std::string answerFont = kRobotoBold;
  double answerSize = 14;
  EmptyButton emptyButton = EmptyButton::Hidden;
  std::vector<PictureGroup> pictures;
  bool logButtonEnded = true;          // "button ended" for every ended touch on an answer
  std::vector<std::string> buildLines; // console lines written while the buttons are built
};

// The words of one question: its text, with its number, and its answers A, B, ... (none
// where the answers are pictures or zones).
struct QuestionWords {
  std::string question;
  std::vector<std::string> answers;
};

// The common part of a letter question's row: its module name, its text, its answers in
// lettered slots at `ys` (answers past the end make empty slots) and its right slot.
SlotQuestionSpec letterRow(int number, const QuestionWords& words, int right, const std::vector<double>& ys);

// Slot y values in common use.
inline const std::vector<double> kSlotYs = {-58, -23, 12, 47};
inline const std::vector<double> kSlotYsWide = {-58, -19, 22, 62};

// Letter slots at the given y values (texts and buttons alike); answers past the end of
// `answers` make empty slots.
std::vector<SlotSpec> letterSlots(const std::vector<std::string>& answers, const std::vector<double>& ys);

// A picture made of a base picture and parts at fixed offsets from its centre.
struct PicturePart {
  std::string file;
  double width = 0;
  double height = 0;
  double dx = 0;
  double dy = 0;
  std::string name;
};
std::vector<PictureSpec> composite(At centre, const std::vector<PicturePart>& parts);

}  // namespace mirelune::questions
