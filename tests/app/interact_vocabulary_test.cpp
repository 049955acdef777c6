// The stage vocabulary of the exercise tables, each form on the fixture exercise. A step
// starts 200 ms after the build; a forward step's stage at n starts n units after it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "classes/steps/StepTableError.h"
#include "classes/steps/interact/ExerciseFields.h"
#include "interact_player_fixture.h"

namespace interacttest {
namespace {

using namespace mirelune::interact;
using namespace mirelune::step_events;

class ExerciseVocabulary : public ExerciseTest {
 protected:
  // Time of step 1's start plus `units` of 500 ms.
  double at(double units) const { return built + 200 + units * 500; }
  double alphaOf(Fx f) const { return obj(f)->alpha(); }
  // Which frames show (alpha above one half) at `start` and each slot of a third of a unit
  // after it.
  std::vector<std::vector<int>> shown(double start, int slots) {
    std::vector<std::vector<int>> out;
    for (int i = 0; i < slots; ++i) {
      runToExactly(std::round(start + i * 500.0 / 3));
      std::vector<int> row;
      for (Fx f : {Fx::F1, Fx::F2, Fx::F3, Fx::F4}) row.push_back(alphaOf(f) > 0.5);
      out.push_back(row);
    }
    return out;
  }
};

TEST_F(ExerciseVocabulary, InAndToIsOneTweenOfAlphaAndPlace) {
  build([](Steps<Fx>& s) { s.tap(1, Fx::A).atStart().out(Fx::C).at(1).inTo(Fx::C, 2).arm(2); });
  runToExactly(at(0));
  EXPECT_EQ(alphaOf(Fx::C), 0);
  runToExactly(at(1.5));
  EXPECT_NEAR(alphaOf(Fx::C), 0.5, 1e-9);
  EXPECT_NEAR(obj(Fx::C)->x(), 20, 1e-9);
  EXPECT_NEAR(obj(Fx::C)->y(), 30, 1e-9);
  runToExactly(at(2));
  EXPECT_EQ(alphaOf(Fx::C), 1);
  EXPECT_EQ(obj(Fx::C)->x(), 30);
}

TEST_F(ExerciseVocabulary, FadesToAnyAlphaMovesToPointsAndRestacks) {
  build([](Steps<Fx>& s) {
    s.tap(1, Fx::A)
        .at(1).alpha(0.4, Fx::B).outTo(Fx::C, 3).moveTo(Fx::D, 300, 250)
        .instantAt(1).toBack(Fx::D)
        .arm(2);
  });
  runToExactly(at(2));
  EXPECT_DOUBLE_EQ(alphaOf(Fx::B), 0.4);
  EXPECT_EQ(alphaOf(Fx::C), 0);
  EXPECT_EQ(obj(Fx::C)->y(), 60);
  EXPECT_EQ(obj(Fx::D)->x(), 300);
  EXPECT_EQ(obj(Fx::D)->y(), 250);
  EXPECT_EQ(player->group()->indexOf(obj(Fx::D).get()), 0);
}

TEST_F(ExerciseVocabulary, MovesCanTurnOrScaleInTheSameTween) {
  build([](Steps<Fx>& s) {
    s.tap(1, Fx::A)
        .at(1).toTurning(Fx::A, 2, 90)
        .at(1).toScaling(Fx::B, 2, 0.5)
        .span(1, 3).scaleXY(Fx::C, 2, 2.3)
        .arm(3);
  });
  runToExactly(at(1.5));
  EXPECT_NEAR(obj(Fx::A)->rotation(), 45, 1e-9);
  EXPECT_NEAR(obj(Fx::A)->x(), 150, 1e-9);
  EXPECT_NEAR(obj(Fx::B)->xScale(), 0.75, 1e-9);
  EXPECT_NEAR(obj(Fx::B)->x(), 60, 1e-9);
  runToExactly(at(3));
  EXPECT_EQ(obj(Fx::A)->rotation(), 90);
  EXPECT_EQ(obj(Fx::B)->yScale(), 0.5);
  EXPECT_EQ(obj(Fx::C)->xScale(), 2);
  EXPECT_EQ(obj(Fx::C)->yScale(), 2.3);  // each axis its own
}

TEST_F(ExerciseVocabulary, InstantChangesHappenAtOnceOrAtTheirTime) {
  build([](Steps<Fx>& s) {
    s.tap(1, Fx::A)
        .atStart().out(Fx::B).to(Fx::C, 3)
        .instantAt(2).to(Fx::D, 2).in(Fx::F1)
        .at(1).text(Fx::Note, "80")
        .arm(3);
  });
  runToExactly(at(0));
  EXPECT_EQ(alphaOf(Fx::B), 0);
  EXPECT_EQ(obj(Fx::C)->x(), 50);
  runToExactly(at(1) - 1);
  EXPECT_EQ(static_cast<eng::Text&>(*obj(Fx::Note)).text(), "0");
  runToExactly(at(1));
  EXPECT_EQ(static_cast<eng::Text&>(*obj(Fx::Note)).text(), "80");
  runToExactly(at(2) - 1);
  EXPECT_EQ(obj(Fx::D)->x(), 400);
  runToExactly(at(2));
  EXPECT_EQ(obj(Fx::D)->x(), 420);
  EXPECT_EQ(alphaOf(Fx::F1), 1);
}

TEST_F(ExerciseVocabulary, OffsetsAndEventsAtTheirTime) {
  std::vector<double> sent;
  engine->events().add(HIDETEXT, [&](eng::Event&) {
    sent.push_back(now());
    return false;
  });
  build([](Steps<Fx>& s) {
    s.tap(1, Fx::A).atStart().offset(Fx::C, -1).at(2).offset(Fx::D, 5).send(HIDETEXT).arm(3);
  });
  runToExactly(at(0));
  EXPECT_EQ(obj(Fx::C)->ext<DragFields>().offset, -1);
  EXPECT_EQ(obj(Fx::D)->ext<DragFields>().offset, 0);
  runToExactly(at(2));
  EXPECT_EQ(obj(Fx::D)->ext<DragFields>().offset, 5);
  EXPECT_EQ(sent, std::vector<double>{at(2)});
}

TEST_F(ExerciseVocabulary, SwapFadesOutMovesAndFadesInFromItsStart) {
  build([](Steps<Fx>& s) { s.tap(1, Fx::A).at(2).swap({{Fx::A, 2}, {FxList{Fx::B, Fx::C}, 3}}).arm(5); });
  runToExactly(at(3));
  EXPECT_EQ(alphaOf(Fx::A), 0);
  EXPECT_EQ(alphaOf(Fx::C), 0);
  EXPECT_EQ(obj(Fx::A)->x(), 100);
  runToExactly(at(4));
  EXPECT_EQ(obj(Fx::A)->x(), 200);
  EXPECT_EQ(obj(Fx::B)->x(), 90);
  EXPECT_EQ(obj(Fx::C)->y(), 60);
  EXPECT_EQ(alphaOf(Fx::B), 0);
  runToExactly(at(5));
  EXPECT_EQ(alphaOf(Fx::A), 1);
  EXPECT_EQ(alphaOf(Fx::B), 1);
}

TEST_F(ExerciseVocabulary, ARotorFlashesItsFramesOneSlotEach) {
  build([](Steps<Fx>& s) { s.tap(1, Fx::A).at(2).rotor(kFrames, 1.0 / 3, 1, 0).arm(4); });
  // Each frame comes in over the first third of its slot and fades out over the next slot;
  // sampled just after each slot's fade-in, all hidden after the turn.
  const std::vector<std::vector<int>> expected = {
      {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}};
  EXPECT_EQ(shown(at(2) + 500.0 / 9 + 2, 6), expected);
  runToExactly(at(4));
  for (Fx f : {Fx::F1, Fx::F2, Fx::F3, Fx::F4}) EXPECT_EQ(alphaOf(f), 0);
}

TEST_F(ExerciseVocabulary, ALeadingRotorKeepsItsLastFrameShowingAfterItsTurns) {
  build([](Steps<Fx>& s) { s.tap(1, Fx::A).at(2).rotor(kFrames, 1.0 / 3, 3, 1).arm(9); });
  runToExactly(at(2) + 4.5 * 500 / 3);  // the first turn's last slot
  EXPECT_EQ(alphaOf(Fx::F4), 1);
  EXPECT_LT(alphaOf(Fx::F3), 1);
  runToExactly(at(2) + 5.5 * 500 / 3);  // the next turn fades it out in its first slot
  EXPECT_LT(alphaOf(Fx::F4), 1);
  EXPECT_GT(alphaOf(Fx::F4), 0);
  runToExactly(at(2) + 15 * 500 / 3 + 1);  // after three turns of five slots
  EXPECT_EQ(alphaOf(Fx::F4), 1);
  for (Fx f : {Fx::F1, Fx::F2, Fx::F3}) EXPECT_EQ(alphaOf(f), 0);
}

TEST_F(ExerciseVocabulary, ALeadZeroRotorTurnIsTheLessonsSpin) {
  Steps<Fx> mine, lessons;
  mine.tap(1, Fx::A).at(2).rotor(kFrames, 0.25, 1, 0).arm(3);
  lessons.tap(1, Fx::A).at(2).spinRotor(kFrames, 0.25).arm(3);
  auto key = [](const StepTable& t) {
    std::vector<std::tuple<std::vector<int>, double, double, double>> out;
    for (const Action& a : t.forward.at(1).actions)
      out.emplace_back(a.step.objects, a.step.from, a.step.to, a.step.alpha);
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(key(mine.take()), key(lessons.take()));
}

TEST_F(ExerciseVocabulary, AsStepRepeatsARowWithStandInsLater) {
  build([](Steps<Fx>& s) {
    s.tap(1, Fx::A).atStart().out(Fx::B).at(1).to(Fx::B, 2).arm(2);
    s.tap(2, Fx::C).asStep(1, {{Fx::B, Fx::D}}, 1).arm(3);
  });
  runToExactly(at(2));
  tapOn(*obj(Fx::A));
  const double start2 = now();
  EXPECT_EQ(alphaOf(Fx::D), 0);  // at the start, not moved later
  runToExactly(start2 + 1000 - 1);
  EXPECT_EQ(obj(Fx::D)->x(), 400);
  runToExactly(start2 + 1500);
  EXPECT_EQ(obj(Fx::D)->x(), 420);
}

TEST_F(ExerciseVocabulary, TheLessonsMovesPosesAndFlashesPlayInExercisesToo) {
  build([](Steps<Fx>& s) {
    s.tap(1, Fx::A)
        .at(1).moveX(Fx::A, 400).moveY(Fx::B, 10).moveToKeyframeOf(Fx::C, Fx::D, 2)
        .at(2).moveXToKeyframe(Fx::A, 3).pose(2, -100, std::nullopt)
        .at(3).flash(FxList{Fx::F1}, FxList{Fx::D})
        .arm(6);
  });
  runToExactly(at(2));
  EXPECT_EQ(obj(Fx::A)->x(), 400);
  EXPECT_EQ(obj(Fx::A)->y(), 100);  // y untouched
  EXPECT_EQ(obj(Fx::B)->x(), 50);
  EXPECT_EQ(obj(Fx::B)->y(), 10);
  EXPECT_EQ(obj(Fx::C)->x(), 420);  // D's keyframe 2
  EXPECT_EQ(obj(Fx::C)->y(), 220);
  runToExactly(at(3));
  EXPECT_EQ(obj(Fx::A)->x(), 300);  // x of its own keyframe 3
  EXPECT_EQ(obj(Fx::A)->y(), 100);
  const auto& g = player->group();
  EXPECT_EQ(g->xScale(), 2);
  EXPECT_EQ(g->x(), -100);
  EXPECT_EQ(g->y(), 0);  // a pose that names no y keeps it
  runToExactly(at(4));
  EXPECT_EQ(alphaOf(Fx::F1), 1);
  EXPECT_EQ(alphaOf(Fx::D), 0);
  runToExactly(at(6));
  EXPECT_EQ(alphaOf(Fx::F1), 0);
  EXPECT_EQ(alphaOf(Fx::D), 1);
}

// "As step n" repeats forward step n and "as the way back to step n" that way back,
// whichever table the repeating row is in; a way back keeps its own step's interaction.
TEST(ExerciseBuilder, AsStepRepeatsAForwardStepAndAsWayBackAWayBackFromEitherTable) {
  using enum Fx;
  Steps<Fx> s;
  s.drag(1, {.object = A}).at(1).in(B).swap({{C, 2}}).arm(2);
  s.back(1).at(0).out(D).arm(1);
  s.tap(2, C).asStep(1, {{C, D}}, 1).asWayBack(1).arm(3);
  s.back(2).asStep(1).asWayBack(1, {{D, A}}).arm(1);
  const StepTable t = s.take();
  for (const StepRow* row : {&t.forward.at(2), &t.backward.at(2)}) {
    ASSERT_EQ(row->actions.size(), 3u);
    EXPECT_EQ(row->actions[0].step.alpha, 1);  // forward step 1's fade-in
    EXPECT_EQ(row->actions[1].kind, Action::Kind::HideMoveShow);
    EXPECT_EQ(row->actions[2].step.alpha, 0);  // the way back's fade-out
  }
  const auto id = [](Fx f) { return std::vector<int>{static_cast<int>(f)}; };
  EXPECT_EQ(t.forward.at(2).actions[1].pairs.at(0).first, id(D));  // stand-ins in swaps too
  EXPECT_EQ(t.forward.at(2).actions[1].step.from, 2);
  EXPECT_EQ(t.forward.at(2).interaction.object, static_cast<int>(C));
  EXPECT_EQ(t.backward.at(2).actions[2].step.objects, id(A));
  EXPECT_EQ(t.backward.at(2).kind, StepKind::Tap);
}

TEST(ExerciseBuilder, ARowThatRepeatsNoWrittenRowIsRefusedByName) {
  using enum Fx;
  struct Case {
    std::function<void(Steps<Fx>&)> write;
    std::string error;
  };
  const std::vector<Case> cases = {
      {[](Steps<Fx>& s) { s.tap(14, A).asStep(12); },
       "forward step 14 repeats forward step 12, which is not written before it"},
      {[](Steps<Fx>& s) {
         s.back(12).at(0).out(A).arm(1);
         s.back(13).asStep(12);
       },
       "way back to step 13 repeats forward step 12, which is not written before it"},
      {[](Steps<Fx>& s) {
         s.info(12).arm(1);
         s.back(13).asWayBack(12);
       },
       "way back to step 13 repeats the way back to step 12, which is not written before it"},
      {[](Steps<Fx>& s) { s.back(3).at(0).out(A).asWayBack(3); }, "way back to step 3 repeats itself"},
  };
  for (const Case& c : cases) {
    Steps<Fx> steps;
    try {
      c.write(steps);
      ADD_FAILURE() << "accepted: " << c.error;
    } catch (const mirelune::StepTableError& e) {
      EXPECT_EQ(e.what(), c.error);
    }
  }
}

}  // namespace
}  // namespace interacttest
