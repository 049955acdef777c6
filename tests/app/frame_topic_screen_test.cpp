// The topic screen: its topic buttons, the music and sound switches and the quit button.
#include "app_fixture.h"
#include "AppSwitches.h"

namespace apptest {
namespace {

class TopicScreen : public AppTest {
 protected:
  void startOn(const std::string& platform) {
    setPlatform(platform, platform == "Android" ? "Pixel" : "iPhone");
    start();
    runTo(400);
  }
  double alphaOf(const std::string& name) const { return find(name, "scene02TopicScreen")->alpha(); }
};

TEST_F(TopicScreen, TopicsReadGlycolysisPyruvateKrebsEtcAndOpenTheirOwnNumbers) {
  startOn("iPhone OS");
  spyOn({"scene03MenuScreen"});
  struct Row {
    const char* name;
    double y;
    double width;
    int topic;
  };
  const Row rows[] = {{"glycolysis", 75, 120.5, 1},
                      {"pyruvateOxidation", 125, 185.5, 3},
                      {"krebsCycle", 175, 128, 2},
                      {"etc", 225, 90.5, 4}};
  for (const Row& r : rows) {
    auto button = find(r.name, "scene02TopicScreen");
    ASSERT_TRUE(button) << r.name;
    EXPECT_EQ(button->y(), r.y) << r.name;
    EXPECT_EQ(button->width(), r.width) << r.name;
    EXPECT_EQ(button->height(), 47.5) << r.name;
    EXPECT_EQ(button->contentBounds().x, 0) << r.name;  // left edge on the safe area
  }
  for (const Row& r : rows) {
    openScreen("scene02TopicScreen");
    const double t0 = now();
    tapObject(r.name, "scene02TopicScreen");
    runTo(t0 + 399);
    EXPECT_EQ(lastVisit("scene03MenuScreen") ? lastVisit("scene03MenuScreen")->enteredAt : -1, -1);
    runTo(t0 + 400);
    const SpyVisit* v = lastVisit("scene03MenuScreen");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->enteredAt, t0 + 400) << r.name;
    EXPECT_EQ(v->createParams, (eng::Params{{"dataKindOfTopic", double(r.topic)}})) << r.name;
    visits->clear();
  }
}

TEST_F(TopicScreen, BottomRowSitsBesideTheQuitButtonWhichShowsOnlyOnAndroid) {
  struct Case {
    const char* platform;
    double exitX, musicX, soundX, exitAlpha;
  };
  for (const Case& c : {Case{"iPhone OS", -10, 34, 78, 0}, Case{"Android", 50, 94, 138, 1}}) {
    restart();
    startOn(c.platform);
    EXPECT_EQ(find("buttonExit")->x(), c.exitX);
    EXPECT_EQ(find("buttonMusic")->x(), c.musicX);
    EXPECT_EQ(find("buttonSound")->x(), c.soundX);
    EXPECT_EQ(find("buttonSound")->y(), 280);
    EXPECT_EQ(alphaOf("buttonExit"), c.exitAlpha);
  }
}

TEST_F(TopicScreen, QuitButtonQuitsOnAndroidOnly) {
  startOn("Android");
  tapObject("buttonExit");
  EXPECT_TRUE(engine->quitRequested());
  restart();
  startOn("Linux");
  const int clicks = audio.clicks;
  tap(-10, 280);  // fully transparent: takes no touch
  EXPECT_FALSE(engine->quitRequested());
  EXPECT_EQ(audio.clicks, clicks);
}

TEST_F(TopicScreen, MusicSwitchPausesAtOnceAndStaysOffAcrossScreens) {
  startOn("iPhone OS");
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_EQ(alphaOf("musicOffMark"), 0);
  tapObject("buttonMusic");
  EXPECT_FALSE(mirelune::G_isMusicOn);
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_EQ(alphaOf("musicOffMark"), 1);

  tapObject("glycolysis");
  advance(400);
  ASSERT_EQ(current(), "scene03MenuScreen");
  EXPECT_FALSE(audio.musicPlaying());
  tapObject("buttonBack");
  advance(400);
  ASSERT_EQ(current(), "scene02TopicScreen");
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_EQ(alphaOf("musicOffMark"), 1);  // the rebuilt screen shows the switch's state

  tapObject("buttonMusic");
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_EQ(alphaOf("musicOffMark"), 0);
}

TEST_F(TopicScreen, SoundSwitchClicksOnThePressThatTurnsItOff) {
  startOn("iPhone OS");
  const int clicks = audio.clicks;
  tapObject("buttonSound");
  EXPECT_EQ(audio.clicks, clicks + 1);
  EXPECT_FALSE(mirelune::G_isSoundOn);
  EXPECT_EQ(alphaOf("soundOffMark"), 1);
  tapObject("buttonMusic");
  EXPECT_EQ(audio.clicks, clicks + 1);
  tapObject("buttonSound");  // turning it on is silent
  EXPECT_EQ(audio.clicks, clicks + 1);
  EXPECT_TRUE(mirelune::G_isSoundOn);
  EXPECT_EQ(alphaOf("soundOffMark"), 0);
  EXPECT_TRUE(audio.musicPlaying() == mirelune::G_isMusicOn);
}

TEST_F(TopicScreen, OffMarksAreSlashesAroundTheirSwitch) {
  startOn("iPhone OS");
  auto mark = find("soundOffMark");
  auto sound = find("buttonSound");
  ASSERT_TRUE(mark && sound);
  EXPECT_EQ(mark->x(), sound->x());
  EXPECT_EQ(mark->y(), sound->y());
  const eng::Rect b = mark->contentBounds();
  EXPECT_NEAR(b.x + b.w / 2, sound->x(), 1e-9);
  EXPECT_GE(b.w, 22);
}

TEST_F(TopicScreen, IgnoresTheRecordItIsOpenedWith) {
  startOn("iPhone OS");
  openScreen("scene03MenuScreen", {{"dataKindOfTopic", 2.0}});
  openScreen("scene02TopicScreen", {{"dataKindOfTopic", 2.0}});
  EXPECT_EQ(engine->screens().existing(), std::vector<std::string>{"scene02TopicScreen"});
  EXPECT_EQ(find("glycolysis")->y(), 75);
}

}  // namespace
}  // namespace apptest
