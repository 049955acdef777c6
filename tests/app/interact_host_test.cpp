// The exercise host: its layout, its locks, which touches it keeps, the end button, the
// finish, the menu bar, and exercises left behind by a restart.
#include <algorithm>
#include <memory>

#include "app_fixture.h"
#include "InteractSection.h"
#include "classes/interface/ObjectData.h"
#include "classes/steps/interact/ExerciseBuilder.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "classes/steps/lesson/SceneTable.h"
#include "classes/steps/lesson/StepEvents.h"
#include "classes/topics/Topics.h"

namespace apptest {
namespace {

using namespace mirelune::step_events;

constexpr const char* kHost = "scene05InteractScreen";
constexpr double kMenuX = 28, kMenuY = 24, kRestartY = 57, kInfoY = 88, kExitY = 119;

class ExerciseHost : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    start();
    runTo(400);
    mirelune::registerInteractScreens(engine->screens());
  }
  // Opens the host for a topic and runs until it has been entered; the exercise was built
  // when the fade began.
  void open(int topic) {
    built = now();
    openScreen(kHost, {{"dataKindOfTopic", double(topic)}});
  }
  std::shared_ptr<eng::Image> image(const std::string& name) const {
    return std::static_pointer_cast<eng::Image>(find(name, kHost));
  }
  eng::ObjectPtr exercise() const { return find("exercise", kHost); }
  // A step event as the host's own exercise sends it.
  void send(const char* name, eng::ObjectPtr target = nullptr) {
    eng::Event e;
    e.name = name;
    e.target = target ? target : exercise();
    engine->events().dispatch(std::move(e));
  }
  eng::Point at(const std::string& name) const { return stagePoint(*find(name, kHost)); }
  bool press(const std::string& name) {
    const eng::Point p = at(name);
    return down(p.x, p.y);
  }
  bool release(const std::string& name) {
    const eng::Point p = at(name);
    return up(p.x, p.y);
  }
  // A host whose exercise is a short one of the test's own (an instruction that unlocks the
  // next arrow, then the end step), for the cases that need the next arrow and the end
  // button quickly.
  void useShortExercise() {
    engine->screens().registerScreen(kHost, [] {
      return mirelune::newScene05InteractScreen([](int topic) -> std::unique_ptr<mirelune::StepModule> {
        return std::make_unique<mirelune::interact::ExercisePlayer>(shortExercise(topic));
      });
    });
  }
  static mirelune::interact::ExerciseDef shortExercise(int topic) {
    using namespace mirelune;
    enum class Obj { PageNumber };
    interact::ExerciseDef def;
    def.config.topic = topic;
    lesson::Scene<Obj> scene;
    scene.pageNumber(Obj::PageNumber);
    def.scene = scene.take();
    // Step 1 waits for the next arrow, unlocked after the host's fade-in has ended.
    interact::Steps<Obj> steps;
    steps.info(1).arm(2);
    steps.end(2).arm(1);
    steps.finish(3).arm(1);
    steps.back(1).atStart().send(step_events::HIDEENDBUTTON).arm(1);
    def.steps = steps.take();
    def.captions = {"An instruction.", "The end."};
    return def;
  }
  // Frames come every 1/60 s, so a timer fires up to one frame after it is due.
  static constexpr double kFrame = 1000.0 / 60;
  double built = 0;
};

