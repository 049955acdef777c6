// The lesson host: its controls, its reactions to the step events, its finish, and a
// restart in the middle of a step.
#include <algorithm>

#include "AppFixture.h"
#include "LearnSection.h"
#include "classes/pyruvate/learning/PyruvateLearn.h"
#include "classes/steps/lesson/StepEvents.h"
#include "classes/topics/Topics.h"

namespace apptest {
namespace {

using namespace mirelune::step_events;

constexpr const char* kHost = "scene05LearnScreen";
constexpr double kFrame = 1000.0 / 60;  // timers fire on the first frame at or after their time
constexpr double kMenuX = 28, kMenuY = 24, kRestartY = 57, kInfoY = 88, kExitY = 119;

eng::Params topicRecord(int topic) { return {{"dataKindOfTopic", static_cast<double>(topic)}}; }

class LearnHost : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    start();
    runTo(400);
    mirelune::registerLearnScreens(engine->screens());
  }
  // Opens the host and returns the time it was created.
  double open(eng::Params params) {
    const double created = now();
    openScreen(kHost, std::move(params), 400);
    return created;
  }
  eng::ObjectPtr host(const std::string& name) const { return find(name, kHost); }
  std::shared_ptr<eng::Text> caption() const {
    return std::static_pointer_cast<eng::Text>(host("textLabel"));
  }
  void press(const std::string& name) {
    const eng::Point p = stagePoint(*host(name));
    down(p.x, p.y);
  }
  void release(const std::string& name) {
    const eng::Point p = stagePoint(*host(name));
    up(p.x, p.y);
  }
  void tapControl(const std::string& name) {
    press(name);
    release(name);
  }
  // Waits for the control to unlock (alpha 1) and taps it.
  void tapWhenReady(const std::string& name) {
    for (int i = 0; i < 2000 && host(name)->alpha() < 1; ++i) advance(20);
    ASSERT_EQ(host(name)->alpha(), 1) << name << " never unlocked";
    tapControl(name);
  }
  // Steps the lesson forward with the next arrow until it shows `step`'s caption index.
  void stepTo(int step) {
    for (int s = 2; s <= step; ++s) tapWhenReady("nextArrow");
  }
  void dispatchAs(const eng::ObjectPtr& target, const char* name) {
    eng::Event e;
    e.name = name;
    e.target = target;
    engine->events().dispatch(std::move(e));
  }
  double timeOfLine(const std::string& line, double after) const {
    for (const auto& l : engine->console().all()) {
      if (l.text == line && eng::microsToMs(l.time) >= after) return eng::microsToMs(l.time);
    }
    return -1;
  }
};

TEST_F(LearnHost, LocksItsControlsWhenEnteredAndUnlocksNextWithStepOne) {
  const double t0 = open(topicRecord(3));
  EXPECT_EQ(host("nextArrow")->alpha(), 0.5);
  EXPECT_EQ(host("prevArrow")->alpha(), 0.5);
  EXPECT_FALSE(host("endButton")->isVisible());
  // Its own reactions, in this order, when entered.
  const auto& all = engine->console().all();
  auto at = [&](const char* line) {
    return std::find_if(all.begin(), all.end(), [&](const auto& l) { return l.text == line; });
  };
  EXPECT_LT(at("lock prev"), at("lock next"));
  EXPECT_LT(at("lock next"), at("hide end"));

  tapControl("nextArrow");  // locked: nothing happens
  runTo(t0 + 1099);
  EXPECT_EQ(host("nextArrow")->alpha(), 0.5);
  runTo(t0 + 1100 + kFrame);
  EXPECT_EQ(host("nextArrow")->alpha(), 1);
  EXPECT_EQ(host("prevArrow")->alpha(), 0.5);  // only from step 2 on
}

TEST_F(LearnHost, ControlsActOnReleaseNeverConsumeTouchesAndRelockFromInside) {
  const double t0 = open(topicRecord(3));
  runTo(t0 + 1100 + kFrame);
  const int clicks = audio.clicks;
  const eng::Point p = stagePoint(*host("nextArrow"));
  EXPECT_FALSE(down(p.x, p.y));
  EXPECT_EQ(audio.clicks, clicks + 1);
  EXPECT_EQ(host("nextArrow")->alpha(), 0.5);
  EXPECT_FALSE(up(p.x, p.y));
  // The lesson's LOCKNEXT ran inside the release.
  EXPECT_EQ(host("nextArrow")->alpha(), 0.5);
  EXPECT_EQ(host("topicTitle")->alpha(), 1);
  advance(500);
  EXPECT_EQ(host("topicTitle")->alpha(), 0);  // TITLEREMOVE of step 2
  advance(4000);
  EXPECT_EQ(host("nextArrow")->alpha(), 1);
  EXPECT_EQ(host("prevArrow")->alpha(), 1);
}

