// The drag-and-tap engine on a bare exercise: drop tests, snaps, companions, groups,
// taps, the step guard and the arming rules.
#include <memory>

#include "classes/interface/GlobalFn.h"
#include "classes/interface/ObjectData.h"
#include "classes/steps/interact/DragTapEngine.h"
#include "classes/steps/interact/ExerciseFields.h"
#include "interact_fixture.h"

namespace interacttest {
namespace {

using mirelune::DropRecord;
using mirelune::TargetInfo;
using mirelune::interact::DragFields;
using mirelune::interact::DragTapEngine;
using mirelune::interact::ExerciseHooks;
using mirelune::interact::MemberParams;

// Counts what the engine asks of its exercise; advancing moves the step on.
class FakeExercise : public ExerciseHooks {
 public:
  int currentStep() const override { return step; }
  int moveCounter() const override { return counter; }
  void setMoveCounter(int v) override { counter = v; }
  void advance() override {
    ++advances;
    ++step;
    counter = 0;
  }
  eng::ObjectPtr eventTarget() const override { return group; }

  int step = 1;
  int counter = 0;
  int advances = 0;
  std::shared_ptr<eng::Group> group = eng::Group::create();
};

class DragTap : public InteractEngineTest {
 protected:
  void SetUp() override {
    InteractEngineTest::SetUp();
    engine->stage().insert(fake.group);
    dragTap = std::make_unique<DragTapEngine>(fake, scope.ref());
  }
  void TearDown() override {
    dragTap.reset();
    InteractEngineTest::TearDown();
  }

  // A visible 20 x 20 image at keyframe 1 of the keyframes given.
  std::shared_ptr<eng::Image> object(std::initializer_list<std::pair<int, eng::Point>> keys) {
    auto o = mirelune::imageRectInit("img2/Shared/H.png", 20, 20);
    o->setAlpha(1);
    for (const auto& [k, p] : keys) mirelune::setPos(o, k, p.x, p.y);
    const auto& kf = o->ext<mirelune::Keyframes>();
    o->moveTo(kf.xt.at(1), kf.yt.at(1));
    fake.group->insert(o);
    return o;
  }
  static void record(const eng::ObjectPtr& o, DropRecord r) { o->ext<TargetInfo>().push_back(r); }

