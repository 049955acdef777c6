// The results screen: its texts per topic, the share e-mail, its buttons.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app_fixture.h"
#include "TestSection.h"
#include "scene07FinalScreen.h"
#include "scenes.h"

namespace apptest {
namespace {

using namespace mirelune;
namespace fs = std::filesystem;

constexpr const char* kFinal = "scene07FinalScreen";

// Every image has a size, so the share image can be built.
class SizedImages : public eng::ImageInfo {
 public:
  bool pixelSize(const std::string&, double& w, double& h) const override {
    w = h = 64;
    return true;
  }
};

// Writes a small file where the app asks for a PNG.
class FileCapture : public eng::ObjectCapture {
 public:
  bool capture(const eng::DisplayObject&, const std::string& path, double) override {
    std::ofstream(path) << "png";
    ++written;
    return true;
  }
  int written = 0;
};

class FinalScreenTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    docs = fs::temp_directory_path() / ("mirelune-final-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(docs);
    fs::create_directories(docs);
    boot("Desktop");
  }
  // Services in place, then the app started on a device of that model.
  void boot(const std::string& model) {
    engine->services().documentsDir = docs.string();
    engine->services().mail = &mail;
    engine->services().images = &images;
    setPlatform("iPhone OS", model);
    start();
    registerTestScreens(engine->screens());
    runTo(400);  // the topic screen has faded in
  }
  void rebootAs(const std::string& model) {
    AppTest::TearDown();
    AppTest::SetUp();
    boot(model);
  }
  void TearDown() override {
    AppTest::TearDown();
    fs::remove_all(docs);
  }
  void openFinal(std::optional<double> topic, double percents = 83.33) {
    eng::Params p;
    p.set("dataPercents", percents);
    if (topic) p.set(dataKindOfTopic, *topic);
    openScreen(kFinal, p, 500);
  }
  FinalScreen* final() const { return dynamic_cast<FinalScreen*>(engine->screens().find(kFinal)); }
  eng::Point at(const eng::ObjectPtr& o) const { return stagePoint(*o); }
  void tapEmail() {
    const eng::Point p = at(final()->emailButton());
    tap(p.x, p.y);
  }

  fs::path docs;
  eng::RecordingMail mail;
  SizedImages images;
  FileCapture capture;
};

TEST_F(FinalScreenTest, TitleAndAnalyticsFollowTheTopicWithGlycolysisWhenMissing) {
  struct Case {
    std::optional<double> topic;
    const char* title;
    const char* category;
  };
  const Case cases[] = {
      {1.0, "Mirelune: Glycolysis Test", "Glycolysis"},
      {2.0, "Mirelune: Krebs Cycle Test", "Krebs"},
      {3.0, "Mirelune: Pyruvate Oxidation Test", "Pyruvate"},
      {4.0, "Mirelune: ETC Test", "ETC"},
      {std::nullopt, "Mirelune: Glycolysis Test", "Glycolysis"},
  };
  for (const Case& c : cases) {
    restart();
    openFinal(c.topic);
    EXPECT_EQ(final()->title()->text(), c.title);
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back(), (eng::AnalyticsEvent{c.category, "Test_Done"}));
  }
}

TEST_F(FinalScreenTest, ThePercentShownIsTheResultRoundedDown) {
  const std::pair<double, const char*> cases[] = {
      {100, "100 %"}, {0, "0 %"}, {83.33, "83 %"}, {60 - std::ldexp(1.0, -46), "59 %"}};
  for (const auto& [percents, shown] : cases) {
    restart();
    openFinal(3.0, percents);
    EXPECT_EQ(final()->percentText()->text(), shown);
  }
}