TEST_F(ExerciseHost, LaysOutEachTopicWithItsBackgroundAndPanel) {
  struct Case {
    int topic;
    const char* background;
    double panelX, panelY, panelYScale;
  };
  const Case cases[] = {{1, "img2/GUI/sceneBackground.png", 240, 284, 1},
                        {3, "img2/GUI/sceneBackground.png", 240, 284, 1},
                        {4, "img2/ETC/ETCBackground.png", 235.2, 293.6, 0.85}};
  for (const Case& c : cases) {
    openScreen("scene02TopicScreen");
    open(c.topic);
    auto bg = image("background");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->path(), c.background);
    EXPECT_EQ(bg->width(), 576);
    EXPECT_DOUBLE_EQ(bg->height(), 416);
    auto panel = image("captionPanel");
    EXPECT_NEAR(panel->x(), c.panelX, 1e-9) << c.topic;
    EXPECT_NEAR(panel->y(), c.panelY, 1e-9) << c.topic;
    EXPECT_NEAR(panel->yScale(), c.panelYScale, 1e-9) << c.topic;
    EXPECT_FALSE(find("topicTitle", kHost));
    EXPECT_NEAR(image("nextArrow")->x(), 455.5, 1e-9);
    EXPECT_NEAR(image("nextArrow")->y(), 284.51, 1e-9);
    EXPECT_NEAR(image("prevArrow")->x(), 22.5, 1e-9);
    // The exercise below the panel, its instruction above it.
    const auto& kids = engine->screens().current()->view()->children();
    auto index = [&kids](const eng::ObjectPtr& o) {
      return std::find(kids.begin(), kids.end(), o) - kids.begin();
    };
    EXPECT_LT(index(exercise()), index(panel));
    EXPECT_GT(index(find("textLabel", kHost)), index(panel));
    // Entered: the controls locked whatever the first step sent before.
    EXPECT_EQ(image("prevArrow")->alpha(), 0.5);
    EXPECT_EQ(image("nextArrow")->alpha(), 0);
    EXPECT_TRUE(image("nextArrow")->isVisible());
    EXPECT_FALSE(image("endButton")->isVisible());
  }
}

TEST_F(ExerciseHost, LockedArrowsLetTouchesPassAndUnlockedOnesKeepThem) {
  useShortExercise();
  open(1);
  EXPECT_FALSE(press("nextArrow"));
  EXPECT_FALSE(release("nextArrow"));
  EXPECT_FALSE(press("prevArrow"));
  EXPECT_FALSE(release("prevArrow"));
  runTo(built + 1200 + kFrame);  // step 1's animation has run
  EXPECT_TRUE(logged("unlock next"));
  EXPECT_EQ(image("nextArrow")->alpha(), 1);
  EXPECT_EQ(image("prevArrow")->alpha(), 1);

  const int clicks = audio.clicks;
  EXPECT_TRUE(press("prevArrow"));
  EXPECT_EQ(image("prevArrow")->alpha(), 0.5);
  EXPECT_TRUE(release("prevArrow"));  // the first step: nothing to go back to
  EXPECT_EQ(image("prevArrow")->alpha(), 1);

  EXPECT_TRUE(press("nextArrow"));
  EXPECT_EQ(image("nextArrow")->alpha(), 0.5);
  EXPECT_EQ(audio.clicks, clicks + 2);
  EXPECT_TRUE(release("nextArrow"));
  EXPECT_EQ(image("nextArrow")->alpha(), 0);
  EXPECT_FALSE(image("nextArrow")->isVisible());  // step 2 is the end step
  EXPECT_TRUE(image("endButton")->isVisible());
  EXPECT_EQ(image("prevArrow")->alpha(), 0.5);
}

TEST_F(ExerciseHost, APressCancelledOrReleasedElsewhereLeavesTheArrowWaiting) {
  useShortExercise();
  const int topic = 1;
  open(topic);
  runTo(built + 1200 + kFrame);
  press("nextArrow");
  up(240, 160);
  EXPECT_EQ(image("nextArrow")->alpha(), 0.5);
  EXPECT_TRUE(find("exercise", kHost));
  EXPECT_FALSE(image("endButton")->isVisible());
  // A touch begun elsewhere and released over the arrow goes on.
  down(240, 160);
  release("nextArrow");
  EXPECT_TRUE(image("endButton")->isVisible());
}

