// The Glycolysis lesson's own cases: the replays with their look-alike copies, pyruvate
// kinase's move to the bottom of the drawing order, and the ways back that differ from the
// rest. The rules every lesson keeps are checked for it with the other topics
// (topic_lesson_checks_test.cpp).
#include <algorithm>
#include <string>
#include <vector>

#include "classes/glycolysis/learning/GlycolysisLearn.h"
#include "classes/interface/ObjectData.h"
#include "classes/steps/lesson/LessonPlayer.h"
#include "topic_lesson_fixture.h"

namespace learntest {
namespace {

using namespace mirelune::step_events;
using mirelune::glycolysis::Obj;
using mirelune::lesson::LessonPlayer;
constexpr double kUnit = LessonPlayer::kStepTime;

class GlycolysisLesson : public topictest::LessonWalk {
 protected:
  void build() { LessonWalk::build(mirelune::glycolysis::glycolysisLearnDef()); }
  eng::ObjectPtr obj(Obj o) const { return lesson->object(static_cast<int>(o)); }
  eng::Point keyframe(Obj o, int k) const {
    const auto& f = obj(o)->ext<mirelune::Keyframes>();
    return {f.xt.at(k), f.yt.at(k)};
  }
  int depth(Obj o) const { return lesson->group()->indexOf(obj(o).get()); }
  // The scene by name, so that a change of drawing order alone is no difference.
  std::vector<topictest::Seen> sceneByName() const {
    std::vector<topictest::Seen> s = scene();
    std::sort(s.begin(), s.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return s;
  }
  // Starts the next step and returns its start time.
  double next() {
    const double t = now();
    lesson->nextStep();
    return t;
  }
  double back() {
    const double t = now();
    lesson->prevStep();
    return t;
  }
};

// Each swap of a picture and its twin, as the replays make them: at that moment the one
// comes into view as the other goes, at the same place.
TEST_F(GlycolysisLesson, ReplaysSwapEachPictureAndItsTwinAtOnceInOnePlace) {
  using Pairs = std::vector<std::pair<Obj, Obj>>;  // coming into view, going
  struct Moment {
    double atUnits;
    Pairs pairs;
  };
  struct Swaps {
    int step;
    std::vector<Moment> moments;
  };
  const std::vector<Swaps> swaps = {
      {20, {{2, {{Obj::Base, Obj::G3P2}}}}},
      {32,
       {{1,
         {{Obj::Base, Obj::CopyBase},
          {Obj::Pi, Obj::CopyPi},
          {Obj::OAtom, Obj::Oxy222},
          {Obj::BaseBond, Obj::CopyBaseBond},
          {Obj::PiBond, Obj::CopyPiBond}}}}},
      {35,
       {{2, {{Obj::TwoPG222, Obj::TwoPG}}},
        {4,
         {{Obj::Base, Obj::CopyBase},
          {Obj::OAtom, Obj::Oxy222},
          {Obj::Minus2, Obj::Minus222},
          {Obj::UpperBond, Obj::VBinding222}}}}},
      {38, {{1, {{Obj::Pep222, Obj::PEP}}}}},
      {42,
       {{2,
         {{Obj::Adp222, Obj::Adp4},
          {Obj::CopyPi, Obj::PepPhosphate},
          {Obj::CopyBaseBond, Obj::Adp4Bond},
          {Obj::CopyPyruvate, Obj::Pyruvate}}}}},
      {43, {{1, {{Obj::PEP, Obj::Pep222}}}}},
  };
  build();
  ASSERT_TRUE(playTo(19));
  for (const Swaps& s : swaps) {
    while (lesson->getStep() < s.step - 1) {
      lesson->nextStep();
      ASSERT_TRUE(settle());
    }
    const double t0 = next();
    for (const Moment& m : s.moments) {
      const std::string when = "step " + std::to_string(s.step) + " at " + std::to_string(m.atUnits) + ": ";
      // Where each going picture was last seen, a millisecond before: within half a point of
      // where a move that ends with the swap takes it.
      runToExactly(t0 + m.atUnits * kUnit - 1);
      std::vector<eng::Point> seen;
      for (const auto& [coming, going] : m.pairs) {
        EXPECT_EQ(obj(coming)->alpha(), 0) << when << obj(coming)->name;
        EXPECT_EQ(obj(going)->alpha(), 1) << when << obj(going)->name;
        seen.push_back({obj(going)->x(), obj(going)->y()});
      }
      runToExactly(t0 + m.atUnits * kUnit);
      for (std::size_t i = 0; i < m.pairs.size(); ++i) {
        const auto& [coming, going] = m.pairs[i];
        const std::string what = when + obj(coming)->name + " for " + obj(going)->name;
        EXPECT_EQ(obj(coming)->alpha(), 1) << what;
        EXPECT_EQ(obj(going)->alpha(), 0) << what;
        EXPECT_NEAR(obj(coming)->x(), seen[i].x, 0.5) << what;
        EXPECT_NEAR(obj(coming)->y(), seen[i].y, 0.5) << what;
      }
    }
    ASSERT_TRUE(settle());
  }
}

// Step 26: the small G3P grows onto the second G3P's place in GDH and fades there as the
// second G3P (the base with its upper bond and H atom) fades in.
TEST_F(GlycolysisLesson, GrownSmallG3PCrossFadesWithTheSecondG3PInOnePlace) {
  build();
  ASSERT_TRUE(playTo(25));
  const double t0 = next();
  runToExactly(t0 + 2 * kUnit);
  EXPECT_EQ(obj(Obj::SmallG3P)->xScale(), 2);
  EXPECT_EQ(obj(Obj::SmallG3P)->x(), obj(Obj::Base)->x());
  EXPECT_EQ(obj(Obj::SmallG3P)->y(), obj(Obj::Base)->y());
  runToExactly(t0 + 2.5 * kUnit);
  EXPECT_NEAR(obj(Obj::SmallG3P)->alpha(), 0.5, 1e-9);
  EXPECT_NEAR(obj(Obj::Base)->alpha(), 0.5, 1e-9);
  EXPECT_EQ(obj(Obj::SmallG3P)->x(), obj(Obj::Base)->x());
  EXPECT_EQ(obj(Obj::SmallG3P)->y(), obj(Obj::Base)->y());
}

TEST_F(GlycolysisLesson, PyruvateKinaseGoesToTheBottomAtStepFortyAndStaysThere) {
  build();
  ASSERT_TRUE(playTo(39));
  // Until then it stands in the table's order, between the PEP and the pyruvate.
  EXPECT_EQ(depth(Obj::PK), depth(Obj::PEP) + 1);
  EXPECT_EQ(depth(Obj::Pyruvate), depth(Obj::PK) + 1);
  const auto step39 = sceneByName();
  lesson->nextStep();
  EXPECT_EQ(depth(Obj::PK), 0);  // before it fades in
  EXPECT_EQ(obj(Obj::PK)->alpha(), 0);
  ASSERT_TRUE(settle());
  lesson->prevStep();
  ASSERT_TRUE(settle());
  EXPECT_EQ(depth(Obj::PK), 0);
  // Otherwise the way back restores step 39.
  for (const std::string& d : topictest::differences(step39, sceneByName())) ADD_FAILURE() << d;
  lesson->nextStep();
  ASSERT_TRUE(settle());
  EXPECT_EQ(depth(Obj::PK), 0);
  EXPECT_EQ(obj(Obj::PK)->alpha(), 1);
}

// The way back to step 41 puts the ATP back at the right, where step 41 left it, also after
// step 43 has formed the second ATP in PK with the same pictures.
TEST_F(GlycolysisLesson, BackToStepFortyOneAfterStepFortyThreeShowsTheAtpAtTheRight) {
  build();
  ASSERT_TRUE(playTo(41));
  const auto step41 = scene();
  for (int i = 0; i < 2; ++i) {
    lesson->nextStep();
    ASSERT_TRUE(settle());
  }
  ASSERT_EQ(lesson->getStep(), 43);
  EXPECT_EQ(obj(Obj::Adp4)->x(), keyframe(Obj::Adp4, 2).x);  // the second ATP, in PK
  for (int i = 0; i < 2; ++i) {
    lesson->prevStep();
    ASSERT_TRUE(settle());
  }
  ASSERT_EQ(lesson->getStep(), 41);
  for (const std::string& d : topictest::differences(step41, scene())) ADD_FAILURE() << d;
  EXPECT_EQ(obj(Obj::PepPhosphate)->x(), keyframe(Obj::PepPhosphate, 3).x);
  EXPECT_EQ(obj(Obj::Adp4Bond)->x(), keyframe(Obj::Adp4Bond, 2).x);
}

// Back from step 32: both 3PG and both ATP go at once; the BPG copy comes back at the left
// waiting place and fades in from 200 ms to 700 ms, the arrows usable from 200 ms.
TEST_F(GlycolysisLesson, BackToStepThirtyOneFadesTheBpgCopyInAfterTheArrowsComeBack) {
  build();
  ASSERT_TRUE(playTo(32));
  const std::size_t mark = events.size();
  const double t0 = back();
  for (Obj o : {Obj::Base, Obj::OAtom, Obj::Minus2, Obj::Adp3, Obj::Pi, Obj::CopyBase, Obj::Oxy222,
                Obj::Minus222, Obj::Adp222, Obj::CopyPi})
    EXPECT_EQ(obj(o)->alpha(), 0) << obj(o)->name;
  EXPECT_EQ(obj(Obj::PGK)->alpha(), 1);
  runToExactly(t0 + 200);
  EXPECT_EQ(timeOf(UNLOCKNEXT, mark), t0 + 200);
  EXPECT_EQ(obj(Obj::CopyBase)->x(), keyframe(Obj::CopyBase, 4).x);
  EXPECT_EQ(obj(Obj::CopyPiBond)->x(), keyframe(Obj::CopyPiBond, 2).x);
  EXPECT_EQ(obj(Obj::CopyBase)->alpha(), 0);
  runToExactly(t0 + 450);
  for (Obj o : {Obj::CopyBase, Obj::CopyPi, Obj::Oxy222, Obj::CopyBaseBond, Obj::CopyPiBond})
    EXPECT_NEAR(obj(o)->alpha(), 0.5, 1e-9) << obj(o)->name;
  runToExactly(t0 + 700);
  for (Obj o : {Obj::CopyBase, Obj::CopyPi, Obj::Oxy222, Obj::CopyBaseBond, Obj::CopyPiBond})
    EXPECT_EQ(obj(o)->alpha(), 1) << obj(o)->name;
}

// Back to steps 1 and 37 the change comes at 200 ms, with the unlock; the other ways back
// change at once.
TEST_F(GlycolysisLesson, BackToStepsOneAndThirtySevenChangeAtTwoHundredMilliseconds) {
  build();
  ASSERT_TRUE(playTo(2));
  double t0 = back();
  runToExactly(t0 + 199);
  EXPECT_EQ(obj(Obj::Glucose1)->x(), keyframe(Obj::Glucose1, 2).x);
  runToExactly(t0 + 200);
  EXPECT_EQ(obj(Obj::Glucose1)->x(), keyframe(Obj::Glucose1, 1).x);
  EXPECT_EQ(obj(Obj::Glucose1)->y(), keyframe(Obj::Glucose1, 1).y);
  ASSERT_TRUE(settle());

  ASSERT_TRUE(playTo(38));
  t0 = back();
  // The PEP is at once where its copy still stands.
  EXPECT_EQ(obj(Obj::PEP)->alpha(), 1);
  EXPECT_EQ(obj(Obj::PEP)->x(), obj(Obj::Pep222)->x());
  EXPECT_EQ(obj(Obj::PEP)->y(), obj(Obj::Pep222)->y());
  runToExactly(t0 + 199);
  EXPECT_EQ(obj(Obj::Pep222)->alpha(), 1);
  EXPECT_EQ(obj(Obj::Water)->alpha(), 1);
  runToExactly(t0 + 200);
  EXPECT_EQ(obj(Obj::Pep222)->alpha(), 0);
  EXPECT_EQ(obj(Obj::Water)->alpha(), 0);
}

// Step 10 gives the arrows back as PGI starts its last unit's fade-out; going back then
// shows PGI and its active site again, and the fade no longer touches them.
TEST_F(GlycolysisLesson, BackDuringStepTensClosingFadeLeavesPgiShown) {
  build();
  ASSERT_TRUE(playTo(9));
  const double t0 = next();
  EXPECT_EQ(lockedFor(), 3 * kUnit);
  runToExactly(t0 + 3.5 * kUnit);
  EXPECT_NEAR(obj(Obj::PGI)->alpha(), 0.5, 1e-9);
  lesson->prevStep();
  EXPECT_EQ(obj(Obj::PGI)->alpha(), 1);
  ASSERT_TRUE(settle());
  advance(1000);
  EXPECT_EQ(obj(Obj::PGI)->alpha(), 1);
  EXPECT_EQ(obj(Obj::PGIActiveSite)->alpha(), 1);
  EXPECT_EQ(obj(Obj::F6P)->x(), keyframe(Obj::F6P, 1).x);
}

// Scales: the zoom H and the H+ grow threefold at step 23 and stay so; the small G3P is
// back at its own size after the way back from step 26; the kinase H is built at 1.5.
TEST_F(GlycolysisLesson, ScalesChangeWhereTheStepsSay) {
  build();
  EXPECT_EQ(obj(Obj::KinaseH)->xScale(), 1.5);
  ASSERT_TRUE(playTo(22));
  EXPECT_EQ(obj(Obj::HPlus)->xScale(), 1);
  lesson->nextStep();
  EXPECT_EQ(obj(Obj::ZoomH)->xScale(), 3);
  EXPECT_EQ(obj(Obj::HPlus)->yScale(), 3);
  ASSERT_TRUE(playTo(26));
  EXPECT_EQ(obj(Obj::SmallG3P)->xScale(), 2);
  lesson->prevStep();
  EXPECT_EQ(obj(Obj::SmallG3P)->xScale(), 1);
  EXPECT_EQ(obj(Obj::SmallG3P)->alpha(), 1);
  EXPECT_EQ(obj(Obj::HPlus)->xScale(), 3);
}

TEST_F(GlycolysisLesson, ClassBuildsALessonThatStartsItself) {
  auto module = mirelune::glycolysis::GlycolysisLearn::create();
  runToExactly(2100);
  EXPECT_EQ(module->getStep(), 1);
  EXPECT_EQ(timeOf(UNLOCKNEXT), 2100);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().target, module->group().get());
}

}  // namespace
}  // namespace learntest
