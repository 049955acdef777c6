// The placement aid: drag an object, read its offset from the reference point; the corner
// circles turn and scale the object touched last.
#include "AddTest.h"
#include "app_fixture.h"

namespace apptest {
namespace {

class PlacementAid : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    start();
    runTo(400);
    object = eng::RectShape::create(20, 20);
    object->name = "pyruvate1";
    object->moveTo(100, 100);
    engine->stage().insert(object);
  }
  std::shared_ptr<eng::RectShape> object;
};

TEST_F(PlacementAid, DraggingWritesTheOffsetFromTheReferencePoint) {
  mirelune::G_addTest(object);
  down(100, 100);
  move(130, 90);
  EXPECT_EQ(object->x(), 130);
  EXPECT_EQ(object->y(), 90);
  up(130, 90);
  EXPECT_TRUE(logged("pyruvate1: 110 70"));
}

TEST_F(PlacementAid, CirclesRotateAndScaleTheObjectTouchedLast) {
  mirelune::G_addTest(object, 0, 0);
  tap(100, 100);
  auto rotateR = find("rotateRTest");
  auto scaleU = find("scaleUTest");
  ASSERT_TRUE(rotateR && scaleU);
  EXPECT_EQ(rotateR->x(), 480 - 32);
  EXPECT_EQ(scaleU->y(), 160);
  tapObject("rotateRTest");
  tapObject("rotateRTest");
  tapObject("scaleUTest");
  EXPECT_EQ(object->rotation(), 10);
  EXPECT_NEAR(object->xScale(), 1.05, 1e-9);
  EXPECT_TRUE(logged("pyruvate1: Rotation: 10"));
  EXPECT_TRUE(logged("pyruvate1: Scale: 1.05"));
}

TEST_F(PlacementAid, LaterCallsKeepTheFirstReferencePoint) {
  mirelune::G_addTest(object, 0, 0);
  auto other = eng::RectShape::create(10, 10);
  other->moveTo(300, 200);
  engine->stage().insert(other);
  mirelune::G_addTest(other, 50, 50);
  tap(300, 200);
  EXPECT_TRUE(logged("Unknow: -300 -200"));
}

}  // namespace
}  // namespace apptest