TEST_F(ExerciseHost, TheEndButtonActsOnceAndTheFinishLeavesForTheSectionMenu) {
  useShortExercise();
  const int topic = 1;
  const std::string category = mirelune::topicRow(topic).analyticsCategory;
  spyOn({"scene03MenuScreen"});
  open(topic);
  runTo(built + 1200 + kFrame);
  press("nextArrow");
  release("nextArrow");
  advance(500);
  // The end button lets its touches through.
  EXPECT_FALSE(press("endButton"));
  EXPECT_EQ(image("endButton")->alpha(), 0.5);
  EXPECT_FALSE(release("endButton"));
  EXPECT_EQ(image("endButton")->alpha(), 1);
  press("endButton");
  release("endButton");
  const auto done = eng::AnalyticsEvent{category, "Interaction_Done"};
  EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), done), 1);
  EXPECT_TRUE(logged("Analytics: " + category + " --> Interaction --> Done --> nil"));

  // Only the exercise fades; everything else stays.
  const double t0 = now();
  runTo(t0 + 501);
  EXPECT_NEAR(exercise()->alpha(), 0.5, 0.02);
  EXPECT_EQ(image("captionPanel")->alpha(), 1);
  EXPECT_EQ(find("textLabel", kHost)->alpha(), 1);
  // The back arrow unlocked after the finish step does nothing any more.
  EXPECT_EQ(image("prevArrow")->alpha(), 1);
  EXPECT_FALSE(press("prevArrow"));
  EXPECT_FALSE(release("prevArrow"));
  EXPECT_FALSE(logged("Prev Step: 2"));

  runTo(t0 + 1001 + kFrame);
  EXPECT_TRUE(engine->screens().inTransition());
  advance(400);
  EXPECT_EQ(current(), "scene03MenuScreen");
  ASSERT_TRUE(lastVisit("scene03MenuScreen"));
  EXPECT_EQ(lastVisit("scene03MenuScreen")->createParams.number("dataKindOfTopic"), topic);
  int menuVisits = 0;
  for (const auto& v : *visits) menuVisits += v.name == "scene03MenuScreen";
  EXPECT_EQ(menuVisits, 1);
}

TEST_F(ExerciseHost, FollowsOnlyItsOwnExercisesEvents) {
  open(3);
  auto stranger = eng::Group::create();
  send(UNLOCKNEXT, stranger);
  send(SHOWENDBUTTON, stranger);
  send(UNLOCKPREV, stranger);
  EXPECT_EQ(image("nextArrow")->alpha(), 0);
  EXPECT_FALSE(image("endButton")->isVisible());
  EXPECT_EQ(image("prevArrow")->alpha(), 0.5);
  EXPECT_FALSE(logged("unlock next"));

  send(UNLOCKNEXT);
  EXPECT_EQ(image("nextArrow")->alpha(), 1);
  send(SHOWENDBUTTON);
  EXPECT_FALSE(image("nextArrow")->isVisible());
  EXPECT_EQ(image("nextArrow")->alpha(), 1);
  send(LOCKNEXT);
  send(HIDEENDBUTTON);
  EXPECT_TRUE(image("nextArrow")->isVisible());
  EXPECT_EQ(image("nextArrow")->alpha(), 0);
  EXPECT_TRUE(logged("lock next"));
}

TEST_F(ExerciseHost, ThePanelMovesAndFadesOverOneUnit) {
  open(3);
  auto panel = image("captionPanel");
  send(MOVETEXTUP);
  advance(250);
  EXPECT_NEAR(panel->y(), (284 + 36) / 2.0, 0.5);
  advance(250);
  EXPECT_DOUBLE_EQ(panel->y(), 36);
  send(MOVETEXTDOWN);
  advance(500);
  EXPECT_DOUBLE_EQ(panel->y(), 320 - 36 + 9.6);
  EXPECT_DOUBLE_EQ(panel->x(), 240);
  send(HIDETEXT);
  advance(500);
  EXPECT_EQ(panel->alpha(), 0);
  send(SHOWTEXT);
  advance(500);
  EXPECT_EQ(panel->alpha(), 1);
}

TEST_F(ExerciseHost, TheBackgroundWritesWhereATouchWent) {
  open(3);
  down(100, 50);
  move(130, 45);
  up(130, 40);
  EXPECT_TRUE(logged("background: 100 30 50 -10"));
}

TEST_F(ExerciseHost, MenuBarEntries) {
  open(3);
  tap(kMenuX, kMenuY);
  tap(kMenuX, kInfoY);
  EXPECT_EQ(current(), kHost);
  bool overlay = false;
  for (const auto& c : engine->stage().children()) overlay |= engine->screens().screenOf(c.get()).empty();
  EXPECT_TRUE(overlay);

  restart();
  spyOn({"scene02TopicScreen"});
  open(2);
  tap(kMenuX, kMenuY);
  tap(kMenuX, kExitY);
  advance(400);
  EXPECT_EQ(current(), "scene02TopicScreen");
  ASSERT_TRUE(lastVisit("scene02TopicScreen"));
  EXPECT_TRUE(lastVisit("scene02TopicScreen")->createParams.empty());
}

