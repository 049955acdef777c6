// The fold-out menu of the section screens.
#include "app_fixture.h"
#include "classes/interface/MenuBar.h"

namespace apptest {
namespace {

using mirelune::MenuBar;

// Main button centre and the three entries below it, on a 480 x 320 window.
constexpr double kX = 28, kMainY = 24, kRestartY = 57, kInfoY = 88, kExitY = 119;

class MenuBarTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    start();
    runTo(400);
    // A bare stage: the topic screen's buttons would take the touches the menu lets through.
    engine->screens().current()->view()->setVisible(false);
    // Something beneath the menu that counts the touches reaching it.
    beneath = eng::RectShape::create(480, 320);
    beneath->moveTo(240, 160);
    beneath->setAlpha(0.01);
    beneath->addTouchListener([this](eng::TouchEvent& e) {
      if (e.phase == eng::Phase::Began) ++touchesBeneath;
      return false;
    });
    engine->stage().insert(beneath);
    menu = MenuBar::create();
    engine->stage().insert(menu);
    for (const char* name : {mirelune::MENUBARBACK, mirelune::MENUBARINFO, mirelune::MENUBAREXIT}) {
      menu->addEventListener(name, [this](eng::Event& e) {
        events.push_back(e.name);
        EXPECT_EQ(e.target.get(), menu.get());
        return true;
      });
    }
  }
  bool shown(const std::string& name) const {
    auto o = find(name);
    return o && o->effectiveVisible();
  }
  std::vector<std::string> shownHighlights() const {
    std::vector<std::string> out;
    for (const char* h : {"restartHighlight", "infoHighlight", "exitHighlight"})
      if (shown(h)) out.push_back(h);
    return out;
  }

  std::shared_ptr<eng::RectShape> beneath;
  std::shared_ptr<MenuBar> menu;
  std::vector<std::string> events;
  int touchesBeneath = 0;
};

TEST_F(MenuBarTest, StartsClosedWithOnlyTheMainButtonTakingTouches) {
  EXPECT_TRUE(shown("mainButton"));
  for (const char* hidden : {"openFlag", "panel", "restartHitArea", "infoHitArea", "exitHitArea"})
    EXPECT_FALSE(shown(hidden)) << hidden;
  EXPECT_TRUE(shownHighlights().empty());
  tap(kX, kRestartY);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(shown("restartHighlight"));
}

TEST_F(MenuBarTest, TheMainButtonOpensAndClosesAtOnceClicksAndPassesTheTouchOn) {
  const int clicks = audio.clicks;
  tap(kX, kMainY);
  EXPECT_EQ(audio.clicks, clicks + 1);
  EXPECT_EQ(touchesBeneath, 1);
  EXPECT_TRUE(menu->isOpen());
  EXPECT_TRUE(shown("panel"));
  EXPECT_TRUE(shown("infoHitArea"));
  advance(250);
  EXPECT_EQ(find("openFlag")->alpha(), 1);

  tap(kX, kMainY);
  EXPECT_FALSE(menu->isOpen());
  EXPECT_FALSE(shown("panel"));
  EXPECT_FALSE(shown("exitHitArea"));
  EXPECT_EQ(audio.clicks, clicks + 2);
}

struct EntryCase {
  double y;
  const char* event;
  bool panelStays;
};

class MenuBarEntry : public MenuBarTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MenuBarEntry, ReleasingAnEntryDispatchesItsEventOnceAndCloses) {
  const EntryCase& c = GetParam();
  tap(kX, kMainY);
  advance(250);
  const int clicks = audio.clicks;
  const int beneathBefore = touchesBeneath;
  down(kX, c.y);
  EXPECT_EQ(audio.clicks, clicks + 1);
  EXPECT_EQ(shownHighlights().size(), 1u);
  EXPECT_EQ(touchesBeneath, beneathBefore + 1);  // the press goes on
  up(kX, c.y);
  EXPECT_EQ(events, std::vector<std::string>{c.event});
  EXPECT_TRUE(shownHighlights().empty());
  EXPECT_EQ(shown("panel"), c.panelStays);
  // A second tap in the closing time does nothing.
  tap(kX, c.y);
  EXPECT_EQ(events.size(), 1u);
  advance(200);
  EXPECT_FALSE(menu->isOpen());
  EXPECT_FALSE(shown("openFlag"));
}

