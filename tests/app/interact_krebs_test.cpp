// The Krebs cycle exercise's own cases: the rules its tables add to those every exercise
// keeps (topic_exercise_checks_test.cpp): auto steps passed through inside a release, drag
// groups of three, offsets that change with the step, and the ways back whose arming or
// fades had to wait for the object concerned.
#include <algorithm>
#include <memory>

#include "classes/interface/ObjectData.h"
#include "classes/krebs/interact/KrebsInteract.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "topic_exercise_fixture.h"

namespace interacttest {
namespace {

using namespace mirelune::step_events;
using mirelune::krebs::exercise::Obj;

class KrebsExercise : public topictest::ExerciseWalk {
 protected:
  void SetUp() override {
    ExerciseWalk::SetUp();
    build(mirelune::krebs::exercise::krebsInteractDef());
    ASSERT_TRUE(start());
  }
  eng::ObjectPtr obj(Obj o) const { return player->object(static_cast<int>(o)); }
  std::string caption(int k) const { return player->def().captions[static_cast<std::size_t>(k - 1)]; }
  // The object's keyframe k.
  eng::Point kf(Obj o, int k) const {
    const auto& key = obj(o)->ext<mirelune::Keyframes>();
    return {key.xt.at(k), key.yt.at(k)};
  }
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
};

// Step 29's drop passes through the auto step 30 in the same call: step 31 is on show with
// its own instruction, the back arrow stays locked until step 31 has played, and one press
// of the back arrow takes the learner back to 29. Likewise 35 to 37 and 40 to 42.
TEST_F(KrebsExercise, AnAutoStepIsPassedInsideTheDropThatReachesIt) {
  struct Case {
    int from, autoStep;
    double unlockMs;  // the step after the auto step, from the drop
  };
  for (const Case c : {Case{29, 30, 1500}, Case{35, 36, 1500}, Case{40, 41, 1500}}) {
    ASSERT_TRUE(walkTo(c.from));
    const std::size_t mark = stepEvents.size();
    const double t = now();
    ASSERT_TRUE(solve());
    EXPECT_EQ(player->getStep(), c.autoStep + 1);
    EXPECT_EQ(player->textLabel()->text(), caption(c.autoStep + 1));
    runToExactly(t + c.unlockMs - 1);
    EXPECT_EQ(count(UNLOCKPREV, mark), 0) << "step " << c.autoStep;
    runToExactly(t + c.unlockMs);
    EXPECT_EQ(count(UNLOCKPREV, mark), 1) << "step " << c.autoStep;
    back();
    EXPECT_EQ(player->getStep(), c.from);
    EXPECT_EQ(player->textLabel()->text(), caption(c.from));
    ASSERT_TRUE(settleTweens());
    ASSERT_TRUE(solve());
    runToArmed();
  }
}

// A group of three: each hit but the last parks its member (and its companions) at the
// next keyframe and locks the back arrow; a miss sends only the member it moved home.
TEST_F(KrebsExercise, TheGroupOfThreeAtStep18IsPlacedOneByOne) {
  ASSERT_TRUE(walkTo(18));
  const auto nad = obj(Obj::NadPlus2), coa = obj(Obj::SecondCoA), akg = obj(Obj::AlphaKetoglutarateBase);
  std::size_t mark = stepEvents.size();
  dropAt(*nad, {334, 180});
  EXPECT_EQ(player->getStep(), 18);
  EXPECT_EQ(count(LOCKPREV, mark), 1);
  ASSERT_TRUE(settleTweens());
  expectAt(Obj::NadPlus2, kf(Obj::NadPlus2, 2), "parked");
  EXPECT_FALSE(nad->hasTouchListeners());

  // The CoA misses: it goes home with its H, and the NAD+ stays parked.
  dropAt(*coa, {100, 100});
  ASSERT_TRUE(settleTweens());
  expectAt(Obj::SecondCoA, kf(Obj::SecondCoA, 1), "after a miss");
  expectAt(Obj::CoAH, kf(Obj::CoAH, 1), "after a miss");
  expectAt(Obj::NadPlus2, kf(Obj::NadPlus2, 2), "after the CoA's miss");

  mark = stepEvents.size();
  dropAt(*akg, {263, 126});
  EXPECT_EQ(player->getStep(), 18);
  EXPECT_EQ(count(LOCKPREV, mark), 1);
  ASSERT_TRUE(settleTweens());
  for (Obj part : {Obj::AlphaKetoglutarateBase, Obj::AlphaKetoglutarateBond, Obj::AlphaKetoglutarateCarboxyl})
    expectAt(part, kf(part, 3), "parked with its base");

  dropAt(*coa, {317, 216});
  EXPECT_EQ(player->getStep(), 19);
  ASSERT_TRUE(settleTweens());
  expectAt(Obj::SecondCoA, kf(Obj::SecondCoA, 2), "parked by the last hit");
  expectAt(Obj::CoAH, kf(Obj::CoAH, 2), "parked by the last hit");
}

// Step 3's three molecules go in any order; until the last, the back arrow stays locked.
TEST_F(KrebsExercise, TheGroupOfThreeAtStep3KeepsTheBackArrowLockedUntilItIsComplete) {
  ASSERT_TRUE(walkTo(3));
  const std::size_t mark = stepEvents.size();
  dropAt(*obj(Obj::OxaloacetateBase), {243, 175});
  dropAt(*obj(Obj::Water), {221, 77});
  EXPECT_EQ(player->getStep(), 3);
  EXPECT_EQ(count(LOCKPREV, mark), 2);
  advance(3000);
  EXPECT_EQ(count(UNLOCKPREV, mark), 0);
  dropAt(*obj(Obj::AcetylBase), {267, 64});
  EXPECT_EQ(player->getStep(), 4);
}

// The minus sign follows the isocitrate at step 12 on the isocitrate's own keyframe, and the
// hydride H at step 15 on the keyframe after the hydride's; each arming sets it, also when
// the step is reached again backwards.
TEST_F(KrebsExercise, TheMinusSignsOffsetFollowsTheStepThatArmsIt) {
  ASSERT_TRUE(walkTo(15));
  dropAt(*obj(Obj::IsocitrateHydrideH), {100, 100});
  ASSERT_TRUE(settleTweens());
  expectAt(Obj::IsocitrateHydrideH, kf(Obj::IsocitrateHydrideH, 2), "after a miss at step 15");
  expectAt(Obj::MinusSign, kf(Obj::MinusSign, 3), "after a miss at step 15");

  for (int k = 15; k > 12; --k) back();
  ASSERT_EQ(player->getStep(), 12);
  ASSERT_TRUE(settleTweens());
  dropAt(*obj(Obj::IsocitrateBase), {100, 100});
  ASSERT_TRUE(settleTweens());
  expectAt(Obj::IsocitrateBase, {75.6, 124.8}, "after a miss at step 12");
  expectAt(Obj::MinusSign, {147.6, 86.4}, "after a miss at step 12");
}

// The phosphate, the ADP's companion at step 33, lands two keyframes further than the ADP.
TEST_F(KrebsExercise, ThePhosphateGoesWithTheAdpOnItsOwnKeyframes) {
  ASSERT_TRUE(walkTo(33));
  dropAt(*obj(Obj::Adp), {150, 110});  // still inside the enzyme: a miss
  ASSERT_TRUE(settleTweens());
  expectAt(Obj::Adp, {129.6, 121.6}, "after a miss");
  expectAt(Obj::Phosphate, {206.4, 137.6}, "after the ADP's miss");
  expectAt(Obj::PhosphateBond, {187.2, 137.6}, "after the ADP's miss");
  dropAt(*obj(Obj::Adp), {60, 250});
  ASSERT_TRUE(settleTweens());
  expectAt(Obj::Phosphate, {316.8, 496}, "parked with the ADP");
  expectAt(Obj::PhosphateBond, {297.6, 496}, "parked with the ADP");
}

// Four drags find their object already outside its rectangle: pressing and releasing it
// where it lies is the drop. The drags back onto 28 and 39 do not: their object is armed
// only once it is home again, outside its rectangle.
TEST_F(KrebsExercise, OnlyTheFourPrintedDragsCompleteWithAPressWhereTheObjectLies) {
  for (const auto& [step, object] : {std::pair{5, Obj::FirstCoA}, std::pair{23, Obj::AlphaKetoglutarateBase},
                                     std::pair{27, Obj::SecondCoA}, std::pair{33, Obj::Gdp}}) {
    ASSERT_TRUE(walkTo(step));
    pressAndRelease(object);
    EXPECT_EQ(player->getStep(), step + (step == 33 ? 0 : 1)) << "step " << step;
    if (step == 33) {  // the GDP is one of a group: the ADP still to go
      ASSERT_TRUE(settleTweens());
      expectAt(Obj::Gdp, {240, 480}, "parked");
      ASSERT_TRUE(solve());
    }
    runToArmed();
  }
}

TEST_F(KrebsExercise, BackOnto28And39APressWhereTheObjectLiesIsNoDrop) {
  for (const auto& [step, object] : {std::pair{28, Obj::Gdp}, std::pair{39, Obj::Water}}) {
    ASSERT_TRUE(walkTo(step + 1));
    player->prevStep();
    ASSERT_EQ(player->getStep(), step);
    advance(50);  // the way back has begun; the object still lies inside its rectangle
    pressAndRelease(object);
    EXPECT_EQ(player->getStep(), step) << "back at step " << step;
    runToArmed();
    ASSERT_TRUE(settleTweens());
    expectAt(object, kf(object, 1), "back at step " + std::to_string(step));
    EXPECT_TRUE(obj(object)->hasTouchListeners());
    pressAndRelease(object);  // at home, outside its rectangle: a miss
    EXPECT_EQ(player->getStep(), step);
    ASSERT_TRUE(solve());
    runToArmed();
  }
}

// Back from 45 to 44 the hydroxyl H leaves NAD+ 3 unseen and shows again only at its own
// place on the malate, three units after the press; its bond stays hidden.
TEST_F(KrebsExercise, BackOnto44TheHydroxylHShowsOnlyBackOnTheMalate) {
  ASSERT_TRUE(walkTo(45));
  const auto h = obj(Obj::MalateHydroxylH);  // on NAD+ 3, faded out with it
  const eng::Point onNad = kf(Obj::MalateHydroxylH, 6), home = kf(Obj::MalateHydroxylH, 5);
  player->prevStep();
  const double t = now();
  for (double ms = 0; ms < 1500; ms += 20) {
    runToExactly(t + ms);
    if (ms >= 500 && (h->x() != home.x || h->y() != home.y)) {
      EXPECT_EQ(h->alpha(), 0) << ms << " ms after the press, at (" << h->x() << ", " << h->y() << ")";
    }
    if (h->x() == onNad.x && h->y() == onNad.y && ms >= 500) {
      pressAndRelease(Obj::MalateHydroxylH);
      EXPECT_EQ(player->getStep(), 44) << ms << " ms after the press";
    }
  }
  runToExactly(t + 1500);
  expectAt(Obj::MalateHydroxylH, home, "at the fade-in");
  ASSERT_TRUE(settleTweens());
  EXPECT_EQ(h->alpha(), 1);
  EXPECT_EQ(obj(Obj::MalateHydroxylBond)->alpha(), 0);
  EXPECT_EQ(obj(Obj::MalateOBond)->alpha(), 1);
}

// The highlight is turned at once when step 35 begins, before it shows, and back at step 34
// it is turned back while it is hidden.
TEST_F(KrebsExercise, TheHighlightTurnsOnlyWhileHidden) {
  ASSERT_TRUE(walkTo(34));
  const auto hl = obj(Obj::Highlight);
  ASSERT_EQ(hl->alpha(), 0);
  ASSERT_TRUE(solve());
  ASSERT_EQ(player->getStep(), 35);
  EXPECT_EQ(hl->rotation(), 90);
  EXPECT_EQ(hl->alpha(), 0);
  runToArmed();
  ASSERT_TRUE(settleTweens());
  EXPECT_EQ(hl->alpha(), 1);
  player->prevStep();
  const double t = now();
  runToExactly(t + 500);
  EXPECT_EQ(hl->alpha(), 0);
  advance(20);
  EXPECT_EQ(hl->rotation(), 0);
}

}  // namespace
}  // namespace interacttest
