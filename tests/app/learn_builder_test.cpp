// The step vocabulary of the lesson player, each form on a small fixture lesson.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classes/constants/screen.h"
#include "classes/interface/ObjectData.h"
#include "classes/steps/StepTableError.h"
#include "classes/steps/lesson/LessonPlayer.h"
#include "classes/steps/lesson/StepBuilder.h"
#include "learn_fixture.h"

namespace learntest {
namespace {

using namespace mirelune::lesson;
using namespace mirelune::step_events;

enum class Fx { A, B, C, Note, PageNumber, Sub, Member, F1, F2, F3, F4, G1, G2 };
using FxList = List<Fx>;

SceneDef fixtureScene() {
  using enum Fx;
  Scene<Fx> s;
  s.image(A, "a", "img2/Shared/H.png", 10, 10).kf(1, 100, 100).kf(2, 200, 150).kf(3, 300, 50);
  s.image(B, "b", "img2/Shared/H.png", 10, 10).kf(1, 50, 60).kf(2, 70, 80);
  s.image(C, "c", "img2/Shared/H.png", 10, 10).kf(1, 10, 20);
  s.text(Note, "note", "0", mirelune::kSystemBold, 18).kf(1, 240, 100);
  s.pageNumber(PageNumber);
  s.group(Sub, "sub").kf(1, 0, 0);
  s.image(Member, "member", "img2/Shared/H.png", 10, 10).inGroup(Sub).fixedAt(33, 44).alpha(1);
  for (Fx f : {F1, F2, F3, F4, G1, G2}) s.image(f, "frame", "img2/Shared/H.png", 10, 10).kf(1, 0, 0);
  return s.take();
}

using StepsFn = std::function<void(Steps<Fx>&)>;
using ConfigFn = std::function<void(LessonConfig&)>;

std::unique_ptr<LessonPlayer> makeLesson(const StepsFn& fill, const ConfigFn& configure,
                                         std::vector<std::string> captions) {
  LessonDef def;
  if (configure) configure(def.config);
  def.scene = fixtureScene();
  Steps<Fx> steps;
  fill(steps);
  def.steps = steps.take();
  def.captions = std::move(captions);
  return std::make_unique<LessonPlayer>(std::move(def));
}

class Vocabulary : public LessonEngineTest {
 protected:
  // Builds the lesson and runs to the start of step 1 (100 ms after it is built).
  void build(const StepsFn& fill, const ConfigFn& configure = {},
             std::vector<std::string> captions = {"First caption.", "Second caption.", "Third."}) {
    lesson = makeLesson(fill, configure, std::move(captions));
    runToExactly(now() + 100);
  }
  eng::ObjectPtr obj(Fx f) const { return lesson->object(static_cast<int>(f)); }
  // Steps forward and returns the time the step started.
  double next() {
    lesson->nextStep();
    return now();
  }
  std::unique_ptr<LessonPlayer> lesson;
};

TEST_F(Vocabulary, StagesStartAtTheirTimeAndTakeTheirStartValueWhenTheyStart) {
  build([](Steps<Fx>& s) {
           using enum Fx;
           s.forward(1).at(1).in(A).span(2, 4).to(A, 2).unlock(4);
         });
  runToExactly(100 + 499);
  EXPECT_EQ(obj(Fx::A)->alpha(), 0);
  runToExactly(100 + 750);
  EXPECT_NEAR(obj(Fx::A)->alpha(), 0.5, 1e-9);
  runToExactly(100 + 1500);  // halfway from keyframe 1 to 2
  EXPECT_NEAR(obj(Fx::A)->x(), 150, 1e-9);
  EXPECT_NEAR(obj(Fx::A)->y(), 125, 1e-9);
  runToExactly(100 + 2000);
  EXPECT_EQ(obj(Fx::A)->x(), 200);
}

TEST_F(Vocabulary, InstantSetsHappenAtTheirTimeOrAtOnce) {
  build([](Steps<Fx>& s) {
           using enum Fx;
           s.forward(1).unlock(1);
           s.forward(2).atStart().in(B).to(B, 2).instantAt(1.5).in(A).to(A, 3).unlock(2);
         });
  runToExactly(700);
  const double t0 = next();
  // At once: inside the call.
  EXPECT_EQ(obj(Fx::B)->alpha(), 1);
  EXPECT_EQ(obj(Fx::B)->x(), 70);
  runToExactly(t0 + 749);
  EXPECT_EQ(obj(Fx::A)->alpha(), 0);
  EXPECT_EQ(obj(Fx::A)->x(), 100);
  runToExactly(t0 + 750);
  EXPECT_EQ(obj(Fx::A)->alpha(), 1);
  EXPECT_EQ(obj(Fx::A)->x(), 300);
}

TEST_F(Vocabulary, AtStartSetTakesOverARunningTween) {
  build([](Steps<Fx>& s) {
           using enum Fx;
           s.forward(1).at(0).span(0, 4).in(A).unlock(1);
           s.forward(2).atStart().out(A).unlock(1);
         });
  runToExactly(100 + 600);
  next();
  EXPECT_EQ(obj(Fx::A)->alpha(), 0);
  advance(1500);
  EXPECT_EQ(obj(Fx::A)->alpha(), 0);
}

TEST_F(Vocabulary, MovesToExplicitPointsAndToKeyframeCoordinates) {
  build([](Steps<Fx>& s) {
           using enum Fx;
           s.forward(1)
               .at(1).moveTo(A, 10, 20).moveX(B, 400)
               .at(2).moveXToKeyframe(A, 3).moveToKeyframeOf(C, B, 2)
               .unlock(3);
         });
  runToExactly(100 + 1000);
  EXPECT_EQ(obj(Fx::A)->x(), 10);
  EXPECT_EQ(obj(Fx::A)->y(), 20);
  EXPECT_EQ(obj(Fx::B)->x(), 400);
  EXPECT_EQ(obj(Fx::B)->y(), 60);  // y untouched
  runToExactly(100 + 1500);
  EXPECT_EQ(obj(Fx::A)->x(), 300);  // x of its own keyframe 3
  EXPECT_EQ(obj(Fx::A)->y(), 20);   // y stays
  EXPECT_EQ(obj(Fx::C)->x(), 70);   // B's keyframe 2
  EXPECT_EQ(obj(Fx::C)->y(), 80);
}

TEST_F(Vocabulary, ScaleAndRotationTween) {
  build([](Steps<Fx>& s) {
           using enum Fx;
           s.forward(1).span(1, 3).scaleXY(A, 2, 2.3).rotate(B, -90).at(3).scale(A, 0.5).unlock(4);
         });
  runToExactly(100 + 1000);  // halfway
  EXPECT_NEAR(obj(Fx::A)->xScale(), 1.5, 1e-9);
  EXPECT_NEAR(obj(Fx::A)->yScale(), 1.65, 1e-9);
  EXPECT_NEAR(obj(Fx::B)->rotation(), -45, 1e-9);
  runToExactly(100 + 1500);
  EXPECT_NEAR(obj(Fx::A)->xScale(), 2, 1e-9);
  EXPECT_NEAR(obj(Fx::A)->yScale(), 2.3, 1e-9);
  runToExactly(100 + 2000);
  EXPECT_NEAR(obj(Fx::A)->xScale(), 0.5, 1e-9);
  EXPECT_NEAR(obj(Fx::A)->yScale(), 0.5, 1e-9);
}

TEST_F(Vocabulary, GroupPosesMoveTheWholeLessonAndKeepWhatTheyDoNotName) {
  build([](Steps<Fx>& s) {
           s.forward(1).span(1, 3).pose(4, -630, 40).span(3, 5).pose(1, 0, std::nullopt).unlock(5);
         });
  const auto& g = lesson->group();
  runToExactly(100 + 1500);
  EXPECT_EQ(g->xScale(), 4);
  EXPECT_EQ(g->yScale(), 4);
  EXPECT_EQ(g->x(), -630);
  EXPECT_EQ(g->y(), 40);
  runToExactly(100 + 2500);
  EXPECT_EQ(g->xScale(), 1);
  EXPECT_EQ(g->x(), 0);
  EXPECT_EQ(g->y(), 40);  // a pose that names no y keeps it
}

TEST_F(Vocabulary, TextSetsAtStartAndFromTimers) {
  build([](Steps<Fx>& s) {
           using enum Fx;
           s.forward(1).text(Note, "2").instantAt(2).text(Note, "8").unlock(3);
         });
  auto note = std::static_pointer_cast<eng::Text>(obj(Fx::Note));
  EXPECT_EQ(note->text(), "2");
  runToExactly(100 + 999);
  EXPECT_EQ(note->text(), "2");
  runToExactly(100 + 1000);
  EXPECT_EQ(note->text(), "8");
}

TEST_F(Vocabulary, ToBackPutsAnObjectAtTheBottomOfItsGroup) {
  build([](Steps<Fx>& s) {
           using enum Fx;
           s.forward(1).toBack(C).unlock(1);
         });
  EXPECT_EQ(lesson->group()->indexOf(obj(Fx::C).get()), 0);
}

TEST_F(Vocabulary, EventsAtTheStartComeAfterTheLocksAndTimedOnesBeforeTheirUnlock) {
  build([](Steps<Fx>& s) {
           s.forward(1).unlock(1);
           s.forward(2).send(TITLEREMOVE).send(SHOWENDBUTTON).instantAt(7.2).send(MOVETEXTUP).unlock(7.2);
         });
  runToExactly(600);
  const std::size_t mark = events.size();
  const double t0 = next();
  EXPECT_EQ(namesFrom(mark), (std::vector<std::string>{LOCKNEXT, LOCKPREV, TITLEREMOVE, SHOWENDBUTTON}));
  runToExactly(t0 + 3599);
  EXPECT_EQ(count(MOVETEXTUP, mark), 0);
  runToExactly(t0 + 3600);
  EXPECT_EQ(namesFrom(mark), (std::vector<std::string>{LOCKNEXT, LOCKPREV, TITLEREMOVE, SHOWENDBUTTON,
                                                       MOVETEXTUP, UNLOCKNEXT, UNLOCKPREV}));
}

TEST_F(Vocabulary, CaptionMovesGoWithTheirEventsAndMoveOnlyTheCaptionsY) {
  build(
      [](Steps<Fx>& s) {
        s.forward(1).captionUp().unlock(2);
        s.forward(2).instantAt(1).captionDown().unlock(3);
      },
      [](LessonConfig& c) {
        c.captionHomeOffset = 15;
        c.captionDownExtra = 5;
      });
  const auto& label = lesson->textLabel();
  const Pt home = lesson->captionHome();
  EXPECT_EQ(count(MOVETEXTUP), 1);
  runToExactly(100 + 250);
  EXPECT_NEAR(label->y(), (home.y + mirelune::screen.top + 36) / 2, 1e-9);
  runToExactly(100 + 500);
  EXPECT_EQ(label->y(), mirelune::screen.top + 36);
  EXPECT_EQ(label->x(), home.x);
  runToExactly(1100);
  const double t0 = next();
  runToExactly(t0 + 499);
  EXPECT_EQ(count(MOVETEXTDOWN), 0);
  runToExactly(t0 + 1000);
  EXPECT_EQ(count(MOVETEXTDOWN), 1);
  EXPECT_EQ(label->y(), home.y + 5);
}

TEST_F(Vocabulary, CaptionHomeComesFromCaptionOneAndIsKeptWhereTheLessonSays) {
  for (bool inFields : {false, true}) {
    build([](Steps<Fx>& s) { s.forward(1).unlock(1); },
          [inFields](LessonConfig& c) {
            c.captionHomeOffset = 20;
            c.homeInFields = inFields;
          },
          {"One line.",
           "A caption that is much longer than the first one, so long that it needs several "
           "lines of the label to fit."});
    const auto& label = lesson->textLabel();
    const double h1 = label->height();
    EXPECT_EQ(label->x(), mirelune::screen.centerX);
    EXPECT_NEAR(label->y(), mirelune::screen.bottom - h1 / 2 - 20, 1e-9);
    if (inFields) {
      ASSERT_TRUE(label->findExt<CaptionHome>());
      EXPECT_EQ(label->findExt<CaptionHome>()->y1, label->y());
    } else {
      EXPECT_EQ(label->ext<mirelune::Keyframes>().yt.at(1), label->y());
    }
    runToExactly(now() + 600);
    const double y = label->y();
    lesson->nextStep();
    EXPECT_GT(label->height(), h1);
    EXPECT_EQ(label->y(), y);  // a longer caption stays centred on the home point
  }
}

TEST_F(Vocabulary, RotorShowsEachFrameInTurnAndEndsFiveRotorTimesLater) {
  build([](Steps<Fx>& s) {
           using enum Fx;
           s.forward(1).at(1).spinRotor(FxList{F1, F2, F3, F4}, 0.5).unlock(3.5);
         });
  const double d = 100 + 500, r = 250;
  auto alpha = [this](Fx f) { return obj(f)->alpha(); };
  runToExactly(d + r / 3);
  EXPECT_NEAR(alpha(Fx::F1), 1, 1e-9);
  runToExactly(d + r);  // frame 1 fully shown until frame 2 begins
  EXPECT_NEAR(alpha(Fx::F1), 1, 1e-9);
  EXPECT_NEAR(alpha(Fx::F2), 0, 1e-9);
  runToExactly(d + r + r / 3);
  EXPECT_NEAR(alpha(Fx::F2), 1, 1e-9);
  EXPECT_NEAR(alpha(Fx::F1), 2.0 / 3, 1e-3);  // fading out over r while the next fades in
  runToExactly(d + 3 * r + r / 2);
  EXPECT_NEAR(alpha(Fx::F3), 0.5, 1e-3);
  EXPECT_NEAR(alpha(Fx::F4), 1, 1e-9);
  runToExactly(d + 4 * r + r / 2);
  EXPECT_NEAR(alpha(Fx::F4), 0.5, 1e-3);
  runToExactly(d + 5 * r);
  for (Fx f : {Fx::F1, Fx::F2, Fx::F3, Fx::F4}) EXPECT_EQ(alpha(f), 0);
}

TEST_F(Vocabulary, FlashSwapsEachGlowWithItsObjectAndBackAfterAHeldUnit) {
  build([](Steps<Fx>& s) {
           using enum Fx;
           s.forward(1).at(0).in({A, B}).unlock(1);
           s.forward(2).at(1).flash(FxList{G1, G2}, FxList{A, B}).unlock(3);
         });
  runToExactly(700);
  const double t0 = next();
  runToExactly(t0 + 1000);
  EXPECT_EQ(obj(Fx::G1)->alpha(), 1);
  EXPECT_EQ(obj(Fx::A)->alpha(), 0);
  runToExactly(t0 + 1500);  // held
  EXPECT_EQ(obj(Fx::G2)->alpha(), 1);
  EXPECT_EQ(obj(Fx::B)->alpha(), 0);
  runToExactly(t0 + 2000);
  EXPECT_EQ(obj(Fx::G1)->alpha(), 0);
  EXPECT_EQ(obj(Fx::A)->alpha(), 1);
}

TEST_F(Vocabulary, AsStepRepeatsARowWithStandInsAndLater) {
  Steps<Fx> steps;
  using enum Fx;
  steps.forward(21).at(1).to({A, B}, 2).at(2).out(C).send(TITLEREMOVE).unlock(3);
  steps.forward(40).asStep(21, {{A, F1}, {B, F2}}).unlock(3);
  steps.forward(58).asStep(21, {}, 1).unlock(4);
  const StepTable& t = steps.table();
  const auto& same = t.forward.at(40).actions;
  ASSERT_EQ(same.size(), 3u);
  EXPECT_EQ(same[0].objects, (std::vector<int>{static_cast<int>(F1), static_cast<int>(F2)}));
  EXPECT_EQ(same[1].objects, std::vector<int>{static_cast<int>(C)});
  EXPECT_EQ(same[0].from, 1);
  const auto& later = t.forward.at(58).actions;
  EXPECT_EQ(later[0].from, 2);
  EXPECT_EQ(later[0].to, 3);
  EXPECT_EQ(later[1].from, 3);
  EXPECT_EQ(later[2].text, TITLEREMOVE);
  EXPECT_EQ(t.forward.at(58).unlock, 4);
}

// "As step n" repeats forward step n and "as branch n" the way back to step n, whichever
// table the repeating row is in.
TEST_F(Vocabulary, AsStepRepeatsAForwardStepAndAsWayBackAWayBackFromEitherTable) {
  using enum Fx;
  Steps<Fx> steps;
  steps.forward(21).at(1).in(A).unlock(2);
  steps.back(21).at(0.4).out(B).unlock(1.4);
  steps.forward(40).asStep(21).asWayBack(21).unlock(2);
  steps.back(40).asStep(21, {{A, C}}).asWayBack(21, {{B, C}}, 1).unlock(2.4);
  const StepTable& t = steps.table();
  for (const StepRow* row : {&t.forward.at(40), &t.backward.at(40)}) {
    ASSERT_EQ(row->actions.size(), 2u);
    EXPECT_EQ(row->actions[0].alpha, 1);  // forward step 21's fade-in
    EXPECT_EQ(row->actions[0].from, 1);
    EXPECT_EQ(row->actions[1].alpha, 0);  // the way back's fade-out
  }
  EXPECT_EQ(t.forward.at(40).actions[0].objects, std::vector<int>{static_cast<int>(A)});
  EXPECT_EQ(t.forward.at(40).actions[1].objects, std::vector<int>{static_cast<int>(B)});
  EXPECT_EQ(t.backward.at(40).actions[0].objects, std::vector<int>{static_cast<int>(C)});
  EXPECT_EQ(t.backward.at(40).actions[1].objects, std::vector<int>{static_cast<int>(C)});
  EXPECT_EQ(t.backward.at(40).actions[1].from, 1.4);
}

TEST(LessonBuilder, ARowThatRepeatsNoWrittenRowIsRefusedByName) {
  using enum Fx;
  struct Case {
    std::function<void(Steps<Fx>&)> write;
    std::string error;
  };
  const std::vector<Case> cases = {
      {[](Steps<Fx>& s) { s.forward(40).asStep(21); },
       "forward step 40 repeats forward step 21, which is not written before it"},
      {[](Steps<Fx>& s) {
         s.back(21).at(0.4).out(A).unlock(1.4);
         s.back(40).asStep(21);
       },
       "way back to step 40 repeats forward step 21, which is not written before it"},
      {[](Steps<Fx>& s) {
         s.forward(21).unlock(1);
         s.back(40).asWayBack(21);
       },
       "way back to step 40 repeats the way back to step 21, which is not written before it"},
      {[](Steps<Fx>& s) { s.forward(5).at(1).in(A).asStep(5); }, "forward step 5 repeats itself"},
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

TEST_F(Vocabulary, ListsAndRangesNameTheirMembersInOrder) {
  using enum Fx;
  const FxList frames = FxList::range(F1, F4);
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[3], F4);
  const Refs<Fx> mixed{A, frames, C};
  EXPECT_EQ(mixed.ids.size(), 6u);
  EXPECT_EQ(mixed.ids.front(), static_cast<int>(A));
  EXPECT_EQ(mixed.ids.back(), static_cast<int>(C));
}

TEST_F(Vocabulary, SceneBuildsAtKeyframeOneInTableOrderWithSubGroups) {
  build([](Steps<Fx>& s) { s.forward(1).unlock(1); });
  const auto& g = lesson->group();
  EXPECT_EQ(g->indexOf(obj(Fx::A).get()), 0);
  EXPECT_EQ(obj(Fx::A)->x(), 100);
  EXPECT_EQ(obj(Fx::A)->alpha(), 0);
  EXPECT_EQ(obj(Fx::Member)->parent(), obj(Fx::Sub).get());
  EXPECT_EQ(obj(Fx::Member)->x(), 33);  // fixed place, no keyframes
  EXPECT_EQ(obj(Fx::Member)->alpha(), 1);
  EXPECT_EQ(obj(Fx::Sub)->alpha(), 1);
  EXPECT_EQ(lesson->pageNumber()->x(), 455);
  EXPECT_EQ(lesson->pageNumber()->y(), 23);
  EXPECT_EQ(lesson->textLabel()->parent(), nullptr);  // the host inserts it
}

// A backward branch that starts no tween unlocks on the next frame, never inside the call.
TEST_F(Vocabulary, ZeroUnlockComesOnTheNextFrame) {
  build(
      [](Steps<Fx>& s) {
        s.forward(1).unlock(1);
        s.forward(2).unlock(1);
        s.back(1).unlock(0);
      },
      [](LessonConfig& c) { c.revertStart = 0; });
  runToExactly(600);
  next();
  runToExactly(now() + 500);
  const std::size_t mark = events.size();
  lesson->prevStep();
  EXPECT_EQ(namesFrom(mark), (std::vector<std::string>{LOCKNEXT, LOCKPREV}));
  engine->frame(engine->now() + 1);
  EXPECT_EQ(namesFrom(mark), (std::vector<std::string>{LOCKNEXT, LOCKPREV, UNLOCKNEXT}));
}

// The arrows come back a unit before a step's last tween ends; a back press then starts a
// tween on the same object, and the later tween decides where it ends.
TEST_F(Vocabulary, LaterTweenWinsWhenBackIsPressedInTheLastUnit) {
  build(
      [](Steps<Fx>& s) {
        using enum Fx;
        s.forward(1).unlock(1);
        s.forward(2).at(1).in(A).to(A, 2).unlock(1);  // unlocks as its only stage starts
        s.back(1).at(0).out(A).to(A, 1).unlock(1);
      },
      [](LessonConfig& c) { c.revertStart = 0; });
  runToExactly(600);
  const double t0 = next();
  runToExactly(t0 + 750);  // halfway through the forward stage
  EXPECT_NEAR(obj(Fx::A)->alpha(), 0.5, 1e-9);
  lesson->prevStep();
  runToExactly(t0 + 1000);  // the forward stage would have ended here
  EXPECT_LT(obj(Fx::A)->alpha(), 0.5);
  runToExactly(t0 + 2000);
  EXPECT_EQ(obj(Fx::A)->alpha(), 0);
  EXPECT_EQ(obj(Fx::A)->x(), 100);
  EXPECT_EQ(obj(Fx::A)->y(), 100);
}

TEST_F(Vocabulary, BackwardDelayGoesToTheConsoleWhereTheLessonAsksForIt) {
  build(
      [](Steps<Fx>& s) {
        s.forward(1).unlock(1);
        s.forward(2).unlock(1);
        s.back(1).unlock(3);
      },
      [](LessonConfig& c) {
        c.revertStart = 0;
        c.logBackwardDelay = true;
      });
  runToExactly(600);
  next();
  runToExactly(now() + 500);
  lesson->prevStep();
  EXPECT_TRUE(engine->console().contains("1500"));
}

// Removing the group and dropping the lesson ends everything it had pending.
TEST_F(Vocabulary, DestroyedLessonLeavesNothingPending) {
  build([](Steps<Fx>& s) {
           using enum Fx;
           s.forward(1).at(1).in(A).instantAt(2).text(Note, "late").send(TITLEREMOVE).unlock(4);
         });
  auto a = obj(Fx::A);
  const std::size_t mark = events.size();
  runToExactly(100 + 700);
  lesson->group()->removeSelf();
  lesson.reset();
  runToExactly(5000);
  EXPECT_EQ(namesFrom(mark), std::vector<std::string>{});
  EXPECT_LT(a->alpha(), 1);
  EXPECT_EQ(engine->tweens().size(), 0u);
}

// Removing the group alone, while the lesson object still lives, is enough: its pending
// unlock and timed stages never reach the app.
TEST_F(Vocabulary, RemovedGroupSilencesALessonThatStillLives) {
  build([](Steps<Fx>& s) {
           using enum Fx;
           s.forward(1).at(1).in(A).instantAt(2).text(Note, "late").send(TITLEREMOVE).unlock(4);
         });
  const std::size_t mark = events.size();
  runToExactly(100 + 700);
  lesson->group()->removeSelf();
  runToExactly(5000);
  EXPECT_EQ(namesFrom(mark), std::vector<std::string>{});
  EXPECT_NE(std::static_pointer_cast<eng::Text>(obj(Fx::Note))->text(), "late");
}

}  // namespace
}  // namespace learntest