  FakeExercise fake;
  eng::Scope scope;
  std::unique_ptr<DragTapEngine> dragTap;
};

// The record spans 100 < x < 150 and 200 < y < 240.
constexpr DropRecord kZone{100, 50, 200, 40, 1};

TEST_F(DragTap, DropTestIsStrictAndTheInvertedTestIsItsComplement) {
  struct Case {
    double x, y;
    bool inside;
  };
  const Case cases[] = {
      {100, 220, false},    {150, 220, false},    {125, 200, false},  {125, 240, false},
      {100.01, 220, true},  {149.99, 239.99, true}, {125, 220, true},   {99, 220, false},
      {125, 241, false},
  };
  for (bool invert : {false, true}) {
    for (const Case& c : cases) {
      auto o = object({{1, {10, 10}}, {2, {400, 300}}});
      record(o, kZone);
      dragTap->objectMove(fake.step, 500, o, 1, invert);
      const int before = fake.advances;
      dragTo(*o, c.x, c.y);
      const bool hit = c.inside != invert;
      EXPECT_EQ(fake.advances - before, hit ? 1 : 0)
          << "(" << c.x << ", " << c.y << ") inverted " << invert;
      advance(600);
      o->removeSelf();
    }
  }
}

TEST_F(DragTap, ALowerHalfRecordHitsAnyDropBelowTheMiddle) {
  for (double y : {160.0, 161.0, 319.0}) {
    auto o = object({{1, {240, 100}}, {2, {240, 156}}, {3, {240, 480}}});
    record(o, {0, 480, 160, 160, 2});
    dragTap->objectMove(fake.step, 500, o);
    const int before = fake.advances;
    dragTo(*o, 20, y);
    EXPECT_EQ(fake.advances - before, y > 160 ? 1 : 0) << y;
    o->removeSelf();
  }
}

TEST_F(DragTap, CompanionsFollowTheDragAndAMissSlidesAllHomeAtTheirOwnKeys) {
  auto leader = object({{1, {50, 50}}, {3, {60, 70}}, {4, {0, 0}}});
  auto before = object({{1, {80, 50}}, {2, {90, 100}}});    // offset -1: key 2 for key 3
  auto after = object({{1, {110, 50}}, {8, {200, 250}}});   // offset 5: key 8 for key 3
  before->ext<DragFields>().offset = -1;
  after->ext<DragFields>().offset = 5;
  record(leader, {300, 50, 300, 10, 3});
  dragTap->objectMove(fake.step, 500, leader, 1, false, {before, after});

  down(50, 50);
  move(150, 90);
  EXPECT_EQ(leader->x(), 150);
  EXPECT_EQ(before->x(), 180);
  EXPECT_EQ(before->y(), 90);
  EXPECT_EQ(after->x(), 210);
  up(150, 90);
  EXPECT_TRUE(logged("Out of target range"));
  EXPECT_EQ(fake.counter, 0);

  advanceExactly(250);  // halfway home, each to its own key
  EXPECT_NEAR(leader->x(), (150 + 60) / 2.0, 1e-9);
  EXPECT_NEAR(before->y(), (90 + 100) / 2.0, 1e-9);
  EXPECT_NEAR(after->x(), (210 + 200) / 2.0, 1e-9);
  advanceExactly(250);
  EXPECT_EQ(leader->x(), 60);
  EXPECT_EQ(leader->y(), 70);
  EXPECT_EQ(before->x(), 90);
  EXPECT_EQ(after->y(), 250);

  // Still armed: the next try may hit.
  dragTo(*leader, 320, 305);
  EXPECT_EQ(fake.advances, 1);
  EXPECT_TRUE(logged("moveCounter/trigger: 1/1"));
}

TEST_F(DragTap, ASingleHitStaysWhereItWasDropped) {
  auto o = object({{1, {10, 10}}, {2, {400, 300}}});
  record(o, kZone);
  dragTap->objectMove(fake.step, 500, o);
  dragTo(*o, 120, 210);
  EXPECT_TRUE(logged("Within target range"));
  EXPECT_TRUE(logged("moveCounter/trigger: 1/1"));
  advance(1000);
  EXPECT_EQ(o->x(), 120);
  EXPECT_EQ(o->y(), 210);
  EXPECT_FALSE(o->hasTouchListeners());
}

TEST_F(DragTap, AGroupParksEachMemberAndTheLastHitAdvances) {
  fake.step = 7;
  auto a = object({{1, {10, 10}}, {2, {300, 20}}});
  auto b = object({{1, {40, 10}}, {2, {330, 20}}});
  record(a, kZone);
  record(b, kZone);
  dragTap->objectMoveGroup(7, 500, {a, b}, {MemberParams{}, MemberParams{}});

  const std::size_t e0 = events.size();
  dragTo(*a, 120, 220);
  EXPECT_TRUE(logged("moveCounter/trigger: 1/2"));
  EXPECT_EQ(namesFrom(e0), std::vector<std::string>{"LOCKPREV"});
  EXPECT_EQ(fake.step, 7);
  advanceExactly(500);
  EXPECT_EQ(a->x(), 300);  // parked at homeKey + 1

  // A parked member takes no more drags in this step.
  dragTo(*a, 120, 220);
  EXPECT_EQ(countLogged("Within target range"), 1);

  dragTo(*b, 130, 230);
  EXPECT_TRUE(logged("moveCounter/trigger: 2/2"));
  EXPECT_EQ(fake.advances, 1);
  advanceExactly(500);
  EXPECT_EQ(b->x(), 330);
  EXPECT_EQ(b->y(), 20);
}

TEST_F(DragTap, ATapCountsWhereverTheFingerIsLiftedAndKeepsTheTouch) {
  auto o = object({{1, {50, 50}}});
  dragTap->objectTap(fake.step, 500, o);
  EXPECT_TRUE(down(50, 50));
  EXPECT_TRUE(move(300, 300));
  EXPECT_TRUE(up(300, 300));
  EXPECT_TRUE(logged("Tapped"));
  EXPECT_EQ(fake.advances, 1);
  EXPECT_FALSE(o->hasTouchListeners());
}

TEST_F(DragTap, ADragLetsEveryTouchThrough) {
  auto o = object({{1, {50, 50}}});
  record(o, kZone);
  dragTap->objectMove(fake.step, 500, o);
  EXPECT_FALSE(down(50, 50));
  EXPECT_FALSE(move(60, 60));
  EXPECT_FALSE(up(60, 60));
}

TEST_F(DragTap, AListenerOfAStepLeftRemovesItselfAndMovesNothing) {
  fake.step = 5;
  auto dragged = object({{1, {50, 50}}});
  auto tapped = object({{1, {200, 50}}});
  record(dragged, kZone);
  dragTap->objectMove(5, 500, dragged);
  dragTap->objectTap(5, 500, tapped);
  fake.step = 4;  // the learner went back

  EXPECT_FALSE(down(50, 50));
  move(120, 220);
  up(120, 220);
  EXPECT_TRUE(logged("objectMove:step error! 4 5"));
  EXPECT_EQ(dragged->x(), 50);
  EXPECT_FALSE(dragged->ext<DragFields>().isFocus);
  EXPECT_EQ(engine->touch().focus(), nullptr);
  EXPECT_FALSE(dragged->hasTouchListeners());

  EXPECT_FALSE(down(200, 50));
  up(200, 50);
  EXPECT_TRUE(logged("objectTap:step error! 4 5"));
  EXPECT_FALSE(tapped->hasTouchListeners());
  EXPECT_EQ(fake.advances, 0);
  EXPECT_EQ(countLogged("objectMove:step error! 4 5"), 1);
}

TEST_F(DragTap, ArmingAtFiftyMillisecondsOrLessAttachesNothing) {
  const std::pair<double, bool> cases[] = {{1, false}, {50, false}, {51, true}, {500, true}};
  for (const auto& [time, attached] : cases) {
    auto dragged = object({{1, {50, 50}}});
    auto tapped = object({{1, {90, 50}}});
    dragTap->objectMove(fake.step, time, dragged);
    dragTap->objectTap(fake.step, time, tapped);
    EXPECT_EQ(dragged->hasTouchListeners(), attached) << time;
    EXPECT_EQ(tapped->hasTouchListeners(), attached) << time;
    dragged->removeSelf();
    tapped->removeSelf();
  }
}

// Going back from a step without doing it and forward again arms the step a second time.
TEST_F(DragTap, ArmingAStepAgainReplacesTheListenerItLeft) {
  auto o = object({{1, {10, 10}}, {2, {300, 300}}});
  record(o, kZone);
  dragTap->objectMove(fake.step, 500, o);
  dragTap->objectMove(fake.step, 500, o);
  dragTo(*o, 120, 220);
  EXPECT_EQ(countLogged("Within target range"), 1);
  EXPECT_FALSE(o->hasTouchListeners());
  dragTo(*o, 120, 220);
  EXPECT_EQ(countLogged("objectMove:step error! 2 1"), 0);

  // In a group the parked member stays parked.
  fake.step = 9;
  auto a = object({{1, {10, 10}}, {2, {300, 20}}});
  auto b = object({{1, {40, 10}}, {2, {330, 20}}});
  record(a, kZone);
  record(b, kZone);
  for (int visit = 0; visit < 2; ++visit) dragTap->objectMoveGroup(9, 500, {a, b}, {});
  dragTo(*a, 120, 220);
  advanceExactly(500);
  dragTo(*a, 120, 220);
  EXPECT_EQ(fake.counter, 1);
  EXPECT_EQ(fake.step, 9);
}

TEST_F(DragTap, ACancelledDragGoesHomeAndACancelledTapStaysArmed) {
  auto o = object({{1, {50, 50}}});
  record(o, kZone);
  dragTap->objectMove(fake.step, 500, o);
  down(50, 50);
  move(120, 220);  // over the zone, but never released there
  cancel(120, 220);
  EXPECT_TRUE(logged("Out of target range"));
  EXPECT_EQ(engine->touch().focus(), nullptr);
  EXPECT_FALSE(o->ext<DragFields>().isFocus);
  EXPECT_EQ(fake.advances, 0);
  advanceExactly(500);
  EXPECT_EQ(o->x(), 50);
  EXPECT_EQ(o->y(), 50);
  EXPECT_TRUE(o->hasTouchListeners());

  auto t = object({{1, {200, 50}}});
  dragTap->objectTap(fake.step, 500, t);
  down(200, 50);
  EXPECT_TRUE(t->ext<DragFields>().isFocus);
  cancel(200, 50);
  EXPECT_FALSE(t->ext<DragFields>().isFocus);
  EXPECT_EQ(engine->touch().focus(), nullptr);
  EXPECT_EQ(fake.advances, 0);
  EXPECT_TRUE(t->hasTouchListeners());
  tapOn(*t);
  EXPECT_EQ(fake.advances, 1);
}

TEST_F(DragTap, AnEndedExerciseLeavesItsListenersInert) {
  auto o = object({{1, {50, 50}}});
  dragTap->objectTap(fake.step, 500, o);
  scope.end();
  tapOn(*o);
  EXPECT_EQ(fake.advances, 0);
  EXPECT_FALSE(logged("Tapped"));
}

}  // namespace
}  // namespace interacttest
