// The Krebs cycle questions: every right answer and the ladder below it, the empty and
// transparent buttons, the layers of the pictures, and the texts in their boxes.
#include <algorithm>
#include <filesystem>

#include "classes/AppTexts.h"
#include "classes/krebs/test/KrebsQuestionBank.h"
#include "classes/steps/questions/QuestionArt.h"
#include "classes/steps/questions/SlotQuestion.h"
#include "engine_sdl/backend.h"
#include "engine_sdl/fonts.h"
#include "test_section_fixture.h"

namespace testsection {
namespace {

using namespace mirelune;
using namespace mirelune::questions;

int questionCount() { return static_cast<int>(krebs_test::krebsBank().size()); }

class KrebsBankTest : public QuestionFixture {
 protected:
  std::shared_ptr<SlotQuestion> make(int number) {
    auto list = questionList(krebs_test::krebsBank());
    auto q = std::dynamic_pointer_cast<SlotQuestion>(list.at(static_cast<std::size_t>(number - 1))());
    EXPECT_TRUE(q) << number;
    events.clear();
    return show(q);
  }

  // The slots a learner can tap, read off the row: answer pictures and visible letters.
  static std::vector<int> answers(const SlotQuestion& q) {
    std::vector<int> out;
    for (int i = 0; i < q.slotCount(); ++i) {
      const SlotSpec& s = q.desc().slots[static_cast<std::size_t>(i)];
      if (s.picture || s.visible) out.push_back(i);
    }
    return out;
  }
  static std::vector<int> wrongAnswers(const SlotQuestion& q) {
    std::vector<int> out;
    for (int slot : answers(q))
      if (slot != q.desc().right.at(0)) out.push_back(slot);
    return out;
  }

