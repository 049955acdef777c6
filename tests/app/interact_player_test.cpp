// The exercise player's frame: the kinds of step, the arming rule, the way back, the fast
// mode and the start, on a small fixture exercise.
#include <memory>

#include "classes/steps/interact/ExerciseFields.h"
#include "interact_player_fixture.h"

namespace interacttest {
namespace {

using namespace mirelune::interact;
using namespace mirelune::step_events;
using Names = std::vector<std::string>;

class ExerciseFrame : public ExerciseTest {};

TEST_F(ExerciseFrame, FirstStepStartsByItselfAndArmsWhenItsAnimationHasRun) {
  bool armedAtUnlock = false;
  engine->events().add(UNLOCKPREV, [&](eng::Event&) {
    armedAtUnlock = obj(Fx::A)->hasTouchListeners();
    return false;
  });
  build([](Steps<Fx>& s) { s.drag(1, {.object = Fx::A}).at(1).in(Fx::A).arm(2); });
  EXPECT_EQ(player->getStep(), 0);
  EXPECT_EQ(player->textLabel()->text(), "One.");

  runToExactly(built + 200);
  EXPECT_EQ(player->getStep(), 1);
  EXPECT_EQ(timeOf(LOCKPREV), built + 200);
  EXPECT_TRUE(logged("Next Step: 1"));
  runToExactly(built + 1199);
  EXPECT_FALSE(obj(Fx::A)->hasTouchListeners());  // nothing answers while the step plays
  runToExactly(built + 1200);
  EXPECT_TRUE(obj(Fx::A)->hasTouchListeners());
  EXPECT_EQ(timeOf(UNLOCKPREV), built + 1200);
  EXPECT_TRUE(armedAtUnlock);
}

TEST_F(ExerciseFrame, EachKindOfStepEndsItsOwnWay) {
  build([](Steps<Fx>& s) {
    s.tap(1, Fx::A).arm(1);
    s.info(2).at(1).in(Fx::B).arm(2);
    s.end(3).atStart().send(HIDETEXT).arm(1);
    s.finish(4).arm(1);
  }, [](ExerciseDef& d) { d.captions = {"One.", "Two.", "Three."}; });
  runToExactly(built + 200 + 500);
  const std::size_t e1 = events.size();
  tapOn(*obj(Fx::A));
  EXPECT_EQ(player->getStep(), 2);
  advanceExactly(1000);
  EXPECT_EQ(namesFrom(e1), (Names{LOCKPREV, UNLOCKNEXT, UNLOCKPREV}));
  EXPECT_EQ(timeOf(UNLOCKNEXT, e1), timeOf(UNLOCKPREV, e1));

  const std::size_t e2 = events.size();
  player->nextStep();
  EXPECT_EQ(namesFrom(e2), (Names{LOCKPREV, HIDETEXT, SHOWENDBUTTON}));
  advanceExactly(500);
  const std::size_t e3 = events.size();
  player->nextStep();
  EXPECT_EQ(namesFrom(e3), (Names{LOCKPREV, LEARNFINISH}));
  EXPECT_EQ(player->textLabel()->text(), "");
  advanceExactly(500);
  EXPECT_EQ(namesFrom(e3), (Names{LOCKPREV, LEARNFINISH, UNLOCKPREV}));
}

TEST_F(ExerciseFrame, AnAutoStepPassesOnAtOnceAndLeavesTheUnlockToTheNextStep) {
  build([](Steps<Fx>& s) {
    s.tap(1, Fx::A).arm(1);
    s.autoStep(2);
    s.tap(3, Fx::B).at(1).to(Fx::B, 2).arm(2);
    s.back(1).at(0).to(Fx::B, 1).arm(1);
  });
  runToExactly(built + 700);
  const std::size_t e0 = events.size();
  tapOn(*obj(Fx::A));
  EXPECT_EQ(player->getStep(), 3);
  EXPECT_EQ(player->textLabel()->text(), "Three.");
  EXPECT_EQ(player->pageNumber()->text(), "3");
  advanceExactly(1000);
  EXPECT_EQ(namesFrom(e0), (Names{LOCKPREV, LOCKPREV, UNLOCKPREV}));
  EXPECT_EQ(timeOf(UNLOCKPREV, e0), built + 700 + 1000);

  // One press goes back over it.
  const std::size_t e1 = events.size();
  player->prevStep();
  EXPECT_EQ(player->getStep(), 1);
  EXPECT_EQ(player->textLabel()->text(), "One.");
  advanceExactly(500);
  EXPECT_EQ(namesFrom(e1), (Names{LOCKPREV, LOCKPREV, UNLOCKPREV}));
  EXPECT_TRUE(obj(Fx::A)->hasTouchListeners());
}

TEST_F(ExerciseFrame, TheWayBackArmsTheStepsOwnInteractionAgain) {
  build([](Steps<Fx>& s) {
    s.tap(1, Fx::A).arm(1);
    s.drag(2, {.object = Fx::B, .targetIndex = 2, .invertHit = true, .withField = "otherObj"})
        .at(1).in({Fx::B, Fx::C})
        .arm(2);
    s.tap(3, Fx::D).at(1).to(Fx::B, 3).arm(1);
    s.back(2).at(0).to({Fx::B, Fx::C}, 1).arm(2);
  });
  runToExactly(built + 700);
  tapOn(*obj(Fx::A));
  advanceExactly(1000);
  dragTo(*obj(Fx::B), 300, 300);  // out of the zone: a hit
  EXPECT_EQ(player->getStep(), 3);
  advanceExactly(1000);

  player->prevStep();
  EXPECT_TRUE(logged("Prev Step: 2"));
  EXPECT_EQ(player->moveCounter(), 0);
  advanceExactly(999);
  EXPECT_FALSE(obj(Fx::B)->hasTouchListeners());
  advanceExactly(1);
  EXPECT_TRUE(obj(Fx::B)->hasTouchListeners());
  // The same drag: inverted entry 2, with the leader's own companion list.
  const eng::Point b = centre(*obj(Fx::B));
  down(b.x, b.y);
  move(b.x + 20, b.y + 10);
  EXPECT_EQ(obj(Fx::C)->x(), 10 + 20);
  up(b.x + 20, b.y + 10);  // still inside: a miss
  EXPECT_TRUE(logged("Out of target range"));
  advanceExactly(500);
  EXPECT_EQ(obj(Fx::B)->x(), 50);
  EXPECT_EQ(obj(Fx::C)->x(), 10);
}

TEST_F(ExerciseFrame, GoingBackFromTheFirstStepOrOntoTheEndStep) {
  build([](Steps<Fx>& s) {
    s.tap(1, Fx::A).arm(1);
    s.end(2).arm(1);
    s.finish(3).arm(1);
  });
  runToExactly(built + 700);
  const std::size_t e0 = events.size(), l0 = lineCount();
  player->prevStep();
  EXPECT_EQ(events.size(), e0);
  EXPECT_EQ(lineCount(), l0);
  EXPECT_EQ(player->getStep(), 1);

  tapOn(*obj(Fx::A));
  advanceExactly(500);
  player->nextStep();
  advanceExactly(500);
  const std::size_t e1 = events.size();
  player->prevStep();
  EXPECT_EQ(player->getStep(), 2);
  advanceExactly(1);
  EXPECT_EQ(namesFrom(e1), (Names{LOCKPREV, UNLOCKPREV}));
}

TEST_F(ExerciseFrame, FastStepsRunTheirStagesAtTheirTimeAndArmNothing) {
  build(
      [](Steps<Fx>& s) {
        s.drag(2, {.object = Fx::A}).at(1).in(Fx::F1).arm(2);
        s.drag(3, {.object = Fx::B, .targetIndex = 2}).at(1).in(Fx::F2).arm(2);
        s.autoStep(4);
        s.tap(5, Fx::C).at(1).in(Fx::F3).arm(2);
      },
      [](ExerciseDef& d) {
        d.config.startStep = 1;
        d.config.skipTo = 4;
      });
  EXPECT_EQ(player->textLabel()->text(), "One.");
  runToExactly(built + 50);
  EXPECT_EQ(player->getStep(), 2);
  EXPECT_FALSE(logged("Next Step: 2"));
  runToExactly(built + 52);
  EXPECT_EQ(obj(Fx::F1)->alpha(), 1);  // its stage took 1 ms
  runToExactly(built + 100);
  EXPECT_EQ(player->getStep(), 3);
  runToExactly(built + 149);
  EXPECT_EQ(player->getStep(), 3);
  runToExactly(built + 150);
  EXPECT_TRUE(logged("Next Step: 4"));
  EXPECT_EQ(player->getStep(), 5);  // the auto step passes on when played normally
  advanceExactly(2000);
  EXPECT_FALSE(obj(Fx::A)->hasTouchListeners());
  EXPECT_FALSE(obj(Fx::B)->hasTouchListeners());
  EXPECT_TRUE(obj(Fx::C)->hasTouchListeners());
  EXPECT_EQ(count(LOCKPREV), 4);
  EXPECT_EQ(count(UNLOCKPREV), 3);

  // A fast call onto an auto step stops there.
  player->prevStep();
  EXPECT_EQ(player->getStep(), 3);
  advanceExactly(10);
  player->nextStep(1);
  EXPECT_EQ(player->getStep(), 4);
}

TEST_F(ExerciseFrame, GoingBackFromTheFirstPlayedStepChangesNothing) {
  build([](Steps<Fx>& s) { s.drag(2, {.object = Fx::A}).arm(1); },
        [](ExerciseDef& d) {
          d.config.startStep = 1;
          d.config.skipTo = 2;
          d.config.firstPlayedStep = 2;
        });
  runToExactly(built + 50 + 500);
  ASSERT_TRUE(obj(Fx::A)->hasTouchListeners());
  const std::size_t e0 = events.size();
  player->prevStep();
  EXPECT_EQ(player->getStep(), 2);
  EXPECT_EQ(player->textLabel()->text(), "Two.");
  advanceExactly(1);
  EXPECT_EQ(namesFrom(e0), (Names{LOCKPREV, UNLOCKPREV}));
  dropAInside();
  EXPECT_EQ(player->getStep(), 3);
}

TEST_F(ExerciseFrame, AStepsArmingTimerArmsTheStepThatSetIt) {
  build([](Steps<Fx>& s) {
    s.tap(1, Fx::A).arm(2);
    s.end(2).arm(1);
  });
  runToExactly(built + 300);
  player->nextStep();  // the end button, pressed while step 1 still plays
  runToExactly(built + 1300);
  ASSERT_TRUE(obj(Fx::A)->hasTouchListeners());
  tapOn(*obj(Fx::A));
  EXPECT_TRUE(logged("objectTap:step error! 2 1"));
  EXPECT_EQ(player->getStep(), 2);
}

TEST_F(ExerciseFrame, OffsetsAreSetWhenAStepArmsForwardAndBack) {
  build([](Steps<Fx>& s) {
    s.drag(1, {.object = Fx::B, .targetIndex = 2, .with = {Fx::C}, .offsets = {{Fx::C, 1}}})
        .arm(1);
    s.tap(2, Fx::D).atStart().offset(Fx::C, 3).arm(1);
    s.back(1).arm(1);
  });
  runToExactly(built + 699);
  EXPECT_EQ(obj(Fx::C)->ext<DragFields>().offset, 0);
  runToExactly(built + 700);
  EXPECT_EQ(obj(Fx::C)->ext<DragFields>().offset, 1);
  dragTo(*obj(Fx::B), 100, 100);
  EXPECT_EQ(obj(Fx::C)->ext<DragFields>().offset, 3);
  advanceExactly(500);
  player->prevStep();
  advanceExactly(500);
  EXPECT_EQ(obj(Fx::C)->ext<DragFields>().offset, 1);
  // A miss now sends C to B's home key plus 1.
  dragTo(*obj(Fx::B), 300, 300);
  advanceExactly(500);
  EXPECT_EQ(obj(Fx::C)->x(), 30);
}

TEST_F(ExerciseFrame, GroupStepsArmTheirGroupWithItsParameters) {
  build([](Steps<Fx>& s) { s.group(1, 1).arm(1); });
  runToExactly(built + 700);
  dropAInside();
  EXPECT_TRUE(logged("moveCounter/trigger: 1/2"));
  EXPECT_EQ(player->getStep(), 1);
  // D's test is inverted against the whole content area: only a drop off it hits.
  dragTo(*obj(Fx::D), 200, 100);
  EXPECT_EQ(player->getStep(), 1);
  dragTo(*obj(Fx::D), 500, 100);
  EXPECT_TRUE(logged("moveCounter/trigger: 2/2"));
  EXPECT_EQ(player->getStep(), 2);
}

TEST_F(ExerciseFrame, TheInstructionSitsAboveTheBottomEdgeAndMovesWithTheCaptionEvents) {
  build(
      [](Steps<Fx>& s) {
        s.tap(1, Fx::A).atStart().captionUp().arm(1);
        s.tap(2, Fx::B).atStart().captionDown().arm(1);
      },
      [](ExerciseDef& d) { d.config.labelKeyframes = true; });
  const auto& label = *player->textLabel();
  const double home = 320 - label.height() / 2 - 20;
  EXPECT_DOUBLE_EQ(label.y(), home);
  EXPECT_DOUBLE_EQ(label.x(), 240);
  runToExactly(built + 200);
  EXPECT_EQ(count(MOVETEXTUP), 1);
  runToExactly(built + 450);
  EXPECT_NEAR(label.y(), (home + 32) / 2, 1e-9);
  runToExactly(built + 700);
  EXPECT_DOUBLE_EQ(label.y(), 32);
  tapOn(*obj(Fx::A));
  EXPECT_EQ(count(MOVETEXTDOWN), 1);
  advanceExactly(500);
  EXPECT_DOUBLE_EQ(label.y(), home);
}

TEST_F(ExerciseFrame, HideMoveShowFadesMovesAndFadesAUnitEach) {
  build([](Steps<Fx>& s) { s.tap(1, Fx::A).arm(1); });
  obj(Fx::A)->setAlpha(1);
  EXPECT_EQ(player->hideMoveShow(100, 500, false, {{mirelune::Item(obj(Fx::A)), 2}}), 100);
  EXPECT_EQ(player->hideMoveShow(100, 500, true, {}), 1100);
  const double t0 = now();
  runToExactly(t0 + 600);
  EXPECT_EQ(obj(Fx::A)->alpha(), 0);
  EXPECT_EQ(obj(Fx::A)->x(), 100);
  runToExactly(t0 + 850);
  EXPECT_NEAR(obj(Fx::A)->x(), 150, 1e-9);
  runToExactly(t0 + 1100);
  EXPECT_EQ(obj(Fx::A)->x(), 200);
  EXPECT_EQ(obj(Fx::A)->alpha(), 0);
  runToExactly(t0 + 1600);
  EXPECT_EQ(obj(Fx::A)->alpha(), 1);
}

TEST_F(ExerciseFrame, ARemovedExerciseLeavesNothingPending) {
  build([](Steps<Fx>& s) {
    s.drag(1, {.object = Fx::A}).at(1).in(Fx::A).at(2).to(Fx::A, 2).at(3).text(Fx::Note, "9").arm(4);
  });
  runToExactly(built + 700);  // in the middle of step 1
  auto a = obj(Fx::A);
  player->group()->removeSelf();
  player.reset();
  const std::size_t e0 = events.size();
  advance(5000);
  EXPECT_EQ(events.size(), e0);
  EXPECT_EQ(engine->timers().size(), 0u);
  EXPECT_EQ(engine->tweens().size(), 0u);
  EXPECT_FALSE(a->hasTouchListeners());
}

// The group removed while the player object lives on: nothing pending reaches the app.
TEST_F(ExerciseFrame, ARemovedGroupSilencesAnExerciseThatStillLives) {
  build([](Steps<Fx>& s) {
    s.drag(1, {.object = Fx::A}).at(1).in(Fx::A).at(2).to(Fx::A, 2).at(3).text(Fx::Note, "9").arm(4);
  });
  runToExactly(built + 700);
  player->group()->removeSelf();
  const std::size_t e0 = events.size();
  advance(5000);
  EXPECT_EQ(events.size(), e0);
  EXPECT_FALSE(obj(Fx::A)->hasTouchListeners());
}

TEST_F(ExerciseFrame, ThePageNumberFollowsTheStep) {
  build([](Steps<Fx>& s) { s.tap(1, Fx::A).arm(1); });
  EXPECT_EQ(player->pageNumber()->text(), "");
  EXPECT_EQ(player->pageNumber()->alpha(), 0);
  EXPECT_EQ(player->pageNumber()->x(), 455);
  EXPECT_EQ(player->pageNumber()->y(), 23);
  runToExactly(built + 200);
  EXPECT_EQ(player->pageNumber()->text(), "1");
}

}  // namespace
}  // namespace interacttest