TEST_F(LearnHost, ACancelledOrSlidOffPressCallsNothing) {
  const double t0 = open(topicRecord(3));
  runTo(t0 + 1100 + kFrame);
  const eng::Point p = stagePoint(*host("nextArrow"));
  down(p.x, p.y);
  engine->touch().dispatch(eng::Phase::Cancelled, p.x, p.y);
  down(p.x, p.y);
  move(200, 200);
  up(200, 200);
  advance(100);
  EXPECT_EQ(host("nextArrow")->alpha(), 0.5);
  const auto& captions = mirelune::pyruvate::pyruvateLearnCaptions();
  EXPECT_EQ(caption()->text(), captions[0]);  // still step 1
  // A release over the unlocked arrow acts even if the touch began elsewhere.
  down(200, 200);
  up(p.x, p.y);
  EXPECT_EQ(caption()->text(), captions[1]);
}

TEST_F(LearnHost, PanelAndTitleFollowTheirEventsFromItsOwnLessonOnly) {
  for (int topic : {3, 4}) {
    openScreen("scene02TopicScreen");  // so the host is built afresh
    open(topicRecord(topic));
    auto panel = host("captionPanel");
    const double W = eng::kContentWidth, H = eng::kContentHeight;
    if (topic == 4) {
      EXPECT_EQ(panel->yScale(), 0.85);
      EXPECT_NEAR(panel->x(), 240 - 0.01 * W, 1e-9);
      EXPECT_NEAR(panel->y(), 320 - 36 + 0.03 * H, 1e-9);
    } else {
      EXPECT_EQ(panel->yScale(), 1);
      EXPECT_EQ(panel->y(), 320 - 36);
    }
    const eng::ObjectPtr lesson = host("lesson");
    ASSERT_TRUE(lesson);
    dispatchAs(lesson, MOVETEXTUP);
    advance(250);
    EXPECT_GT(panel->y(), 36);
    advance(250);
    EXPECT_EQ(panel->y(), 36);
    dispatchAs(lesson, MOVETEXTDOWN);
    advance(500);
    EXPECT_NEAR(panel->y(), 320 - 36 + 0.03 * H, 1e-9);  // the same for every topic
    dispatchAs(lesson, HIDETEXT);
    advance(500);
    EXPECT_EQ(panel->alpha(), 0);
    dispatchAs(lesson, SHOWTEXT);
    advance(500);
    EXPECT_EQ(panel->alpha(), 1);

    // Someone else's module: nothing happens.
    ASSERT_EQ(host("nextArrow")->alpha(), 1);  // step 1 has unlocked meanwhile
    auto stranger = eng::Group::create();
    for (const char* name : {HIDETEXT, LOCKNEXT, SHOWENDBUTTON, MOVETEXTUP, TITLEREMOVE}) {
      dispatchAs(stranger, name);
    }
    advance(500);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_NEAR(panel->y(), 320 - 36 + 0.03 * H, 1e-9);
    EXPECT_EQ(host("topicTitle")->alpha(), 1);
    EXPECT_EQ(host("nextArrow")->alpha(), 1);
    EXPECT_TRUE(host("nextArrow")->isVisible());
  }
}

TEST_F(LearnHost, EndButtonFinishesOnceAndTheSectionMenuOpens) {
  spyOn({"scene03MenuScreen", "scene06LearningPauseScreen"});
  open(topicRecord(3));
  stepTo(20);
  EXPECT_FALSE(host("nextArrow")->isVisible());
  EXPECT_TRUE(host("endButton")->isVisible());
  // Going back from the end step brings the next arrow back.
  tapWhenReady("prevArrow");
  EXPECT_TRUE(host("nextArrow")->isVisible());
  EXPECT_FALSE(host("endButton")->isVisible());
  tapWhenReady("nextArrow");
  for (int i = 0; i < 200 && host("nextArrow")->isVisible(); ++i) advance(20);
  advance(1000);

  tapControl("endButton");
  const double finished = now();
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].category, "Pyruvate");
  EXPECT_EQ(analytics.events[0].action, "Learn_Done");
  runTo(finished + 500);
  EXPECT_NEAR(host("lesson")->alpha(), 0.5, 0.02);
  EXPECT_EQ(host("captionPanel")->alpha(), 1);  // only the lesson fades
  EXPECT_EQ(host("topicTitle")->alpha(), 0);
  // After the finish the controls do nothing, though the finish step has unlocked them.
  advance(100);
  tapControl("endButton");
  tapControl("prevArrow");
  EXPECT_EQ(analytics.events.size(), 1u);
  EXPECT_GT(timeOfLine("unlock buttons", finished + 1), finished);
  runTo(finished + 1000);
  EXPECT_EQ(current(), kHost);
  runTo(finished + 1500);
  EXPECT_EQ(current(), "scene03MenuScreen");
  const SpyVisit* v = lastVisit("scene03MenuScreen");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->createParams, topicRecord(3));
  EXPECT_EQ(visits->size(), 1u);
}