  int layer(const SlotQuestion& q, const std::string& name) const {
    for (int i = 0; i < q.numChildren(); ++i)
      if (q.children()[i]->name == name) return i;
    return -1;
  }
  // The question's own pictures, with their place in the view's stacking.
  std::vector<std::pair<int, eng::ObjectPtr>> pictures(const SlotQuestion& q) const {
    std::vector<std::pair<int, eng::ObjectPtr>> out;
    for (int i = 0; i < q.numChildren(); ++i)
      if (q.children()[i]->kind() != eng::Kind::Group) out.push_back({i, q.children()[i]});
    return out;
  }
};

// Every question: k wrong answers before the right one give the k-th rung of the ladder, the
// arrow is locked once at the start and unlocked once by the right tap, and nothing
// counts after it.
TEST_F(KrebsBankTest, EveryRightAnswerScoresItsRungAfterEachNumberOfWrongTaps) {
  for (int number = 1; number <= questionCount(); ++number) {
    const std::size_t wrongCount = wrongAnswers(*make(number)).size();
    question->removeSelf();
    for (std::size_t wrong = 0; wrong <= wrongCount; ++wrong) {
      SCOPED_TRACE("question " + std::to_string(number) + ", wrong taps " + std::to_string(wrong));
      auto q = make(number);
      const int right = q->desc().right.at(0);
      advance(20);
      EXPECT_EQ(events, std::vector<std::string>{LOCKNEXT});
      const auto wrongs = wrongAnswers(*q);
      for (std::size_t i = 0; i < wrong; ++i) tap(q->answerControl(wrongs[i]));
      EXPECT_DOUBLE_EQ(q->score(), 0);
      const Fifths rung = scoreForAttempts(static_cast<int>(wrong) + 1);
      const int scoreLines = countLogged(scoreLine(rung));
      tap(q->answerControl(right));
      EXPECT_DOUBLE_EQ(q->score(), toPoints(rung));
      EXPECT_EQ(countLogged(scoreLine(rung)), scoreLines + 1);
      EXPECT_EQ(q->answerText(right)->options().color, kRightAnswerFill);
      if (q->tickMark(right)) {
        EXPECT_DOUBLE_EQ(q->tickMark(right)->alpha(), 1);
      }
      for (int slot : answers(*q)) tap(q->answerControl(slot));
      advance(20);
      EXPECT_EQ(q->attempts(), static_cast<int>(wrong) + 1);
      EXPECT_DOUBLE_EQ(q->score(), toPoints(rung));
      EXPECT_EQ(count(UNLOCKNEXT), 1);
      EXPECT_EQ(count(LOCKNEXT), 1);
      q->removeSelf();
    }
  }
}

// Questions 3 and 18 offer five pictures, so the right one found last scores 0; questions 4
// and 9 offer two answers, 8 and 7 three.
TEST_F(KrebsBankTest, TheNumberOfAnswersSetsTheLowestScore) {
  struct Case {
    int number;
    std::size_t answers;
    double lowest;
  };
  for (const Case& c : {Case{3, 5, 0}, Case{18, 5, 0}, Case{4, 2, 0.6}, Case{9, 2, 0.6}, Case{8, 3, 0.2},
                        Case{7, 3, 0.2}, Case{1, 4, 0}}) {
    auto q = make(c.number);
    EXPECT_EQ(answers(*q).size(), c.answers) << c.number;
    for (int slot : wrongAnswers(*q)) tap(q->answerControl(slot));
    tap(q->answerControl(q->desc().right.at(0)));
    EXPECT_DOUBLE_EQ(q->score(), c.lowest) << c.number;
    q->removeSelf();
  }
}

// An empty slot's button takes no tap: hidden in questions 4, 8 and 9, at alpha 0 but shown
// in question 7. (Question 9's button D stands under the GDP picture, which takes that tap.)
TEST_F(KrebsBankTest, EmptySlotsTakeNoTapsWhetherHiddenOrTransparent) {
  struct Case {
    int number;
    std::vector<int> empty;
    bool transparent;
  };
  for (const Case& c : {Case{4, {2, 3}, false}, Case{8, {3}, false}, Case{9, {2, 3}, false}, Case{7, {3}, true}}) {
    auto q = make(c.number);
    for (int slot : c.empty) {
      const auto& button = q->answerControl(slot);
      EXPECT_EQ(button->isVisible(), c.transparent) << c.number;
      EXPECT_DOUBLE_EQ(button->alpha(), c.transparent ? 0 : 1) << c.number;
      EXPECT_EQ(q->answerText(slot)->text(), "");
      // The button's place on the screen, hidden or not.
      const eng::Point at{q->buttonGroup()->x() + button->x(), q->buttonGroup()->y() + button->y()};
      bool covered = false;
      for (int other : answers(*q)) covered = covered || q->answerControl(other)->contentBounds().contains(at);
      if (covered) continue;
      tapAt(at);
      EXPECT_EQ(q->attempts(), 0) << c.number << " slot " << slot;
      EXPECT_TRUE(q->isOff(slot));
    }
    tap(q->answerControl(q->desc().right.at(0)));
    EXPECT_DOUBLE_EQ(q->score(), 1) << c.number;
    for (int slot : c.empty) EXPECT_TRUE(q->isOff(slot)) << c.number << " slot " << slot;
    q->removeSelf();
  }
}

// The pictures of questions 14 and 16 lie beneath the groups; every other picture lies
// above them. No picture listens for touches, and a tap on one counts nothing.
TEST_F(KrebsBankTest, PicturesLieInTheirLayersAndTakeNoTouches) {
  for (int number = 1; number <= questionCount(); ++number) {
    auto q = make(number);
    const bool beneath = number == 14 || number == 16;
    const int title = layer(*q, "titleGroup");
    const int buttons = layer(*q, "buttonGroup");
    for (const auto& [index, picture] : pictures(*q)) {
      EXPECT_TRUE(beneath ? index < title : index > buttons) << number << " " << picture->name;
      EXPECT_FALSE(picture->hasTouchListeners()) << number << " " << picture->name;
    }
    q->removeSelf();
  }
  // The composites of questions 7 and 9: their parts stack in order above the groups, and a
  // tap on the enzyme counts nothing.
  for (const auto& [number, parts, lastPart] :
       {std::tuple{7, std::size_t{10}, "base"}, std::tuple{9, std::size_t{4}, "phosphate"}}) {
    auto q = make(number);
    const auto list = pictures(*q);
    ASSERT_EQ(list.size(), parts) << number;
    EXPECT_EQ(list.front().second->name, "enzyme");
    EXPECT_EQ(list.back().second->name, lastPart);
    EXPECT_EQ(list.back().first, q->numChildren() - 1);
    tap(list.front().second);
    EXPECT_EQ(q->attempts(), 0) << number;
    q->removeSelf();
  }
}

// With the real fonts: every question text fits its box, every answer stands on one line
// inside the screen, and no text runs into a picture, nor one answer picture into another.
TEST_F(KrebsBankTest, TextsFitTheirBoxesClearOfThePictures) {
  eng::sdl::Fonts fonts(std::string(MIRELUNE_ASSETS_DIR) + "fonts/", [](const std::string&) {});
  eng::sdl::TtfTextMetrics metrics(fonts);
  engine.services().metrics = &metrics;
  auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  for (int number = 1; number <= questionCount(); ++number) {
    SCOPED_TRACE("question " + std::to_string(number));
    auto q = make(number);
    const auto& box = q->desc().question;
    const auto& text = *q->questionText();
    const double textHeight = text.lineHeight() * static_cast<double>(text.lines().size());
    if (box.boxHeight > 0) {
      EXPECT_LE(textHeight, box.boxHeight + 1e-9) << text.text() << " wraps to " << text.lines().size() << " lines";
    }
    // The lines as laid out from the top of the box (or centred, for a box as tall as the text).
    eng::Rect written = text.contentBounds();
    if (box.boxHeight > 0) written.h = textHeight;

    std::vector<eng::Rect> taken;
    for (const auto& [index, picture] : pictures(*q)) taken.push_back(picture->contentBounds());
    for (int slot = 0; slot < q->slotCount(); ++slot)
      if (q->desc().slots[static_cast<std::size_t>(slot)].picture) {
        const eng::Rect r = q->answerControl(slot)->contentBounds();
        for (int other = 0; other < slot; ++other)
          if (q->desc().slots[static_cast<std::size_t>(other)].picture) {
            EXPECT_FALSE(overlap(r, q->answerControl(other)->contentBounds())) << slot << " and " << other;
          }
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.right(), 480);
        taken.push_back(r);
      }
    for (const eng::Rect& r : taken) EXPECT_FALSE(overlap(written, r)) << "question text";
    for (int slot = 0; slot < q->slotCount(); ++slot) {
      const auto& a = *q->answerText(slot);
      if (a.text().empty()) continue;
      EXPECT_EQ(a.lines().size(), 1u) << a.text();
      const eng::Rect r = a.contentBounds();
      EXPECT_LE(r.right(), 480) << a.text();
      for (const eng::Rect& p : taken) EXPECT_FALSE(overlap(r, p)) << a.text();
    }
    q->removeSelf();
  }
}

}  // namespace
}  // namespace testsection