INSTANTIATE_TEST_SUITE_P(Entries, MenuBarEntry,
                         ::testing::Values(EntryCase{kRestartY, "MENUBARBACK", true},
                                           EntryCase{kInfoY, "MENUBARINFO", false},
                                           EntryCase{kExitY, "MENUBAREXIT", true}));

TEST_F(MenuBarTest, PressOnRestartSlideToInfoReleaseGivesInfo) {
  tap(kX, kMainY);
  down(kX, kRestartY);
  EXPECT_EQ(shownHighlights(), std::vector<std::string>{"restartHighlight"});
  move(kX, kInfoY);
  up(kX, kInfoY);
  EXPECT_EQ(events, std::vector<std::string>{"MENUBARINFO"});
  EXPECT_TRUE(shownHighlights().empty());
}

TEST_F(MenuBarTest, PressingAnEntryHidesTheHighlightsBelowIt) {
  tap(kX, kMainY);
  down(kX, kExitY);
  move(kX, 300);
  up(kX, 300);  // released away from every entry
  down(kX, kRestartY);
  EXPECT_EQ(shownHighlights(), std::vector<std::string>{"restartHighlight"});
  move(kX, 300);
  up(kX, 300);
  EXPECT_TRUE(events.empty());
  // The highlight stays until the main button closes the menu.
  EXPECT_EQ(shownHighlights(), std::vector<std::string>{"restartHighlight"});
  tap(kX, kMainY);
  EXPECT_TRUE(shownHighlights().empty());
}

TEST_F(MenuBarTest, PressingTheMainButtonWhileClosingClosesAtOnce) {
  tap(kX, kMainY);
  tap(kX, kRestartY);
  EXPECT_TRUE(shown("panel"));
  advance(100);
  EXPECT_TRUE(menu->isOpen());  // still closing
  tap(kX, kMainY);
  EXPECT_FALSE(menu->isOpen());
  EXPECT_FALSE(shown("panel"));
  advance(300);
  tap(kX, kMainY);
  EXPECT_TRUE(menu->isOpen());
}

TEST_F(MenuBarTest, AQuickCloseAndReopenStaysOpenWhenTheOldFadeWouldHaveEnded) {
  tap(kX, kMainY);
  advance(250);
  tap(kX, kMainY);  // close: the flag fades towards 0
  advance(190);
  tap(kX, kMainY);  // reopen just before that fade ends
  advance(300);
  EXPECT_TRUE(menu->isOpen());
  EXPECT_TRUE(shown("openFlag"));
  EXPECT_EQ(find("openFlag")->alpha(), 1);
  EXPECT_TRUE(shown("panel"));
  tap(kX, kInfoY);
  EXPECT_EQ(events, std::vector<std::string>{"MENUBARINFO"});
}

TEST_F(MenuBarTest, AfterInfoTheMenuIsClosedAndTheEntriesTakeNoTouches) {
  tap(kX, kMainY);
  tap(kX, kInfoY);
  advance(250);
  EXPECT_FALSE(menu->isOpen());
  down(kX, kRestartY);
  EXPECT_TRUE(shownHighlights().empty());
  up(kX, kRestartY);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(MenuBarTest, DestroyRemovesTheMenu) {
  menu->destroy();
  EXPECT_TRUE(menu->isRemoved());
  EXPECT_EQ(find("mainButton"), nullptr);
  const int clicks = audio.clicks;
  tap(kX, kMainY);
  EXPECT_EQ(audio.clicks, clicks);
}

TEST(MenuBarPlace, FollowsTheSafeAreaAndTheVisibleTop) {
  eng::Engine engine;
  engine.console().setQuiet(true);
  engine.setViewport(eng::computeViewport(1280, 720));
  mirelune::startApp(engine);
  auto menu = MenuBar::create();
  eng::ObjectPtr button;
  for (const auto& c : menu->children())
    if (c->name == "mainButton") button = c;
  ASSERT_TRUE(button);
  EXPECT_NEAR(button->x(), -44.444 + 28, 0.01);
  EXPECT_NEAR(button->y(), 24, 1e-9);
}

}  // namespace
}  // namespace apptest
