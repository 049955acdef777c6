// The glycolysis questions: every right answer found from its row, the ladder, the slots that
// never show, the pictures' layers, the texts in their boxes and clear of the pictures.
#include <algorithm>
#include <filesystem>

#include "classes/glycolysis/test/GlycolysisQuestionBank.h"
#include "classes/steps/questions/SlotQuestion.h"
#include "engine_sdl/backend.h"
#include "engine_sdl/fonts.h"
#include "test_section_fixture.h"

namespace testsection {
namespace {

using namespace mirelune;
using namespace mirelune::questions;

bool overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

class GlycolysisBankTest : public QuestionFixture {
 protected:
  static const SlotQuestionSpec& row(int number) {
    static const QuestionBank bank = glycolysis_test::glycolysisBank();
    return std::get<SlotRow>(bank.at(static_cast<std::size_t>(number - 1))).desc;
  }
  static int bankSize() { return static_cast<int>(glycolysis_test::glycolysisBank().size()); }

  std::shared_ptr<SlotQuestion> make(int number) {
    auto list = questionList(glycolysis_test::glycolysisBank());
    auto q = std::dynamic_pointer_cast<SlotQuestion>(list.at(static_cast<std::size_t>(number - 1))());
    EXPECT_TRUE(q) << number;
    return show(q);
  }

  // The tappable slots the row does not mark right, in slot order.
  static std::vector<int> wrongSlots(const SlotQuestionSpec& s) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(s.slots.size()); ++i) {
      const bool right = std::find(s.right.begin(), s.right.end(), i) != s.right.end();
      if (s.slots[i].visible && !right) out.push_back(i);
    }
    return out;
  }

  int layer(const std::shared_ptr<SlotQuestion>& q, const std::string& name) const {
    for (int i = 0; i < q->numChildren(); ++i)
      if (q->children()[i]->name == name) return i;
    return -1;
  }
  // The view's own pictures: everything but the three groups.
  std::vector<eng::ObjectPtr> pictures(const std::shared_ptr<SlotQuestion>& q) const {
    std::vector<eng::ObjectPtr> out;
    for (const auto& c : q->children())
      if (c != q->titleGroup() && c != q->answerGroup() && c != q->buttonGroup()) out.push_back(c);
    return out;
  }
  std::size_t logSize() { return engine.console().all().size(); }
  int loggedSince(std::size_t from, const std::string& line) {
    const auto& all = engine.console().all();
    int n = 0;
    for (std::size_t i = from; i < all.size(); ++i) n += all[i].text == line;
    return n;
  }
};

// For every question and every number of wrong answers tried first: the right answer, taken
// from the row, solves it once with the score of the ladder; nothing reacts afterwards.
TEST_F(GlycolysisBankTest, RightAnswerFromTheRowScoresByTheLadderInEveryQuestion) {
  for (int number = 1; number <= bankSize(); ++number) {
    const SlotQuestionSpec& s = row(number);
    const std::vector<int> wrong = wrongSlots(s);
    ASSERT_FALSE(s.right.empty()) << number;
    for (std::size_t tried = 0; tried <= wrong.size(); ++tried) {
      SCOPED_TRACE(testing::Message() << s.name << " after " << tried << " wrong");
      events.clear();
      const std::size_t from = logSize();
      auto q = make(number);
      EXPECT_EQ(count(LOCKNEXT), 0) << "not inside the building handler";
      advance(2);
      EXPECT_EQ(count(LOCKNEXT), 1);
      for (std::size_t i = 0; i < tried; ++i) tap(q->answerControl(wrong[i]));
      for (std::size_t r = 0; r + 1 < s.right.size(); ++r) tap(q->answerControl(s.right[r]));
      EXPECT_FALSE(q->isSolved()) << "the second right picture is still to find";
      EXPECT_DOUBLE_EQ(q->score(), 0);
      tap(q->answerControl(s.right.back()));
      ASSERT_TRUE(q->isSolved());
      const Fifths expected = scoreForAttempts(static_cast<int>(tried) + 1);
      EXPECT_EQ(q->scoreFifths(), expected);
      EXPECT_EQ(count(UNLOCKNEXT), 1);
      EXPECT_EQ(loggedSince(from, scoreLine(expected)), 1);
      for (int slot : s.right) EXPECT_EQ(q->answerControl(slot)->frame(), 2);

      const int attempts = q->attempts();
      for (int slot = 0; slot < q->slotCount(); ++slot) tap(q->answerControl(slot));
      EXPECT_EQ(q->attempts(), attempts);
      EXPECT_EQ(q->scoreFifths(), expected);
      EXPECT_EQ(count(UNLOCKNEXT), 1);
      q->removeSelf();
    }
  }
}

// Question 4 needs both isomers: one alone leaves the arrow locked and shows only its tick.
TEST_F(GlycolysisBankTest, TwoRightQuestionWaitsForTheSecondIsomer) {
  struct Case {
    std::vector<int> taps;
    bool solved;
    double score;
  };
  const Case cases[] = {
      {{1}, false, 0}, {{1, 1}, false, 0}, {{1, 0}, true, 1}, {{2, 1, 0}, true, 0.6}, {{0, 2, 1}, true, 0.6},
  };
  for (const Case& c : cases) {
    events.clear();
    auto q = make(4);
    for (int t : c.taps) tap(q->answerControl(t));
    EXPECT_EQ(q->isSolved(), c.solved);
    EXPECT_EQ(count(UNLOCKNEXT), c.solved ? 1 : 0);
    EXPECT_DOUBLE_EQ(q->score(), c.score);
    EXPECT_DOUBLE_EQ(q->tickMark(1)->alpha(), 1);
    EXPECT_DOUBLE_EQ(q->tickMark(0)->alpha(), c.solved ? 1 : 0);
    EXPECT_FALSE(q->tickMark(2)) << "the other molecule has no tick";
    q->removeSelf();
  }
}

