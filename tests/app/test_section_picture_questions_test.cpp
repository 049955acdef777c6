// Picture-answer and two-right questions.
#include "classes/steps/questions/PictureAnswerQuestion.h"
#include "classes/steps/questions/TwoRightQuestion.h"
#include "test_section_fixture.h"

namespace testsection {
namespace {

using namespace mirelune::questions;

// `pictures` answer pictures in a row, spare slots after them up to four.
SlotQuestionSpec pictureSpec(int pictures, std::vector<int> right) {
  SlotQuestionSpec s;
  s.name = "QuestionTest";
  s.question.text = "4. Tap them.";
  s.slots = letterSlots({}, kSlotYs);
  for (int i = 0; i < pictures; ++i) {
    SlotSpec& slot = s.slots[i];
    slot.visible = true;
    slot.picture = PictureSpec{"img2/Testing/testH2.png", 60, 60, local(40 + 80 * i, 0), ""};
    slot.tickAt = eng::Point{40.0 + 80 * i, -20};
  }
  s.right = std::move(right);
  return s;
}

class PictureQuestionTest : public QuestionFixture {
 protected:
  void tapPicture(const std::shared_ptr<SlotQuestion>& q, int slot) { tap(q->answerControl(slot)); }
  static bool tickShown(const std::shared_ptr<SlotQuestion>& q, int slot) {
    return q->tickMark(slot) && q->tickMark(slot)->alpha() == 1;
  }
};

TEST_F(PictureQuestionTest, RightPictureShowsItsTickAtOnceAndScoresByTheLadder) {
  struct Case {
    std::vector<int> wrong;
    double score;
  };
  const Case cases[] = {{{}, 1}, {{0}, 0.6}, {{3, 0}, 0.2}, {{0, 2, 3, 0}, 0}};
  for (const Case& c : cases) {
    auto q = show(PictureAnswerQuestion::create(pictureSpec(4, {1})));
    runTo(engine.nowMs() + 10);
    for (int w : c.wrong) tapPicture(q, w);
    EXPECT_FALSE(tickShown(q, 1));
    tapPicture(q, 1);
    EXPECT_TRUE(tickShown(q, 1)) << "no fade: the tick shows in the same frame";
    EXPECT_DOUBLE_EQ(q->score(), c.score);
    advance(1100);
    for (int w : c.wrong) EXPECT_NEAR(q->answerControl(w)->alpha(), 0.2, 1e-9);
    EXPECT_DOUBLE_EQ(q->answerControl(1)->alpha(), 1);
    q->removeSelf();
  }
  EXPECT_EQ(count(UNLOCKNEXT), 4);
}

TEST_F(PictureQuestionTest, EveryEndedTouchOnAPictureIsLoggedAndSpareButtonsNeverReact) {
  auto q = show(PictureAnswerQuestion::create(pictureSpec(2, {1})));
  EXPECT_FALSE(q->answerControl(2)->isVisible());
  EXPECT_FALSE(q->answerControl(3)->isVisible());
  tapPicture(q, 0);
  tapPicture(q, 0);
  tapPicture(q, 1);
  tapPicture(q, 1);
  EXPECT_EQ(countLogged("button ended"), 3) << "the last tap reaches no handler: the question is answered";
  EXPECT_DOUBLE_EQ(q->score(), 0.6);
  EXPECT_EQ(count(UNLOCKNEXT), 1);
}

TEST_F(PictureQuestionTest, TwoRightNeedsBothRightPicturesWhichCountAsOneTap) {
  struct Case {
    std::vector<int> taps;
    bool answered;
    double score;
  };
  // Pictures 0 and 1 are right, 2 is wrong.
  const Case cases[] = {
      {{0, 1}, true, 1}, {{1, 0}, true, 1}, {{2, 0, 1}, true, 0.6}, {{0, 2, 1}, true, 0.6},
      {{0}, false, 0},   {{0, 0}, false, 0}, {{0, 2, 2}, false, 0},
  };
  for (const Case& c : cases) {
    events.clear();
    auto q = show(TwoRightQuestion::create(pictureSpec(3, {0, 1})));
    for (int t : c.taps) tapPicture(q, t);
    EXPECT_EQ(q->isSolved(), c.answered);
    EXPECT_EQ(count(UNLOCKNEXT), c.answered ? 1 : 0);
    EXPECT_DOUBLE_EQ(q->score(), c.score);
    EXPECT_TRUE(tickShown(q, 0)) << "a right picture shows its tick when tapped";
    EXPECT_EQ(tickShown(q, 1), c.answered);
    q->removeSelf();
  }
}

TEST_F(PictureQuestionTest, TwoRightIgnoresEveryTapOnceAnswered) {
  auto q = show(TwoRightQuestion::create(pictureSpec(3, {0, 1})));
  tapPicture(q, 0);
  tapPicture(q, 1);
  tapPicture(q, 2);
  advance(1500);
  EXPECT_DOUBLE_EQ(q->answerControl(2)->alpha(), 1);
  EXPECT_EQ(q->attempts(), 2);
  EXPECT_DOUBLE_EQ(q->score(), 1);
}

}  // namespace
}  // namespace testsection
