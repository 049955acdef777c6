// The section stand-ins' menu bars and the restart screen that rebuilds the calling screen.
#include "app_fixture.h"
#include "classes/interface/MenuBar.h"
#include "frame_stand_in_screen.h"

namespace apptest {
namespace {

constexpr double kX = 28, kMainY = 24, kRestartY = 57, kInfoY = 88, kExitY = 119;

struct HostCase {
  const char* screen;
  eng::Params opened;       // the record the screen is opened with
  eng::Params restartWith;  // the record its restart entry passes
  int exitFadeMs;
};

const eng::Params kTopic2{{"dataKindOfTopic", 2.0}};

const HostCase kHosts[] = {
    {"scene05InteractScreen", kTopic2, kTopic2, 400},
    {"scene04InstructionLearnScreen", kTopic2, kTopic2, 400},
    {"scene05TestGlycolysisScreen", {}, {}, 500},
    {"scene05TestKrebsScreen", {}, {}, 500},
    {"scene05TestPyruvateScreen", {}, {}, 500},
    {"scene05TestETCScreen", {}, {}, 500},
};

class Host : public AppTest, public ::testing::WithParamInterface<HostCase> {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    start();
    runTo(400);
    // The stand-ins themselves, also once real sections answer to these names.
    for (const mirelune::StandInSpec& desc : mirelune::standInSpecs()) {
      engine->screens().registerScreen(desc.name, [desc] { return mirelune::newStandInScreen(desc); });
    }
    openScreen(GetParam().screen, GetParam().opened, 400);
  }
  void choose(double entryY) {
    tap(kX, kMainY);
    tap(kX, entryY);
  }
  std::string shownRecord() const {
    auto t = find("recordText", current());
    return t ? std::static_pointer_cast<eng::Text>(t)->text() : "";
  }
};

TEST_P(Host, ShowsItsNameAndRecordAndDiscardsTheOtherScreens) {
  const HostCase& c = GetParam();
  EXPECT_EQ(engine->screens().existing(), std::vector<std::string>{c.screen});
  auto name = std::static_pointer_cast<eng::Text>(find("screenName", c.screen));
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text(), c.screen);
  EXPECT_EQ(shownRecord(), c.opened.empty() ? "no record" : "dataKindOfTopic = 2");
  EXPECT_TRUE(find("MenuBar", c.screen));
}

TEST_P(Host, RestartRebuildsTheScreenWithTheRecordTheEntryGave) {
  const HostCase& c = GetParam();
  const std::shared_ptr<eng::Group> before = engine->screens().current()->view();
  const double t0 = now();
  choose(kRestartY);
  EXPECT_EQ(current(), "sceneRestart");
  runTo(t0 + 99);
  EXPECT_TRUE(engine->screens().inTransition());
  EXPECT_FALSE(logged(std::string("Previous Scene ") + c.screen));
  runTo(t0 + 100);
  EXPECT_FALSE(engine->screens().inTransition());
  EXPECT_TRUE(logged(std::string("Previous Scene ") + c.screen));
  EXPECT_EQ(engine->screens().existing(), std::vector<std::string>{"sceneRestart"});
  runTo(t0 + 199);
  EXPECT_FALSE(engine->screens().inTransition());
  runTo(t0 + 200);
  EXPECT_TRUE(engine->screens().inTransition());
  runTo(t0 + 599);
  EXPECT_TRUE(engine->screens().inTransition());
  runTo(t0 + 600);
  EXPECT_EQ(current(), c.screen);
  EXPECT_EQ(engine->screens().existing(), std::vector<std::string>{c.screen});
  EXPECT_TRUE(before->isRemoved());
  EXPECT_NE(engine->screens().current()->view(), before);
  EXPECT_EQ(shownRecord(), c.restartWith.empty() ? "no record" : "dataKindOfTopic = 2");

  // A second restart in the same section behaves the same.
  const double t1 = now();
  choose(kRestartY);
  runTo(t1 + 100);
  runTo(t1 + 200);
  runTo(t1 + 600);
  EXPECT_EQ(current(), c.screen);
  EXPECT_EQ(countLogged(std::string("Previous Scene ") + c.screen), 2);
}

TEST_P(Host, RestartHandsTheRecordOnUnchanged) {
  const HostCase& c = GetParam();
  spyOn({"sceneRestart"});
  choose(kRestartY);
  advance(100);
  const SpyVisit* v = lastVisit("sceneRestart");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->createParams, c.restartWith);
}

TEST_P(Host, ExitOpensTheTopicScreenWithNoRecord) {
  const HostCase& c = GetParam();
  spyOn({"scene02TopicScreen"});
  const double t0 = now();
  choose(kExitY);
  runTo(t0 + c.exitFadeMs - 1);
  const SpyVisit* v = lastVisit("scene02TopicScreen");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->enteredAt, -1);
  runTo(t0 + c.exitFadeMs);
  EXPECT_EQ(v->enteredAt, t0 + c.exitFadeMs);
  EXPECT_TRUE(v->createParams.empty());
}

TEST_P(Host, InfoLaysTheInstructionWindowOverTheScreen) {
  choose(kInfoY);
  auto window = find("InfoWindow");
  ASSERT_TRUE(window);
  EXPECT_EQ(window->parent(), &engine->stage());
  EXPECT_EQ(engine->screens().screenOf(window.get()), "");
  // The menu beneath takes no touch while the window is open.
  const int clicks = audio.clicks;
  tap(kX, kMainY);
  EXPECT_EQ(audio.clicks, clicks);
  tap(430, 250);
  EXPECT_EQ(find("InfoWindow"), nullptr);
  tap(kX, kMainY);
  EXPECT_EQ(audio.clicks, clicks + 2);  // back button press, then the main button
}

INSTANTIATE_TEST_SUITE_P(Screens, Host, ::testing::ValuesIn(kHosts),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace apptest