// A restart in the middle of a step: the discarded exercise's timers and tweens never act,
// and none of its events reaches the host built after it.
TEST_F(ExerciseHost, ARestartMidStepLeavesNothingOfTheOldExercise) {
  open(3);
  runTo(built + 800);  // step 1 still fading in
  // Held weakly: once the old exercise is freed, a new one may take its address.
  const std::weak_ptr<eng::DisplayObject> old = exercise();
  int fromOld = 0, heard = 0;
  engine->events().add(UNLOCKPREV, [&](eng::Event& e) {
    ++heard;
    if (auto o = old.lock(); o && e.target == o) ++fromOld;
    return false;
  });
  tap(kMenuX, kMenuY);
  tap(kMenuX, kRestartY);
  EXPECT_EQ(current(), "sceneRestart");
  advance(100 + 100 + 400);
  EXPECT_EQ(current(), kHost);
  const double rebuilt = now() - 400;
  EXPECT_NE(exercise(), old.lock());
  advance(3000);
  EXPECT_EQ(fromOld, 0);
  EXPECT_GT(heard, 0);
  // The new exercise started from step 1, 1200 ms after it was built.
  EXPECT_EQ(image("prevArrow")->alpha(), 1);
  EXPECT_LE(rebuilt + 1200, now());
  EXPECT_EQ(countLogged("Next Step: 1"), 2);
}

// The Pyruvate oxidation exercise through the host, by touch alone: the next arrow never
// shows, and the end button leads back to the section menu.
TEST_F(ExerciseHost, PyruvateIsSolvedByTouchFromStartToFinish) {
  spyOn({"scene03MenuScreen"});
  open(3);
  auto group = std::static_pointer_cast<eng::Group>(exercise());
  auto named = [&group](const std::string& n) {
    for (const auto& c : group->children())
      if (c->name == n) return c;
    return eng::ObjectPtr{};
  };
  struct Move {
    const char* object;
    int entry;    // 0: a tap
    bool out;     // a drag out of the rectangle
    double wait;  // ms
  };
  // Each move, then the time the step it starts takes to arm.
  const Move moves[] = {{"pyruvate", 1, false, 1000}, {"pyruvate", 0, false, 3500},
                        {"pyruvate", 2, false, 1000}, {"enzymeComplex", 0, false, 2000},
                        {"co2", 1, true, 1000},       {"acetyl", 1, false, 1500},
                        {"coA", 1, false, 1000},      {"coA", 0, false, 1500},
                        {"fad", 0, false, 2000},      {"nadPlus", 1, false, 1000},
                        {"nadPlus", 0, false, 2500},  {"secondH", 1, true, 1000},
                        {"nadh", 1, true, 1000},      {"acetyl", 2, true, 1500}};
  runTo(built + 200 + 1000 + 2 * kFrame);
  for (const Move& m : moves) {
    auto o = named(m.object);
    ASSERT_TRUE(o) << m.object;
    const eng::Point from{o->x(), o->y()};
    if (m.entry == 0) {
      tap(from.x, from.y);
    } else {
      const mirelune::DropRecord& r = o->ext<mirelune::TargetInfo>().at(m.entry - 1);
      const eng::Point to = m.out ? eng::Point{r.left - 30, r.top + r.height / 2}
                                  : eng::Point{r.left + r.width / 2, r.top + r.height / 2};
      down(from.x, from.y);
      move(to.x, to.y);
      up(to.x, to.y);
    }
    advance(m.wait);
  }
  EXPECT_FALSE(logged("unlock next"));
  EXPECT_EQ(image("nextArrow")->alpha(), 0);
  ASSERT_TRUE(image("endButton")->isVisible());
  press("endButton");
  release("endButton");
  EXPECT_EQ(analytics.events.back(), (eng::AnalyticsEvent{"Pyruvate", "Interaction_Done"}));
  advance(1001 + 400);
  EXPECT_EQ(current(), "scene03MenuScreen");
  EXPECT_EQ(lastVisit("scene03MenuScreen")->createParams.number("dataKindOfTopic"), 3);
}

}  // namespace
}  // namespace apptest
