// The section menu of each topic: what each button opens, with which record and fade, the
// start events it reports and the music.
#include <algorithm>

#include "app_fixture.h"
#include "AppSwitches.h"
#include "classes/constants/sceneArrays.h"

namespace apptest {
namespace {

const char* const kTests[] = {"", "scene05TestGlycolysisScreen", "scene05TestKrebsScreen",
                              "scene05TestPyruvateScreen", "scene05TestETCScreen"};
const char* const kCategories[] = {"", "Glycolysis", "Krebs", "Pyruvate", "ETC"};

struct ButtonCase {
  const char* button;
  const char* action;  // analytics action, "" for none
  bool musicStops;
  int fadeMs;
  bool passesTopic;
};

const ButtonCase kButtons[] = {
    {"buttonLearning", "Learn_Start", true, 400, true},
    {"buttonInteract", "Interaction_Start", true, 400, true},
    {"buttonTest", "Test_Start", true, 500, false},
    {"buttonBack", "", false, 400, true},
};

std::string targetOf(const ButtonCase& b, int topic) {
  const std::string name = b.button;
  if (name == "buttonLearning") return "scene04InstructionLearnScreen";
  if (name == "buttonInteract") return "scene05InteractScreen";
  if (name == "buttonTest") return kTests[topic];
  return "scene02TopicScreen";
}

class SectionMenu : public AppTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    start();
    runTo(400);
  }
  void openMenu(int topic) { openScreen("scene03MenuScreen", {{"dataKindOfTopic", double(topic)}}); }
};

TEST_P(SectionMenu, EachButtonOpensItsScreenWithItsRecordAndReportsTheStart) {
  const int topic = GetParam();
  spyOn({"scene04InstructionLearnScreen", "scene05InteractScreen", kTests[topic],
         "scene02TopicScreen"});
  for (const ButtonCase& b : kButtons) {
    SCOPED_TRACE(b.button);
    openMenu(topic);
    analytics.events.clear();
    EXPECT_TRUE(audio.musicPlaying());
    const std::string target = targetOf(b, topic);
    const double t0 = now();
    tapObject(b.button, "scene03MenuScreen");
    EXPECT_EQ(audio.musicPlaying(), !b.musicStops);
    if (*b.action) {
      ASSERT_EQ(analytics.events.size(), 1u);
      EXPECT_EQ(analytics.events[0], (eng::AnalyticsEvent{kCategories[topic], b.action}));
    } else {
      EXPECT_TRUE(analytics.events.empty());
    }
    runTo(t0 + b.fadeMs - 1);
    const SpyVisit* v = lastVisit(target);
    ASSERT_TRUE(v) << target;
    EXPECT_EQ(v->enteredAt, -1);
    runTo(t0 + b.fadeMs);
    EXPECT_EQ(v->enteredAt, t0 + b.fadeMs);
    const eng::Params expected =
        b.passesTopic ? eng::Params{{"dataKindOfTopic", double(topic)}} : eng::Params{};
    EXPECT_EQ(v->createParams, expected);
    EXPECT_EQ(v->enterParams, expected);
    visits->clear();
  }
}

TEST_P(SectionMenu, ShowsTheTopicsTitleInTheTopLeftCorner) {
  const int topic = GetParam();
  openMenu(topic);
  auto title = find("topicTitle", "scene03MenuScreen");
  ASSERT_TRUE(title);
  EXPECT_EQ(eng::shownPath(*title), mirelune::Scene03TitleImage[topic]);
  EXPECT_EQ(title->width(), 286);
  EXPECT_EQ(title->height(), 25);
  const eng::Rect b = title->contentBounds();
  EXPECT_NEAR(b.x, 22, 1e-9);
  EXPECT_NEAR(b.y, 10, 1e-9);
}

TEST_P(SectionMenu, TheLearnAnalyticsLineNamesTheTopic) {
  const int topic = GetParam();
  openMenu(topic);
  tapObject("buttonLearning", "scene03MenuScreen");
  EXPECT_TRUE(logged(std::string("Analytics: ") + kCategories[topic] + " --> Learn --> Start --> nil"));
}

// The buttons' pictures overlap; a tap where two of them lie must open exactly one screen.
TEST_P(SectionMenu, ATapWhereTwoButtonsOverlapOpensOneScreen) {
  const int topic = GetParam();
  spyOn({"scene04InstructionLearnScreen", "scene05InteractScreen"});
  openMenu(topic);
  analytics.events.clear();
  const eng::Rect learn = find("buttonLearning", "scene03MenuScreen")->contentBounds();
  const eng::Rect interact = find("buttonInteract", "scene03MenuScreen")->contentBounds();
  const double left = std::max(learn.x, interact.x), right = std::min(learn.right(), interact.right());
  const double top = std::max(learn.y, interact.y), bottom = std::min(learn.bottom(), interact.bottom());
  ASSERT_LT(left, right);
  ASSERT_LT(top, bottom);
  tap((left + right) / 2, (top + bottom) / 2);
  advance(1000);
  EXPECT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(visits->size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Topics, SectionMenu, ::testing::Values(1, 2, 3, 4));

class SectionMenuMusic : public SectionMenu {};

TEST_F(SectionMenuMusic, EnteringResumesTheMusicOnlyWhenSwitchedOn) {
  openMenu(2);
  tapObject("buttonInteract", "scene03MenuScreen");
  advance(400);
  ASSERT_EQ(current(), "scene05InteractScreen");
  EXPECT_FALSE(audio.musicPlaying());
  openMenu(2);
  EXPECT_TRUE(audio.musicPlaying());

  mirelune::G_isMusicOn = false;
  tapObject("buttonTest", "scene03MenuScreen");
  advance(500);
  ASSERT_EQ(current(), "scene05TestKrebsScreen");
  openMenu(2);
  EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(SectionMenuMusic, DiscardsEveryOtherScreenWhenEnteredAndRemovesItsButtonsOnExit) {
  openMenu(3);
  EXPECT_EQ(engine->screens().existing(), std::vector<std::string>{"scene03MenuScreen"});
  tapObject("buttonBack", "scene03MenuScreen");
  EXPECT_EQ(find("buttonLearning", "scene03MenuScreen"), nullptr);
  EXPECT_EQ(find("buttonBack", "scene03MenuScreen"), nullptr);
  EXPECT_NE(find("roundedArrow", "scene03MenuScreen"), nullptr);
}

}  // namespace
}  // namespace apptest
