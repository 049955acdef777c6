// The letter question: the ladder, spent buttons, the question events.
#include "classes/steps/questions/LetterQuestion.h"
#include "classes/steps/questions/QuestionArt.h"
#include "test_section_fixture.h"

namespace testsection {
namespace {

using namespace mirelune::questions;

// Visible answers a, b, ... then empty slots up to `slots`; `right` is 0-based.
SlotQuestionSpec desc(int visible, int right, int slots = 4) {
  std::vector<std::string> answers;
  for (int i = 0; i < visible; ++i) answers.push_back(std::string(1, static_cast<char>('a' + i)));
  std::vector<double> ys;
  for (int i = 0; i < slots; ++i) ys.push_back(-68 + 35 * i);
  SlotQuestionSpec s;
  s.name = "QuestionTest";
  s.question.text = "1. Which one?";
  s.slots = letterSlots(answers, ys);
  s.right = {right};
  return s;
}

class LetterQuestionTest : public QuestionFixture {
 protected:
  std::shared_ptr<LetterQuestion> make(int visible, int right, int slots = 4) {
    q = show(LetterQuestion::create(desc(visible, right, slots)));
    return q;
  }
  void tapSlot(int slot) { tap(q->answerControl(slot)); }
  std::shared_ptr<LetterQuestion> q;
};

TEST_F(LetterQuestionTest, ScoreFollowsTheDifferentWrongButtonsTappedFirst) {
  struct Case {
    int visible, slots, right;
    std::vector<int> wrong;
    double score;
  };
  const Case cases[] = {
      {4, 4, 2, {}, 1},           {4, 4, 2, {0}, 0.6},         {4, 4, 2, {0, 3}, 0.2},
      {4, 4, 2, {0, 1, 3}, 0},    {6, 6, 4, {0, 1, 2, 3, 5}, 0}, {3, 4, 2, {0, 1}, 0.2},
      {2, 4, 0, {1}, 0.6},        {4, 4, 1, {0, 0, 0}, 0.6},   {4, 4, 3, {2, 0, 2, 0}, 0.2},
  };
  for (const Case& c : cases) {
    make(c.visible, c.right, c.slots);
    for (int w : c.wrong) tapSlot(w);
    EXPECT_DOUBLE_EQ(q->score(), 0) << "no score before the right answer";
    tapSlot(c.right);
    EXPECT_DOUBLE_EQ(q->score(), c.score) << "wrong taps " << c.wrong.size();
    q->removeSelf();
  }
}

TEST_F(LetterQuestionTest, LockNextOnceAfterTheHostListensAndUnlockNextOnceOnTheRightTap) {
  make(4, 1);
  engine.frame(0);
  EXPECT_TRUE(events.empty()) << "LOCKNEXT waits for a later frame";
  runTo(1);
  EXPECT_EQ(events, std::vector<std::string>{LOCKNEXT});
  tapSlot(1);
  tapSlot(1);
  tapSlot(0);
  runTo(3000);
  EXPECT_EQ(events, (std::vector<std::string>{LOCKNEXT, UNLOCKNEXT}));
  EXPECT_EQ(countLogged("score 1"), 1);
}

TEST_F(LetterQuestionTest, AQuestionRemovedBeforeItsFirstMillisecondSendsNothing) {
  make(4, 1);
  q->removeSelf();
  runTo(50);
  EXPECT_TRUE(events.empty());
}

TEST_F(LetterQuestionTest, WrongTapSpendsTheButtonAndFadesItAndItsText) {
  make(4, 2);
  runTo(100);
  tapSlot(0);
  EXPECT_FALSE(q->isOff(0));
  EXPECT_EQ(q->answerControl(0)->frame(), 2);
  EXPECT_EQ(q->answerControl(0)->currentPath(), "img2/Testing/interfaceA.png");
  EXPECT_EQ(q->attempts(), 1);
  advance(1001);
  EXPECT_NEAR(q->answerControl(0)->alpha(), 0.2, 1e-9);
  EXPECT_NEAR(q->answerText(0)->alpha(), 0.6, 0.01) << "the text takes twice as long";
  advance(1000);
  EXPECT_NEAR(q->answerText(0)->alpha(), 0.2, 1e-9);
  tapSlot(0);
  EXPECT_EQ(q->attempts(), 1) << "a spent button counts once";
  EXPECT_TRUE(events.size() == 1) << "a wrong tap sends no event";
}

TEST_F(LetterQuestionTest, RightTapShowsTheTappedLetterAndTurnsTheTextGreenWhileWrongFadesGoOn) {
  make(4, 2);
  runTo(100);
  tapSlot(3);
  advance(300);
  tapSlot(2);
  EXPECT_EQ(q->answerControl(2)->currentPath(), "img2/Testing/interfaceCTapp.png");
  EXPECT_EQ(q->answerText(2)->options().color, kRightAnswerFill);
  EXPECT_DOUBLE_EQ(q->score(), 0.6);
  advance(2000);
  EXPECT_NEAR(q->answerControl(3)->alpha(), 0.2, 1e-9);
  EXPECT_NEAR(q->answerText(3)->alpha(), 0.2, 1e-9);
}

TEST_F(LetterQuestionTest, AfterTheRightAnswerNoButtonResponds) {
  make(4, 2);
  tapSlot(2);
  tapSlot(0);
  tapSlot(1);
  advance(1500);
  for (int slot : {0, 1}) {
    EXPECT_TRUE(q->isOff(slot));
    EXPECT_EQ(q->answerControl(slot)->frame(), 1);
    EXPECT_DOUBLE_EQ(q->answerControl(slot)->alpha(), 1);
  }
  EXPECT_DOUBLE_EQ(q->score(), 1);
  EXPECT_EQ(q->attempts(), 1);
}

TEST_F(LetterQuestionTest, OnlyTheEndOfATouchOverAButtonCounts) {
  make(4, 2);
  const eng::Point a = centre(*q->answerControl(0));
  const eng::Point c = centre(*q->answerControl(2));
  down(c);
  move(c);
  up({c.x + 100, c.y});  // lifted away from the right button
  EXPECT_FALSE(q->isSolved());
  EXPECT_TRUE(q->isOff(2));
  down(c);
  up(a);  // lifted over A: A counts
  EXPECT_FALSE(q->isOff(0));
  EXPECT_TRUE(q->isOff(2));
  EXPECT_EQ(q->attempts(), 1);
}

TEST_F(LetterQuestionTest, EmptySlotsAreHiddenAndTakeNoTouches) {
  make(2, 0);
  for (int slot : {2, 3}) {
    EXPECT_FALSE(q->answerControl(slot)->isVisible());
    EXPECT_EQ(q->answerText(slot)->text(), "");
    tapSlot(slot);
  }
  EXPECT_EQ(q->attempts(), 0);
  tapSlot(1);
  tapSlot(0);
  EXPECT_DOUBLE_EQ(q->score(), 0.6);
}

TEST_F(LetterQuestionTest, AnswerTouchesPassToWhatLiesBeneath) {
  auto beneath = eng::RectShape::create(480, 320);
  beneath->moveTo(240, 160);
  int reached = 0;
  beneath->addTouchListener([&reached](eng::TouchEvent& e) {
    reached += e.phase == eng::Phase::Ended;
    return false;
  });
  engine.stage().insert(beneath);
  make(4, 0);
  tapSlot(1);
  tapSlot(0);
  EXPECT_EQ(reached, 2);
}

TEST_F(LetterQuestionTest, LayoutOfTheDefaultRow) {
  make(4, 0);
  EXPECT_EQ(q->titleGroup()->x(), 60);
  EXPECT_EQ(q->titleGroup()->y(), 50);
  EXPECT_EQ(q->answerGroup()->x(), 90);
  EXPECT_EQ(q->buttonGroup()->x(), 65);
  EXPECT_EQ(q->buttonGroup()->y(), 170);
  // Groups stack title, answers, buttons; the question text hangs its box from its left edge.
  EXPECT_LT(q->indexOf(q->titleGroup().get()), q->indexOf(q->answerGroup().get()));
  EXPECT_LT(q->indexOf(q->answerGroup().get()), q->indexOf(q->buttonGroup().get()));
  const eng::Rect box = q->questionText()->contentBounds();
  EXPECT_DOUBLE_EQ(box.x, 60);
  EXPECT_DOUBLE_EQ(box.w, 358);
  EXPECT_DOUBLE_EQ(box.h, 47);
  EXPECT_DOUBLE_EQ(box.y + box.h / 2, 50);
  EXPECT_DOUBLE_EQ(q->answerText(1)->contentBounds().x, 90);
  EXPECT_EQ(q->answerControl(1)->width(), 27);
}

TEST_F(LetterQuestionTest, PicturesTakeTheirLayersAndCaptionsHangBelowThem) {
  SlotQuestionSpec s = desc(4, 0);
  PictureSpec captioned{"img2/Testing/testH2.png", 80, 120, fromCentre(0, 0), "complex"};
  captioned.caption = "NADH dehydrogenase";
  s.pictures = {{PictureLayer::AboveGroups, {{"img2/Testing/testH2.png", 20, 20, fromCentre(100, 0), "above"}}},
                {PictureLayer::BeneathGroups, {captioned}}};
  q = show(LetterQuestion::create(s));
  std::vector<std::string> order;
  for (const auto& c : q->children()) order.push_back(c->name);
  EXPECT_EQ(order, (std::vector<std::string>{"complex", "caption", "titleGroup", "answerGroup", "buttonGroup", "above"}));
  const auto& caption = q->children()[1];
  EXPECT_EQ(caption->x(), 240);
  EXPECT_EQ(caption->y(), 160 + 70);
  tap(q->children()[0]);
  EXPECT_EQ(q->attempts(), 0) << "pictures take no taps";
}

}  // namespace
}  // namespace testsection
