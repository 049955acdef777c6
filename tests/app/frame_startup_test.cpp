// Start-up and the app-wide services.
#include "app_fixture.h"
#include "AppSwitches.h"
#include "classes/AppServices.h"

namespace apptest {
namespace {

using mirelune::G_analytics;

class Startup : public AppTest {};

TEST_F(Startup, SetsDisplayDefaultsAndOpensTheTopicScreenWithA400msFade) {
  start();
  EXPECT_TRUE(engine->statusBarHidden());
  EXPECT_EQ(engine->background(), (eng::Color{0, 0, 0.2, 1}));
  EXPECT_FALSE(mirelune::G_showPageNum);
  runTo(399);
  EXPECT_TRUE(engine->screens().inTransition());
  runTo(400);
  EXPECT_FALSE(engine->screens().inTransition());
  EXPECT_EQ(current(), "scene02TopicScreen");
}

TEST_F(Startup, MusicIsLoadedStartedAndPausedUntilTheTopicScreenIsEntered) {
  start();
  EXPECT_EQ(audio.musicPath, "sound/bkgsound.mp3");
  EXPECT_EQ(audio.fadeIn, 5000);
  ASSERT_GE(audio.calls.size(), 2u);
  EXPECT_EQ(audio.calls[0], "play");
  EXPECT_EQ(audio.calls[1], "pause");
  EXPECT_EQ(audio.soundPaths, std::vector<std::string>{"sound/buttonsound.wav"});
  runTo(399);
  EXPECT_FALSE(audio.musicPlaying());
  runTo(400);
  EXPECT_TRUE(audio.musicPlaying());
}

TEST_F(Startup, SwitchesStartOnEveryLaunch) {
  mirelune::G_isMusicOn = false;
  mirelune::G_isSoundOn = false;
  start();
  EXPECT_TRUE(mirelune::switches().isMusicOn);
  EXPECT_TRUE(mirelune::switches().isSoundOn);
}

struct PlatformCase {
  const char* platform;
  const char* model;
  bool android, ios, ipad;
  const char* trackingId;
};

class StartupPlatform : public AppTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(StartupPlatform, FlagsAndTrackingIdentifierFollowThePlatform) {
  const PlatformCase& c = GetParam();
  setPlatform(c.platform, c.model);
  start();
  EXPECT_EQ(mirelune::G_isAndroid, c.android);
  EXPECT_EQ(mirelune::G_isIOS, c.ios);
  EXPECT_EQ(mirelune::G_isIPad, c.ipad);
  EXPECT_EQ(engine->services().analytics.trackingId(), c.trackingId);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, StartupPlatform,
    ::testing::Values(PlatformCase{"Android", "Pixel", true, false, false, "MIRELUNE-DEFAULT"},
                      PlatformCase{"iPhone OS", "iPhone", false, true, false, "MIRELUNE-IOS"},
                      PlatformCase{"iPhone OS", "iPad", false, true, true, "MIRELUNE-IOS"},
                      PlatformCase{"Linux", "Desktop", false, false, false, "MIRELUNE-DEFAULT"}));

struct LogCase {
  std::optional<std::string> label, value;
  const char* line;
  const char* sentAction;
};

class LogEvent : public AppTest, public ::testing::WithParamInterface<LogCase> {};

TEST_P(LogEvent, WritesOneLineAndSendsActionJoinedWithLabel) {
  start();
  const LogCase& c = GetParam();
  analytics.events.clear();
  const auto before = engine->console().all().size();
  G_analytics.logEventFunc("Glycolysis", "Learn", c.label, c.value);
  const auto& lines = engine->console().all();
  ASSERT_EQ(lines.size(), before + 1);
  EXPECT_EQ(lines.back().text, c.line);
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0], (eng::AnalyticsEvent{"Glycolysis", c.sentAction}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogEvent,
    ::testing::Values(
        LogCase{"Start", std::nullopt, "Analytics: Glycolysis --> Learn --> Start --> nil", "Learn_Start"},
        LogCase{std::nullopt, std::nullopt, "Analytics: Glycolysis --> Learn --> nil --> nil", "Learn"},
        LogCase{"Done", "42", "Analytics: Glycolysis --> Learn --> Done --> 42", "Learn_Done"},
        LogCase{std::nullopt, "7", "Analytics: Glycolysis --> Learn --> nil --> 7", "Learn"}));

TEST_F(Startup, ClickPlaysOnlyWithTheSoundSwitchOnAndLeavesTheMusicAlone) {
  start();
  runTo(400);
  mirelune::G_PlayClick();
  EXPECT_EQ(audio.clicks, 1);
  mirelune::G_isSoundOn = false;
  mirelune::G_PlayClick();
  EXPECT_EQ(audio.clicks, 1);
  EXPECT_TRUE(audio.musicPlaying());
}

TEST_F(Startup, PlayMusicFollowsTheMusicSwitchAndStopMusicAlwaysPauses) {
  start();
  runTo(400);
  mirelune::G_StopMusic();
  EXPECT_FALSE(audio.musicPlaying());
  mirelune::G_PlayMusic();
  EXPECT_TRUE(audio.musicPlaying());
  mirelune::G_isMusicOn = false;
  mirelune::G_PlayMusic();
  EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(Startup, LifecycleEventsWriteTheirNamesAndOnlyResumeClearsTheKeyboardFocus) {
  start();
  engine->sendLifecycle(eng::Lifecycle::Start);
  engine->sendLifecycle(eng::Lifecycle::Suspend);
  engine->sendLifecycle(eng::Lifecycle::Exit);
  EXPECT_EQ(engine->keyboardFocusClears(), 0);
  engine->sendLifecycle(eng::Lifecycle::Resume);
  EXPECT_EQ(engine->keyboardFocusClears(), 1);
  for (auto l : {eng::Lifecycle::Start, eng::Lifecycle::Suspend, eng::Lifecycle::Exit,
                 eng::Lifecycle::Resume}) {
    EXPECT_EQ(countLogged(eng::lifecycleType(l)), 1) << eng::lifecycleType(l);
  }
}

TEST_F(Startup, AndroidBackKeyReleaseIsConsumedOnceAndThePressGoesOn) {
  setPlatform("Android", "Pixel");
  start();
  runTo(400);
  EXPECT_FALSE(engine->sendKey("back", true));
  EXPECT_FALSE(logged("Back key ignored"));
  EXPECT_TRUE(engine->sendKey("back", false));
  EXPECT_EQ(countLogged("Back key ignored"), 1);
  EXPECT_FALSE(engine->sendKey("volumeUp", false));
  EXPECT_EQ(current(), "scene02TopicScreen");
  EXPECT_FALSE(engine->quitRequested());
}

TEST_F(Startup, OtherPlatformsHaveNoBackKeyListener) {
  setPlatform("iPhone OS", "iPhone");
  start();
  EXPECT_FALSE(engine->sendKey("back", true));
  EXPECT_FALSE(engine->sendKey("back", false));
  EXPECT_FALSE(logged("Back key ignored"));
}

}  // namespace
}  // namespace apptest