// Empty letter slots and spare picture slots: never seen, never counted; where a spare
// button lies under an answer picture, the picture takes the tap.
TEST_F(GlycolysisBankTest, EmptyAndSpareSlotsNeverShowOrCount) {
  for (int number : {1, 2, 4, 6}) {
    const SlotQuestionSpec& s = row(number);
    int hidden = 0;
    for (int slot = 0; slot < static_cast<int>(s.slots.size()); ++slot) {
      if (s.slots[slot].visible) continue;
      ++hidden;
      auto q = make(number);
      const auto& control = q->answerControl(slot);
      EXPECT_FALSE(control->isVisible()) << number;
      EXPECT_EQ(q->answerText(slot)->text(), "");
      const eng::Point at = centre(*control);
      int covering = -1;
      for (int other = 0; other < q->slotCount(); ++other)
        if (s.slots[other].visible && q->answerControl(other)->contentBounds().contains(at)) covering = other;
      tapAt(at);
      EXPECT_TRUE(q->isOff(slot)) << number << " slot " << slot;
      EXPECT_EQ(q->attempts(), covering < 0 ? 0 : 1) << number << " slot " << slot;
      if (covering >= 0) {
        EXPECT_FALSE(q->isOff(covering));
      }
      q->removeSelf();
    }
    EXPECT_GE(hidden, 1) << number;
  }
}

// Questions 7 and 8 draw their pictures over the groups, every other question beneath them;
// no picture reacts to a tap, and the ATP picture stacks ADP, bond, phosphate.
TEST_F(GlycolysisBankTest, PicturesLieInTheirLayersAndTakeNoTaps) {
  int withPictures = 0;
  for (int number = 1; number <= bankSize(); ++number) {
    auto q = make(number);
    const auto own = pictures(q);
    withPictures += !own.empty();
    const bool above = number == 7 || number == 8;
    for (const auto& p : own) {
      const int at = q->indexOf(p.get());
      if (above) {
        EXPECT_GT(at, layer(q, "buttonGroup")) << number << " " << p->name;
      } else {
        EXPECT_LT(at, layer(q, "titleGroup")) << number << " " << p->name;
      }
      EXPECT_FALSE(p->hasTouchListeners()) << number;
    }
    const std::size_t from = logSize();
    for (const auto& p : own) tap(p);
    EXPECT_EQ(loggedSince(from, "button ended"), 0) << number << ": no answer lies under a picture's centre";
    EXPECT_EQ(q->attempts(), 0) << number;
    if (layer(q, "adp") >= 0) {
      EXPECT_EQ(layer(q, "bond"), layer(q, "adp") + 1);
      EXPECT_EQ(layer(q, "phosphate"), layer(q, "adp") + 2);
    }
    q->removeSelf();
  }
  EXPECT_EQ(withPictures, 9) << "questions 1, 2 and 7 to 13";
}

TEST_F(GlycolysisBankTest, EveryEndedTouchOnAnAnswerIsLoggedEvenASpentOne) {
  for (int number : {3, 4, 6}) {
    auto q = make(number);
    const int wrong = wrongSlots(row(number)).front();
    const std::size_t from = logSize();
    tap(q->answerControl(wrong));
    tap(q->answerControl(wrong));
    down(centre(*q->answerControl(wrong)));
    EXPECT_EQ(loggedSince(from, "button ended"), 2) << number << ": a press alone is not an ended touch";
    up(centre(*q->answerControl(wrong)));
    EXPECT_EQ(loggedSince(from, "button ended"), 3) << number;
    EXPECT_EQ(q->attempts(), 1) << number;
    q->removeSelf();
  }
}

// With the real fonts: every question text within its box, every answer on one line inside
// the screen, and no text over a picture of its question.
TEST_F(GlycolysisBankTest, TextsFitTheirBoxesAndClearThePictures) {
  eng::sdl::Fonts fonts(std::string(MIRELUNE_ASSETS_DIR) + "fonts/", [](const std::string&) {});
  eng::sdl::TtfTextMetrics metrics(fonts);
  engine.services().metrics = &metrics;
  for (int number = 1; number <= bankSize(); ++number) {
    auto q = make(number);
    const auto& box = q->desc().question;
    const auto& text = *q->questionText();
    const double used = text.lineHeight() * static_cast<double>(text.lines().size());
    EXPECT_LE(used, box.boxHeight + 1e-9) << text.text() << " wraps to " << text.lines().size() << " lines";

    std::vector<eng::Rect> drawn;
    for (const auto& p : pictures(q)) drawn.push_back(p->contentBounds());
    for (int slot = 0; slot < q->slotCount(); ++slot)
      if (row(number).slots[slot].picture) drawn.push_back(q->answerControl(slot)->contentBounds());

    eng::Rect lines = text.contentBounds();
    lines.h = used;
    for (const eng::Rect& r : drawn) EXPECT_FALSE(overlap(lines, r)) << text.text();
    for (int slot = 0; slot < q->slotCount(); ++slot) {
      const auto& a = *q->answerText(slot);
      if (a.text().empty()) continue;
      EXPECT_EQ(a.lines().size(), 1u) << a.text();
      const eng::Rect b = a.contentBounds();
      EXPECT_LE(b.right(), 480) << a.text();
      for (const eng::Rect& r : drawn) EXPECT_FALSE(overlap(b, r)) << a.text() << " in " << number;
    }
    q->removeSelf();
  }
}

}  // namespace
}  // namespace testsection