TEST_F(LearnHost, SpacedLearningEndsAtTheBreakScreen) {
  spyOn({"scene03MenuScreen", "scene06LearningPauseScreen"});
  eng::Params p = topicRecord(2);
  p.set("data", true);
  open(p);
  stepTo(41);  // the Krebs cycle lesson's end step shows the end button
  for (int i = 0; i < 200 && !host("endButton")->isVisible(); ++i) advance(20);
  advance(600);
  tapControl("endButton");
  advance(1500);
  EXPECT_EQ(current(), "scene06LearningPauseScreen");
  EXPECT_EQ(lastVisit("scene06LearningPauseScreen")->createParams, topicRecord(2));
  EXPECT_EQ(analytics.events.back().category, "Krebs");
}

TEST_F(LearnHost, RestartMidStepRebuildsTheLessonAndNoLateEventReachesTheNewHost) {
  open(topicRecord(3));
  tapWhenReady("nextArrow");  // step 2 runs 4500 ms
  const double stepStart = now();
  runTo(stepStart + 3500);
  tap(kMenuX, kMenuY);
  tap(kMenuX, kRestartY);
  const double restart = now();
  runTo(restart + 100);
  EXPECT_EQ(current(), "sceneRestart");
  runTo(restart + 700);
  ASSERT_EQ(current(), kHost);
  EXPECT_EQ(engine->screens().existing(), std::vector<std::string>{kHost});
  // The old step 2 would unlock about restart + 1000, after the new host has been entered;
  // the new lesson's step 1 unlocks 1000 ms after it started.
  const double newStep1 = timeOfLine("lock buttons", restart);
  ASSERT_GT(newStep1, restart + 200);
  runTo(restart + 2000);
  EXPECT_NEAR(timeOfLine("unlock next", restart), newStep1 + 1000, kFrame);
  EXPECT_NEAR(timeOfLine("unlock buttons", restart), newStep1 + 1000, kFrame);
  EXPECT_EQ(host("nextArrow")->alpha(), 1);
  EXPECT_EQ(host("topicTitle")->alpha(), 1);  // a fresh lesson at step 1
  runTo(restart + 6000);
  EXPECT_EQ(host("nextArrow")->alpha(), 1);
  EXPECT_EQ(host("prevArrow")->alpha(), 0.5);
}

TEST_F(LearnHost, RestartedLessonEndsAtTheMenuEvenAfterSpacedLearning) {
  spyOn({"scene03MenuScreen", "scene06LearningPauseScreen"});
  eng::Params p = topicRecord(2);
  p.set("data", true);
  open(p);
  tap(kMenuX, kMenuY);
  tap(kMenuX, kRestartY);
  advance(600);
  ASSERT_EQ(current(), kHost);
  stepTo(41);  // the Krebs cycle lesson's end step shows the end button
  for (int i = 0; i < 200 && !host("endButton")->isVisible(); ++i) advance(20);
  advance(600);
  tapControl("endButton");
  advance(1500);
  EXPECT_EQ(current(), "scene03MenuScreen");
}

TEST_F(LearnHost, MenuBarExitsAndLaysTheInfoWindowOver) {
  spyOn({"scene02TopicScreen"});
  open(topicRecord(3));
  tap(kMenuX, kMenuY);
  tap(kMenuX, kInfoY);
  EXPECT_TRUE(find("InfoWindow"));
  EXPECT_EQ(current(), kHost);
  restart();
  spyOn({"scene02TopicScreen"});
  open(topicRecord(3));
  tap(kMenuX, kMenuY);
  tap(kMenuX, kExitY);
  advance(400);
  EXPECT_EQ(current(), "scene02TopicScreen");
  EXPECT_EQ(lastVisit("scene02TopicScreen")->createParams, topicRecord(3));
}

// Leaving drops the host's reactions and control listeners at once: while the fade still
// shows it, its lesson goes on sending step events and nobody answers.
TEST_F(LearnHost, AnExitedHostHearsNothingMoreFromItsLessonOrItsControls) {
  const double t0 = open(topicRecord(3));
  runTo(t0 + 1100 + kFrame);
  ASSERT_EQ(host("nextArrow")->alpha(), 1);
  const eng::ObjectPtr lesson = host("lesson");
  ASSERT_TRUE(lesson);
  tap(kMenuX, kMenuY);
  tap(kMenuX, kExitY);
  const double exited = now();
  for (const char* name : {"nextArrow", "prevArrow", "endButton"})
    EXPECT_FALSE(host(name)->hasTouchListeners()) << name;
  dispatchAs(lesson, LOCKNEXT);
  dispatchAs(lesson, SHOWENDBUTTON);
  dispatchAs(lesson, HIDETEXT);
  advance(200);
  ASSERT_TRUE(host("nextArrow"));
  EXPECT_EQ(timeOfLine("lock next", exited), -1);
  EXPECT_EQ(host("nextArrow")->alpha(), 1);
  EXPECT_TRUE(host("nextArrow")->isVisible());
  EXPECT_EQ(host("captionPanel")->alpha(), 1);
}

}  // namespace
}  // namespace apptest
