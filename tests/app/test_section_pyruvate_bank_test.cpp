// The pyruvate oxidation questions' own forms and layers; the rules every bank keeps are
// checked for it with the other topics (topic_bank_checks_test.cpp).
#include "classes/pyruvate/test/PyruvateQuestionBank.h"
#include "classes/steps/questions/PictureAnswerQuestion.h"
#include "classes/steps/questions/SlotQuestion.h"
#include "test_section_fixture.h"

namespace testsection {
namespace {

using namespace mirelune;
using namespace mirelune::questions;

class PyruvateBankTest : public QuestionFixture {
 protected:
  std::shared_ptr<SlotQuestion> make(int number) {
    auto list = questionList(pyruvate_test::pyruvateBank());
    auto q = std::dynamic_pointer_cast<SlotQuestion>(list.at(static_cast<std::size_t>(number - 1))());
    EXPECT_TRUE(q);
    return show(q);
  }
  int layer(const std::shared_ptr<SlotQuestion>& q, const std::string& name) const {
    for (int i = 0; i < q->numChildren(); ++i)
      if (q->children()[i]->name == name) return i;
    return -1;
  }
};

TEST_F(PyruvateBankTest, QuestionOneOffersTwoAnswersAroundTheMitochondrion) {
  struct Case {
    std::vector<int> taps;
    double score;
  };
  for (const Case& c : {Case{{0}, 1}, Case{{1, 0}, 0.6}}) {
    auto q = make(1);
    for (int slot : {2, 3}) EXPECT_FALSE(q->answerControl(slot)->isVisible());
    for (int t : c.taps) tap(q->answerControl(t));
    EXPECT_DOUBLE_EQ(q->score(), c.score);
    q->removeSelf();
  }
  auto q = make(1);
  // Question text, answer texts, picture, buttons, from the bottom.
  EXPECT_LT(layer(q, "titleGroup"), layer(q, "answerGroup"));
  EXPECT_LT(layer(q, "answerGroup"), layer(q, "mitochondrion"));
  EXPECT_LT(layer(q, "mitochondrion"), layer(q, "buttonGroup"));
  // Where a button overlaps the picture, the button takes the tap.
  const eng::Rect picture = q->children()[layer(q, "mitochondrion")]->contentBounds();
  const eng::Rect button = q->answerControl(1)->contentBounds();
  const eng::Point b{button.x + 3, button.y + button.h / 2};
  ASSERT_TRUE(picture.contains(b));
  tapAt(b);
  EXPECT_FALSE(q->isOff(1));
  EXPECT_TRUE(q->answerText(1)->isWrapped());
  for (const char* line : {"A", "B", "C", "D"}) EXPECT_GE(countLogged(line), 1) << line;
}

TEST_F(PyruvateBankTest, QuestionFiveIsAnsweredWithTheNadPicture) {
  for (int wrong = 0; wrong <= 3; ++wrong) {
    auto q = make(5);
    const int wrongSlots[3] = {0, 2, 3};
    for (int i = 0; i < wrong; ++i) tap(q->answerControl(wrongSlots[i]));
    tap(q->answerControl(1));
    EXPECT_EQ(q->answerControl(1)->currentPath(), "img2/Shared/NAD.png");
    EXPECT_DOUBLE_EQ(q->tickMark(1)->alpha(), 1);
    EXPECT_DOUBLE_EQ(q->score(), toPoints(scoreForAttempts(wrong + 1)));
    for (int slot : {0, 2, 3}) tap(q->answerControl(slot));
    EXPECT_EQ(q->attempts(), wrong + 1) << "answered: no picture reacts";
    q->removeSelf();
  }
}

TEST_F(PyruvateBankTest, PicturesLieBeneathTheGroupsAndTakeNoTaps) {
  for (int number : {4, 5, 6, 7, 8, 9}) {
    auto q = make(number);
    int pictures = 0;
    for (int i = 0; i < layer(q, "titleGroup"); ++i) {
      const auto& child = q->children()[i];
      EXPECT_EQ(child->kind(), eng::Kind::Image) << number;
      EXPECT_FALSE(child->hasTouchListeners());
      ++pictures;
    }
    EXPECT_GE(pictures, 1) << number;
    EXPECT_EQ(layer(q, "buttonGroup"), q->numChildren() - 1) << number;
    if (number != 9) {
      EXPECT_EQ(q->children()[0]->name, "enzymeComplex") << number;
    }
    q->removeSelf();
  }
}

}  // namespace
}  // namespace testsection
