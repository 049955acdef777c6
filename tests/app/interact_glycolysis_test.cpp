// The Glycolysis exercise's own cases, the ones its tables add to the rules every exercise
// keeps (topic_exercise_checks_test.cpp): the transport protein turned while hidden, the
// drags met where the object already rests, companions snapping to keyframes shifted by
// offsets that the steps and the ways back set, and the auto steps passed inside the moves
// that reach them. Points are the tables' figures at 480 x 320.
#include <memory>
#include <string>
#include <vector>

#include "classes/glycolysis/interact/GlycolysisInteract.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "topic_exercise_fixture.h"

namespace interacttest {
namespace {

using namespace mirelune::step_events;
using mirelune::glycolysis::exercise::Obj;

class GlycolysisExercise : public topictest::ExerciseWalk {
 protected:
  void SetUp() override {
    ExerciseWalk::SetUp();
    build(mirelune::glycolysis::exercise::glycolysisInteractDef());
    ASSERT_TRUE(start());
  }
  eng::ObjectPtr obj(Obj o) const { return player->object(static_cast<int>(o)); }
  std::string caption(int k) const { return player->def().captions[static_cast<std::size_t>(k - 1)]; }
  void expectAt(Obj o, eng::Point p, const std::string& what) const {
    EXPECT_NEAR(obj(o)->x(), p.x, 1e-6) << obj(o)->name << " " << what;
    EXPECT_NEAR(obj(o)->y(), p.y, 1e-6) << obj(o)->name << " " << what;
  }
  // Presses the object where it lies and lets go at once.
  void pressAndRelease(Obj o) {
    const eng::Point at = centre(*obj(o));
    down(at.x, at.y);
    up(at.x, at.y);
  }
  void back() {
    player->prevStep();
    runToArmed();
  }
  int countSince(const char* name, std::size_t mark) const {
    int n = 0;
    for (std::size_t i = mark; i < stepEvents.size(); ++i) n += stepEvents[i].name == name;
    return n;
  }
};

// Step 3 turns the transport protein while it is hidden, and the way back to step 2 turns
// it back the same way: the turn itself is never seen.
TEST_F(GlycolysisExercise, TheTransportProteinTurnsOnlyWhileHidden) {
  const auto protein = obj(Obj::TransportProtein);
  ASSERT_TRUE(walkTo(2));
  ASSERT_TRUE(solve());
  const double start = stepStart();
  for (double t = start; t <= start + 1500; t += 10) {
    runToExactly(t);
    const double r = protein->rotation();
    EXPECT_TRUE(r == 0 || r == 180) << "turning, seen at " << t - start << " ms: " << r;
    if (r != 0 && t < start + 1001) {
      EXPECT_EQ(protein->alpha(), 0) << t - start << " ms into step 3";
    }
  }
  runToArmed();
  EXPECT_EQ(protein->rotation(), 180);
  expectAt(Obj::TransportProtein, {237, 150}, "turned");
  expectAt(Obj::Glucose, {237, 220}, "at the inner mouth");

  // Still turned when the learner comes back to step 3 from the hexokinase.
  ASSERT_TRUE(solve());
  runToArmed();
  back();
  ASSERT_TRUE(settleTweens());
  EXPECT_EQ(player->getStep(), 3);
  EXPECT_EQ(protein->rotation(), 180);
  EXPECT_EQ(protein->alpha(), 1);

  // Back to 2: turned back at 1 unit, while it is hidden.
  const double backAt = now();
  player->prevStep();
  runToExactly(backAt + 499);
  EXPECT_EQ(protein->rotation(), 180);
  runToExactly(backAt + 501);
  EXPECT_EQ(protein->rotation(), 0);
  EXPECT_NEAR(protein->alpha(), 0, 0.01);
  ASSERT_TRUE(settleTweens());
  expectAt(Obj::TransportProtein, {237, 167}, "back in the membrane");
  expectAt(Obj::Glucose, {237, 100}, "back at the outer mouth");
  // Its tap is armed again, and step 3 turns it once more.
  ASSERT_TRUE(solve());
  runToArmed();
  EXPECT_EQ(protein->rotation(), 180);
}

// Pressed and let go without moving, five objects already lie on the side of their rectangle
// that counts: the single drags go on at once, a group member is parked and the back arrow
// locked until the other is placed. Every other object of a drag step rests where a drop
// misses, so the same press leaves it home and the step waiting.
TEST_F(GlycolysisExercise, OnlyTheListedObjectsCountAPressWithoutAMove) {
  struct InPlace {
    int step;
    Obj object;
  };
  const std::vector<InPlace> inPlace = {
      {3, Obj::Glucose}, {22, Obj::G3P1}, {30, Obj::HPlus}, {49, Obj::PEP}, {55, Obj::PEP}};
  auto hitsInPlace = [&](int step, Obj o) {
    for (const InPlace& c : inPlace)
      if (c.step == step && c.object == o) return true;
    return false;
  };
  int seen = 0;
  for (int guard = 0; player->getStep() <= 55; ++guard) {
    ASSERT_LT(guard, 200);
    const int k = player->getStep();
    const StepRow* row = forwardRow(k);
    ASSERT_NE(row, nullptr);
    if (row->kind == StepKind::Drag || row->kind == StepKind::Group) {
      for (const auto& o : interactionObjects()) {
        const eng::Point rest{o->x(), o->y()};
        const std::size_t mark = stepEvents.size();
        const int hits = countLogged("Within target range");
        const eng::Point at = centre(*o);
        down(at.x, at.y);
        up(at.x, at.y);
        Obj which = Obj::HK;
        for (int i = 0; i <= static_cast<int>(Obj::ProductTable); ++i)
          if (player->object(i) == o) which = static_cast<Obj>(i);
        const bool expected = hitsInPlace(k, which);
        seen += expected;
        EXPECT_EQ(countLogged("Within target range") > hits, expected) << o->name << " at step " << k;
        if (!expected) {
          EXPECT_EQ(player->getStep(), k) << o->name;
          ASSERT_TRUE(settleTweens());
          EXPECT_NEAR(o->x(), rest.x, 1e-6) << o->name << " at step " << k;
          EXPECT_NEAR(o->y(), rest.y, 1e-6) << o->name << " at step " << k;
        } else if (row->kind == StepKind::Group) {
          EXPECT_EQ(player->getStep(), k) << o->name;
          EXPECT_EQ(countSince(LOCKPREV, mark), 1) << o->name << " parked at step " << k;
          advance(3000);
          EXPECT_EQ(countSince(UNLOCKPREV, mark), 0) << "the back arrow stays locked at step " << k;
          EXPECT_FALSE(o->hasTouchListeners()) << o->name;
        } else {
          EXPECT_EQ(player->getStep(), k + 1) << o->name;
          break;
        }
      }
    }
    if (player->getStep() == k) {
      ASSERT_TRUE(solve()) << "step " << k;
    }
    runToArmed();
  }
  EXPECT_EQ(seen, static_cast<int>(inPlace.size()));
  // The parked members went where the next step looks for them.
  expectAt(Obj::PEP, {240, 96}, "parked in PK by the group of step 55");
}

// A missed drop sends each companion to its leader's home key plus its own offset: the
// offsets that the steps set at once, and that the ways back restore when they go back
// over the step that changed them.
TEST_F(GlycolysisExercise, CompanionsGoHomeToTheirOffsetKeyframesOnAMiss) {
  struct Home {
    Obj object;
    eng::Point at;
  };
  struct Case {
    int step;
    bool comeBack;  // play the step's interaction, then go back to it, before the miss
    Obj leader;
    eng::Point miss;  // a drop point on the wrong side of its rectangle
    std::vector<Home> homes;
  };
  const std::vector<Case> cases = {
      {14, false, Obj::Adp2, {200, 130}, {{Obj::Adp2, {83, 153}}, {Obj::P2, {159, 170}}, {Obj::Bond2, {145, 170}}}},
      {18, false, Obj::F6P, {250, 100}, {{Obj::F6P, {305, 97}}, {Obj::P2, {387, 56}}, {Obj::Bond2, {369, 56}}}},
      {19, false, Obj::F6P, {200, 80}, {{Obj::F6P, {96, 160}}, {Obj::P2, {178, 119}}, {Obj::Bond2, {160, 119}}}},
      {31, false, Obj::Pi, {120, 250}, {{Obj::Pi, {120, 192}}, {Obj::OAtom, {147, 192}}, {Obj::PiBond, {133, 192}}}},
      {31, true, Obj::Pi, {120, 250}, {{Obj::Pi, {120, 192}}, {Obj::OAtom, {147, 192}}, {Obj::PiBond, {133, 192}}}},
      {32,
       true,
       Obj::Base,
       {230, 120},
       {{Obj::Base, {237, 110}},
        {Obj::Pi, {167, 59}},
        {Obj::OAtom, {192, 59}},
        {Obj::BaseBond, {207, 59}},
        {Obj::PiBond, {182, 59}}}},
      {40,
       true,
       Obj::Base,
       {120, 250},
       {{Obj::Base, {120, 160}},
        {Obj::Pi, {50, 109}},
        {Obj::OAtom, {75, 109}},
        {Obj::BaseBond, {90, 109}},
        {Obj::PiBond, {65, 109}}}},
      {41, false, Obj::Base, {150, 250}, {{Obj::Base, {72, 160}}, {Obj::OAtom, {55, 90}}, {Obj::UpperBond, {55, 98}}}},
      {54,
       false,
       Obj::Adp4,
       {200, 120},
       {{Obj::Adp4, {275, 194}}, {Obj::PepPhosphate, {353, 210}}, {Obj::Adp4Bond, {343, 210}}}},
      {55, false, Obj::Adp4, {120, 300}, {{Obj::Adp4, {120, 210}}, {Obj::KinaseH, {186, 226}}}},
  };
  for (const Case& c : cases) {
    const std::string what = "step " + std::to_string(c.step) + (c.comeBack ? " again" : "");
    ASSERT_TRUE(walkTo(c.step)) << what;
    if (c.comeBack) {
      ASSERT_TRUE(solve()) << what;
      runToArmed();
      back();
      ASSERT_EQ(player->getStep(), c.step) << what;
    }
    ASSERT_TRUE(settleTweens());
    const int misses = countLogged("Out of target range");
    dropAt(*obj(c.leader), c.miss);
    ASSERT_EQ(countLogged("Out of target range"), misses + 1) << what;
    ASSERT_TRUE(settleTweens());
    for (const Home& h : c.homes) expectAt(h.object, h.at, "after a miss at " + what);
  }
}

// Completing step 34's group (or a tap of PGK at 36 and 38) plays the auto step after it
// within the same release: the learner is on the next step at once, with its instruction,
// never the empty one of the auto step; back from there goes over the auto step too.
TEST_F(GlycolysisExercise, TheAutoStepsPassOnInsideTheMoveThatReachesThem) {
  struct Case {
    int from, autoStep;
    double armsMs;  // the step after the auto step, from the move
  };
  for (const Case c : {Case{34, 35, 1000}, Case{36, 37, 3000}, Case{38, 39, 3500}}) {
    ASSERT_TRUE(walkTo(c.from));
    const std::size_t mark = stepEvents.size();
    ASSERT_TRUE(solve());
    const double t = stepStart();  // the moment of the move, which began both steps
    EXPECT_EQ(player->getStep(), c.autoStep + 1);
    EXPECT_EQ(player->textLabel()->text(), caption(c.autoStep + 1));
    EXPECT_EQ(player->pageNumber()->text(), std::to_string(c.autoStep + 1));
    runToExactly(t + c.armsMs - 1);
    EXPECT_EQ(countSince(UNLOCKPREV, mark), 0) << "after step " << c.autoStep;
    runToExactly(t + c.armsMs);
    EXPECT_EQ(countSince(UNLOCKPREV, mark), 1) << "after step " << c.autoStep;
    // Back: one press returns to the step before the auto step.
    const std::size_t backMark = stepEvents.size();
    player->prevStep();
    EXPECT_EQ(player->getStep(), c.from);
    EXPECT_EQ(player->textLabel()->text(), caption(c.from));
    runToArmed();
    EXPECT_EQ(countSince(UNLOCKPREV, backMark), 1) << "back to " << c.from;
    ASSERT_TRUE(settleTweens());
    ASSERT_TRUE(solve());
    runToArmed();
  }
}

// Step 34 replays the second G3P's reaction by itself: nothing answers and the back arrow
// stays locked for 8000 ms. Its first two stages show no movement, since the group parked
// the G3P and NAD+ where they name: the last member's snap ends as the first stage begins.
TEST_F(GlycolysisExercise, TheReplayOfStep34WaitsEightSecondsAndStartsStill) {
  ASSERT_TRUE(walkTo(33));
  ASSERT_TRUE(solve());
  ASSERT_EQ(player->getStep(), 34);
  const double start = stepStart();
  const std::size_t mark = stepEvents.size();
  for (double t = start + 500; t <= start + 1500; t += 100) {
    runToExactly(t);
    expectAt(Obj::Base, {237, 110}, "early in the replay");
    expectAt(Obj::NadPlus, {267, 181}, "early in the replay");
    EXPECT_EQ(obj(Obj::UpperBond)->alpha(), 1);
  }
  runToExactly(start + 7999);
  EXPECT_EQ(countSince(UNLOCKPREV, mark), 0);
  EXPECT_FALSE(obj(Obj::Adp3)->hasTouchListeners());
  runToExactly(start + 8000);
  EXPECT_EQ(countSince(UNLOCKPREV, mark), 1);
  EXPECT_TRUE(obj(Obj::Adp3)->hasTouchListeners());
  EXPECT_TRUE(obj(Obj::Base)->hasTouchListeners());
}

}  // namespace
}  // namespace interacttest