TEST_F(FinalScreenTest, TheShareMailIsTheExactDraftWithTheImageThisRunWrote) {
  engine->services().capture = &capture;
  openFinal(3.0, 75.9);
  ASSERT_EQ(capture.written, 1);
  EXPECT_EQ(final()->shareSentence(), "I just scored 75 % on the Brightcell Biology: Mirelune! Download for iPhone & Android ");
  tapEmail();
  tapEmail();
  ASSERT_EQ(mail.count, 2);
  EXPECT_TRUE(mail.last.to.empty());
  EXPECT_EQ(mail.last.subject, "Brightcell Biology - Download for iPhone & Android");
  EXPECT_TRUE(mail.last.isHtml);
  EXPECT_EQ(mail.last.body,
            "<html><body>I just scored 75 % on the Brightcell Biology: Mirelune! Download for iPhone &amp; Android "
            "at<BR>https://brightcell.example/mirelune</body></html>");
  EXPECT_EQ(mail.last.attachments, std::vector<std::string>{(docs / "Icon.png").string()});
  EXPECT_FALSE(final()->isBusy()) << "the screen stays usable after the composer";
}

TEST_F(FinalScreenTest, NoAttachmentWhenTheShareImageWasNotWrittenThisRun) {
  std::ofstream(docs / "Icon.png") << "an older result";
  engine->services().capture = nullptr;
  openFinal(3.0);
  tapEmail();
  ASSERT_EQ(mail.count, 1);
  EXPECT_TRUE(mail.last.attachments.empty());
}

TEST_F(FinalScreenTest, ButtonsHoldTheirTouchAndShowThePressedLook) {
  openFinal(3.0);
  auto email = final()->emailButton();
  const eng::Point p = at(email);
  const int clicks = audio.clicks;
  down(p.x, p.y);
  EXPECT_EQ(audio.clicks, clicks + 1);
  EXPECT_EQ(email->alpha(), 0) << "bares the pressed image beneath";
  move(p.x + 200, p.y - 100);
  up(p.x + 200, p.y - 100);
  EXPECT_EQ(email->alpha(), 1);
  EXPECT_EQ(mail.count, 1) << "released away from the button, which held the touch";
}

TEST_F(FinalScreenTest, DoneLeavesFiftyMillisecondsLaterAndTheScreenTurnsBusy) {
  for (bool cancelled : {false, true}) {
    restart();
    openFinal(3.0);
    const eng::Point p = at(final()->doneButton());
    down(p.x, p.y);
    if (cancelled)
      engine->touch().dispatch(eng::Phase::Cancelled, p.x, p.y);
    else
      up(p.x, p.y);
    const double t0 = now();
    EXPECT_TRUE(final()->isBusy());
    const int clicks = audio.clicks;
    const eng::Point e = at(final()->emailButton());
    down(e.x, e.y);
    EXPECT_EQ(audio.clicks, clicks) << "busy: no sound";
    EXPECT_EQ(final()->emailButton()->alpha(), 1) << "busy: no pressed look";
    up(e.x, e.y);
    EXPECT_EQ(mail.count, 0) << "busy: no composer";
    runTo(t0 + 49);
    EXPECT_EQ(current(), kFinal);
    runTo(t0 + 50);
    EXPECT_EQ(current(), kTopicScreen) << (cancelled ? "cancelled" : "released");
    runTo(t0 + 449);
    EXPECT_TRUE(final()) << "the topic screen is still fading in";
    runTo(t0 + 450);
    EXPECT_FALSE(final()) << "entered after 400 ms, the topic screen discards the results";
  }
}

TEST_F(FinalScreenTest, TitleHangsFromItsOffsetAndTheRowSitsOnTheBottomEdge) {
  for (const char* model : {"iPhone", "iPad"}) {
    rebootAs(model);
    openFinal(2.0);
    const bool iPad = std::string(model) == "iPad";
    const eng::Rect title = final()->title()->contentBounds();
    EXPECT_NEAR(title.y, iPad ? 18 : 10, 1e-9) << model;
    EXPECT_NEAR(title.x + title.w / 2, 240, 1e-9);
    const eng::Rect done = final()->doneButton()->contentBounds();
    EXPECT_NEAR(done.right(), 470, 1e-9);
    const eng::Rect email = final()->emailButton()->contentBounds();
    EXPECT_NEAR(done.y + done.h / 2, email.y + email.h / 2, 1e-9);
  }
}

}  // namespace
}  // namespace apptest
