// The test screen: the change-over, the arrow, the result handed on, leaving mid-way.
#include <cmath>

#include "AppFixture.h"
#include "TestSection.h"
#include "classes/interface/MenuBar.h"
#include "classes/steps/questions/LetterQuestion.h"
#include "classes/topics/Topics.h"
#include "scene05TestScreen.h"
#include "scene07FinalScreen.h"
#include "scenes.h"

namespace apptest {
namespace {

using namespace mirelune;
using namespace mirelune::questions;

constexpr const char* kScreen = "scene05TestPyruvateScreen";
constexpr const char* kFinal = "scene07FinalScreen";

// A letter question whose right answer is A.
QuestionFactory letterQuestion(int number) {
  return [number] {
    SlotQuestionSpec s;
    s.name = "Question" + std::to_string(number);
    s.question.text = std::to_string(number) + ". Pick A.";
    s.slots = letterSlots({"a", "b", "c", "d"}, kSlotYs);
    s.right = {0};
    return LetterQuestion::create(s);
  };
}

class TestScreenTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    start();
    registerTestScreens(engine->screens());
    runTo(400);  // the topic screen has faded in
  }
  // Puts a test of `count` small questions (topic 3) in place of the pyruvate test.
  void useSmallTest(int count) {
    engine->screens().registerScreen(kScreen, [count] {
      return std::make_unique<TestScreen>(TestSetup{3, [count] {
                                                       QuestionList list;
                                                       for (int i = 1; i <= count; ++i) list.push_back(letterQuestion(i));
                                                       return list;
                                                     }});
    });
  }
  void open() { openScreen(kScreen, {}, 500); }
  TestScreen* test() const { return dynamic_cast<TestScreen*>(engine->screens().find(kScreen)); }
  std::shared_ptr<SlotQuestion> shown() const { return std::dynamic_pointer_cast<SlotQuestion>(test()->currentQuestion()); }
  // Taps an answer control of the question on show.
  void tapAnswer(const std::string& name) {
    auto q = test()->currentQuestion();
    ASSERT_TRUE(q);
    eng::ObjectPtr found;
    std::function<void(const eng::ObjectPtr&)> walk = [&](const eng::ObjectPtr& o) {
      if (found) return;
      if (o->name == name) found = o;
      if (o->kind() == eng::Kind::Group)
        for (const auto& c : static_cast<const eng::Group&>(*o).children()) walk(c);
    };
    walk(q);
    ASSERT_TRUE(found) << name << " in " << q->name;
    const eng::Point p = stagePoint(*found);
    tap(p.x, p.y);
  }
  void pressNext() {
    const eng::Point p = stagePoint(*test()->nextArrow());
    down(p.x, p.y);
    up(p.x, p.y);
  }
  void sendMenu(const char* event) {
    auto menu = test()->menuBar();
    menu->dispatchEvent({event, menu, {}});
  }
  double screenIndex(const eng::DisplayObject* o) const { return test()->view()->indexOf(o); }
};

TEST_F(TestScreenTest, TheArrowIsUsableUntilTheFirstQuestionLocksIt) {
  useSmallTest(2);
  engine->screens().gotoScene(kScreen, {});
  ASSERT_TRUE(test());
  EXPECT_DOUBLE_EQ(test()->nextArrow()->alpha(), 1);
  EXPECT_FALSE(test()->isLocked());
  advance(1);
  EXPECT_DOUBLE_EQ(test()->nextArrow()->alpha(), 0.5);
  EXPECT_TRUE(test()->isLocked());
  advance(600);
  const int clicks = audio.clicks;
  pressNext();
  EXPECT_EQ(audio.clicks, clicks) << "a locked arrow gives no click";
  EXPECT_EQ(test()->questionIndex(), 1);
  tapAnswer("answerButtonA");
  EXPECT_DOUBLE_EQ(test()->nextArrow()->alpha(), 1);
  EXPECT_FALSE(test()->isLocked());
}

TEST_F(TestScreenTest, ChangeOverFadesTheOldQuestionOutThenTheNewOneIn) {
  useSmallTest(3);
  open();
  tapAnswer("answerButtonB");
  tapAnswer("answerButtonA");
  auto first = test()->currentQuestion();
  const double t0 = now();
  const int clicks = audio.clicks;
  pressNext();
  EXPECT_EQ(audio.clicks, clicks + 1);
  EXPECT_EQ(test()->scoreSum(), 3);
  EXPECT_DOUBLE_EQ(test()->nextArrow()->alpha(), 0.5) << "the arrow locks itself on the press";
  EXPECT_TRUE(test()->isLocked());
  pressNext();
  EXPECT_EQ(test()->questionIndex(), 2) << "a second press meanwhile does nothing";

  auto second = test()->currentQuestion();
  ASSERT_NE(second, first);
  EXPECT_EQ(second->alpha(), 0);
  // Both in the view, the new one beneath the menu bar and the arrow.
  EXPECT_GE(screenIndex(first.get()), 0);
  EXPECT_LT(screenIndex(second.get()), screenIndex(test()->menuBar().get()));
  EXPECT_LT(screenIndex(test()->menuBar().get()), screenIndex(test()->nextArrow().get()));

  runTo(t0 + 500);
  EXPECT_NEAR(first->alpha(), 0.5, 0.01);
  EXPECT_EQ(second->alpha(), 0);
  runTo(t0 + 1001);
  EXPECT_TRUE(first->isRemoved());
  EXPECT_LT(second->alpha(), 0.01);
  runTo(t0 + 1500);
  EXPECT_NEAR(second->alpha(), 0.5, 0.01);
  runTo(t0 + 2001);
  EXPECT_DOUBLE_EQ(second->alpha(), 1);
  EXPECT_TRUE(test()->isLocked()) << "locked until the new question is answered";
  EXPECT_EQ(countLogged("onLockNext"), 2);
}

