// The spaced-learning prompt: the held touch, the answer of the pressed button, the busy
// screen after an answer.
#include "app_fixture.h"
#include "AppSwitches.h"
#include "LearnSection.h"

namespace apptest {
namespace {

constexpr const char* kPrompt = "scene04InstructionLearnScreen";
constexpr const char* kHost = "scene05LearnScreen";

class LearnPrompt : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    start();
    runTo(400);
    mirelune::registerLearnScreens(engine->screens());
    spyOn({kHost});
    openScreen(kPrompt, {{"dataKindOfTopic", 2.0}});
  }
  eng::Point at(const std::string& name) const { return stagePoint(*find(name, kPrompt)); }
  int hostVisits() const {
    int n = 0;
    for (const SpyVisit& v : *visits) n += v.name == kHost;
    return n;
  }
};

struct AnswerCase {
  const char* button;
  bool cancel;      // the system cancels the touch instead of a release
  bool slideAway;   // the finger leaves the button before it ends
  bool expected;
};

class LearnPromptAnswers : public LearnPrompt, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(LearnPromptAnswers, AnswerIsThePressedButtonsWhereverTheTouchEnds) {
  const AnswerCase& c = GetParam();
  auto button = find(c.button, kPrompt);
  const eng::Point p = at(c.button);
  const int clicks = audio.clicks;
  EXPECT_TRUE(down(p.x, p.y));
  EXPECT_EQ(audio.clicks, clicks + 1);
  EXPECT_EQ(engine->touch().focus(), button);  // held from press to release
  EXPECT_EQ(button->alpha(), 0);                // its pressed look shows
  const eng::Point end = c.slideAway ? eng::Point{40, 40} : p;
  if (c.slideAway) move(end.x, end.y);
  if (c.cancel) {
    engine->touch().dispatch(eng::Phase::Cancelled, end.x, end.y);
  } else {
    up(end.x, end.y);
  }
  EXPECT_EQ(engine->touch().focus(), nullptr);
  EXPECT_EQ(button->alpha(), 1);
  const double answered = now();
  runTo(answered + 49);
  EXPECT_EQ(hostVisits(), 0);
  advance(20);
  ASSERT_EQ(hostVisits(), 1);
  const SpyVisit* v = lastVisit(kHost);
  EXPECT_EQ(v->createParams.boolean("data"), c.expected);
  EXPECT_EQ(v->createParams.number("dataKindOfTopic"), 2.0);
  advance(400);
  EXPECT_EQ(current(), kHost);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LearnPromptAnswers,
                         ::testing::Values(AnswerCase{"yes", false, false, true},
                                           AnswerCase{"no", false, false, false},
                                           AnswerCase{"yes", false, true, true},
                                           AnswerCase{"no", true, false, false},
                                           AnswerCase{"yes", true, true, true}));

TEST_F(LearnPrompt, AfterAnAnswerTheScreenIsBusyAndTheLessonOpensOnce) {
  const eng::Point yes = at("yes"), no = at("no");
  tap(no.x, no.y);
  const int clicks = audio.clicks;
  tap(yes.x, yes.y);
  tap(no.x, no.y);
  EXPECT_EQ(audio.clicks, clicks);
  EXPECT_EQ(find("yes", kPrompt)->alpha(), 1);
  advance(30);
  tap(yes.x, yes.y);
  advance(600);
  EXPECT_EQ(hostVisits(), 1);
  EXPECT_EQ(lastVisit(kHost)->createParams.boolean("data"), false);
}

TEST_F(LearnPrompt, ShowsItsTextsWithTheButtonRowOfTheDevice) {
  auto hint = std::static_pointer_cast<eng::Text>(find("webHint", kPrompt));
  ASSERT_TRUE(hint);
  EXPECT_NE(hint->text().find("the science behind spaced learning."), std::string::npos);
  EXPECT_NE(hint->text().find("https://brightcell.example/mirelune"), std::string::npos);
  EXPECT_EQ(find("yes", kPrompt)->y(), 320 - 28);
  EXPECT_EQ(find("logo", kPrompt)->x(), 240 - 180);
  EXPECT_EQ(std::static_pointer_cast<eng::Text>(find("clockLabel", kPrompt))->text(), "02:20");

  // An iPad raises the row.
  AppTest::TearDown();
  AppTest::SetUp();
  setPlatform("iPhone OS", "iPad");
  start();
  runTo(400);
  mirelune::registerLearnScreens(engine->screens());
  openScreen(kPrompt, {{"dataKindOfTopic", 1.0}});
  EXPECT_EQ(find("yes", kPrompt)->y(), 320 - 37);
  EXPECT_EQ(find("question", kPrompt)->y(), 320 - 37);
}

TEST_F(LearnPrompt, AskedAgainEachTimeTheLessonIsOpened) {
  const eng::Point yes = at("yes");
  tap(yes.x, yes.y);
  advance(500);
  openScreen(kPrompt, {{"dataKindOfTopic", 2.0}});
  const eng::Point no = at("no");
  tap(no.x, no.y);
  advance(500);
  EXPECT_EQ(hostVisits(), 2);
  EXPECT_EQ(lastVisit(kHost)->createParams.boolean("data"), false);
}

}  // namespace
}  // namespace apptest