TEST_F(TestScreenTest, TheLastPressFadesTheQuestionAndOpensTheResultsOnceWithTheExactResult) {
  useSmallTest(2);
  spyOn({kFinal});
  open();
  tapAnswer("answerButtonA");
  pressNext();
  advance(2000);
  tapAnswer("answerButtonC");
  tapAnswer("answerButtonD");
  tapAnswer("answerButtonA");
  const double t0 = now();
  pressNext();
  EXPECT_TRUE(test()->isEnding());
  advance(100);
  pressNext();
  advance(500);
  pressNext();
  EXPECT_EQ(test()->scoreSum(), 6);
  runTo(t0 + 990);
  EXPECT_EQ(lastVisit(kFinal), nullptr);
  runTo(t0 + 1001);
  const SpyVisit* visit = lastVisit(kFinal);
  ASSERT_NE(visit, nullptr);
  EXPECT_EQ(visit->createParams.number("dataPercents"), 60.0);
  EXPECT_EQ(visit->createParams.number(dataKindOfTopic), 3.0);
  EXPECT_EQ(countLogged("Final Screen"), 1);
  advance(2000);
  EXPECT_EQ(visits->size(), 1u);
}

TEST_F(TestScreenTest, LeavingDuringTheLastFadeCancelsTheResults) {
  useSmallTest(1);
  spyOn({kFinal});
  open();
  tapAnswer("answerButtonA");
  pressNext();
  advance(950);
  sendMenu(MENUBARBACK);
  advance(3000);
  EXPECT_EQ(lastVisit(kFinal), nullptr);
  EXPECT_FALSE(logged("Final Screen"));
  // Restart built the test afresh.
  ASSERT_EQ(current(), kScreen);
  EXPECT_EQ(test()->questionIndex(), 1);
  EXPECT_EQ(test()->scoreSum(), 0);
  EXPECT_EQ(test()->percentage(), 0);
  EXPECT_TRUE(test()->isLocked());
  EXPECT_FALSE(test()->isEnding());
}

TEST_F(TestScreenTest, MenuEntriesOpenTheirScreens) {
  struct Case {
    const char* event;
    const char* screen;
    double fade;
  };
  const Case cases[] = {{MENUBARBACK, kRestartScreen, 100}, {MENUBAREXIT, kTopicScreen, 500}};
  for (const Case& c : cases) {
    restart();
    useSmallTest(2);
    spyOn({c.screen});
    open();
    tapAnswer("answerButtonA");
    pressNext();
    advance(300);  // in the middle of a change-over
    sendMenu(c.event);
    advance(c.fade);
    const SpyVisit* v = lastVisit(c.screen);
    ASSERT_NE(v, nullptr) << c.screen;
    EXPECT_TRUE(v->createParams.empty());
    EXPECT_DOUBLE_EQ(v->enteredAt - v->createdAt, c.fade) << c.screen;
    EXPECT_EQ(engine->screens().find(kScreen), nullptr);
    advance(3000);
  }
}

TEST_F(TestScreenTest, InfoLaysItsOverlayOverAnUnchangedTest) {
  useSmallTest(2);
  open();
  tapAnswer("answerButtonB");
  sendMenu(MENUBARINFO);
  auto overlay = find("InfoWindow");
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->parent(), &engine->stage());
  EXPECT_EQ(test()->currentQuestion()->attempts(), 1);
  EXPECT_TRUE(test()->isLocked());
}

// The pyruvate test walked through: the right answers at the first tap, then each at the
// second tap.
const char* const kRight[11] = {"answerButtonA", "answerButtonB",  "answerButtonC", "answerButtonD",
                                "answerPicture2", "answerButtonD", "answerButtonA", "answerButtonB",
                                "answerButtonB", "answerButtonB",  "answerButtonD"};
const char* const kWrong[11] = {"answerButtonB", "answerButtonA",  "answerButtonA", "answerButtonA",
                                "answerPicture4", "answerButtonC", "answerButtonD", "answerButtonA",
                                "answerButtonC", "answerButtonD",  "answerButtonB"};

TEST_F(TestScreenTest, PyruvateTestWalkedThroughShowsItsPercentOnTheResultsScreen) {
  struct Case {
    bool secondTry;
    const char* shown;
  };
  for (const Case& c : {Case{false, "100 %"}, Case{true, "60 %"}}) {
    restart();
    open();
    ASSERT_EQ(test()->questionCount(), 11);
    for (int i = 0; i < 11; ++i) {
      ASSERT_EQ(test()->currentQuestion()->name, "Question" + std::string(i < 9 ? "00" : "0") + std::to_string(i + 1));
      if (c.secondTry) tapAnswer(kWrong[i]);
      tapAnswer(kRight[i]);
      ASSERT_TRUE(test()->currentQuestion()->isSolved()) << "question " << i + 1;
      pressNext();
      advance(2000);
    }
    ASSERT_EQ(current(), kFinal);
    auto* final = dynamic_cast<FinalScreen*>(engine->screens().find(kFinal));
    ASSERT_TRUE(final);
    EXPECT_EQ(final->percentText()->text(), c.shown);
    EXPECT_EQ(final->title()->text(), "Mirelune: Pyruvate Oxidation Test");
    EXPECT_EQ(analytics.events.back(), (eng::AnalyticsEvent{"Pyruvate", "Test_Done"}));
  }
}

}  // namespace
}  // namespace apptest
