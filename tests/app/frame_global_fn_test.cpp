// The object and tween helpers the lessons and exercises are written with.
#include <filesystem>

#include "app_fixture.h"
#include "classes/interface/GlobalFn.h"

namespace apptest {
namespace {

using namespace mirelune;

class GlobalFnTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    start();
    runTo(400);
    root = eng::Group::create();
    engine->stage().insert(root);
  }
  std::shared_ptr<eng::Image> image(double x = 0, double y = 0) {
    auto o = imageRectInit("img2/GUI/sceneBackground.png", 10, 10);
    o->moveTo(x, y);
    root->insert(o);
    return o;
  }
  std::shared_ptr<eng::Group> root;
};

TEST_F(GlobalFnTest, FactoriesMakeTransparentObjectsWithEmptyKeyframes) {
  auto img = imageRectInit("img2/GUI/sceneBackground.png", 30, 20);
  auto wrapped = newTextInit("Glucose enters the cell.", "Roboto-Bold", 12, 100.0);
  auto line = newTextInit("ATP", "Roboto-Bold", 12);
  auto circle = newCircleInit(8);

  EXPECT_EQ(img->width(), 30);
  EXPECT_EQ(img->height(), 20);
  EXPECT_TRUE(wrapped->isWrapped());
  EXPECT_FALSE(line->isWrapped());
  EXPECT_EQ(circle->radius(), 8);
  for (eng::DisplayObject* o : std::initializer_list<eng::DisplayObject*>{img.get(), wrapped.get(),
                                                                         line.get(), circle.get()}) {
    EXPECT_EQ(o->alpha(), 0);
    ASSERT_NE(o->findExt<Keyframes>(), nullptr);
    EXPECT_TRUE(o->findExt<Keyframes>()->xt.empty());
    EXPECT_TRUE(o->findExt<Keyframes>()->yt.empty());
  }
  ASSERT_NE(img->findExt<TargetInfo>(), nullptr);
  EXPECT_TRUE(img->findExt<TargetInfo>()->empty());
  EXPECT_EQ(wrapped->findExt<TargetInfo>(), nullptr);
  EXPECT_EQ(circle->findExt<TargetInfo>(), nullptr);
  EXPECT_EQ(line->x(), 0);
  EXPECT_EQ(circle->y(), 0);
}

TEST_F(GlobalFnTest, SetPosReplacesAKeyframeAndAnAbsentCoordinateClearsIt) {
  auto o = image();
  setPos(o, 2, 100, 50);
  setPos(o, 2, 120, 60);
  EXPECT_EQ(o->ext<Keyframes>().xt.at(2), 120);
  EXPECT_EQ(o->ext<Keyframes>().yt.at(2), 60);
  setPos(o, 2, 130, std::nullopt);
  EXPECT_EQ(o->ext<Keyframes>().xt.at(2), 130);
  EXPECT_EQ(o->ext<Keyframes>().yt.count(2), 0u);
  EXPECT_EQ(o->x(), 0);  // nothing moves
}

TEST_F(GlobalFnTest, NewAlphaFadesAndReturnsDelayPlusTime) {
  auto o = image();
  const double t0 = now();
  EXPECT_EQ(newAlpha(0, 500, 1, o), 500);
  runTo(t0 + 250);
  EXPECT_NEAR(o->alpha(), 0.5, 1e-9);
  runTo(t0 + 500);
  EXPECT_EQ(o->alpha(), 1);
}

TEST_F(GlobalFnTest, NewAlphaTakesListsAsTheirElementsAndWaitsItsDelay) {
  std::vector<std::shared_ptr<eng::Image>> three = {image(), image(), image()};
  auto fourth = image();
  for (auto& o : three) o->setAlpha(1);
  fourth->setAlpha(1);
  const double t0 = now();
  EXPECT_EQ(newAlpha(500, 500, 0, three, fourth), 1000);
  runTo(t0 + 500);
  for (auto& o : three) EXPECT_EQ(o->alpha(), 1);
  runTo(t0 + 750);
  for (auto& o : three) EXPECT_NEAR(o->alpha(), 0.5, 1e-9);
  EXPECT_NEAR(fourth->alpha(), 0.5, 1e-9);
  runTo(t0 + 1000);
  EXPECT_EQ(fourth->alpha(), 0);
}

TEST_F(GlobalFnTest, NewAlphaSkipsAbsentItemsAndIgnoresItemsAfterTheTenth) {
  auto first = image(), third = image();
  std::shared_ptr<eng::Image> missing;
  newAlpha(0, 100, 1, first, missing, third);
  std::vector<std::shared_ptr<eng::Image>> eleven;
  for (int i = 0; i < 11; ++i) eleven.push_back(image());
  const auto& e = eleven;
  newAlpha(0, 100, 1, e[0], e[1], e[2], e[3], none, e[5], e[6], e[7], e[8], e[9], e[10]);
  advance(100);
  EXPECT_EQ(first->alpha(), 1);
  EXPECT_EQ(third->alpha(), 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(e[static_cast<std::size_t>(i)]->alpha(), i == 4 ? 0 : 1) << i;
  EXPECT_EQ(e[10]->alpha(), 0);
}

TEST_F(GlobalFnTest, NewPosMovesEachObjectToItsOwnKeyframe) {
  auto a = image(0, 0), b = image(10, 10);
  setPos(a, 3, 100, 200);
  setPos(b, 3, 50, 60);
  const double t0 = now();
  EXPECT_EQ(newPos(250, 500, std::vector{a, b}, 3), 750);
  runTo(t0 + 250);
  EXPECT_EQ(a->x(), 0);
  runTo(t0 + 500);
  EXPECT_NEAR(a->x(), 50, 1e-9);
  EXPECT_NEAR(a->y(), 100, 1e-9);
  runTo(t0 + 750);
  EXPECT_EQ(a->x(), 100);
  EXPECT_EQ(a->y(), 200);
  EXPECT_EQ(b->x(), 50);
  EXPECT_EQ(b->y(), 60);
}

TEST_F(GlobalFnTest, NewPosMovesOnlyTheCoordinatesAKeyframeHas) {
  auto horizontal = image(5, 5), still = image(7, 7);
  setPos(horizontal, 2, 40, std::nullopt);
  EXPECT_EQ(newPos(0, 100, horizontal, 2, still, 2), 100);
  advance(100);
  EXPECT_EQ(horizontal->x(), 40);
  EXPECT_EQ(horizontal->y(), 5);
  EXPECT_EQ(still->x(), 7);
  EXPECT_EQ(still->y(), 7);
}

TEST_F(GlobalFnTest, NewPosIgnoresPairsAfterTheFifthAndSkipsAbsentItems) {
  std::vector<std::shared_ptr<eng::Image>> six;
  for (int i = 0; i < 6; ++i) {
    six.push_back(image());
    setPos(six.back(), 1, 30, 30);
  }
  const auto& s = six;
  newPos(0, 100, s[0], 1, none, 1, s[2], 1, s[3], 1, s[4], 1, s[5], 1);
  advance(100);
  EXPECT_EQ(s[0]->x(), 30);
  EXPECT_EQ(s[1]->x(), 0);
  EXPECT_EQ(s[4]->x(), 30);
  EXPECT_EQ(s[5]->x(), 0);
}

TEST_F(GlobalFnTest, AChainedStageStartsFromWhereThePreviousOneEnded) {
  auto o = image(0, 0);
  setPos(o, 2, 100, 0);
  setPos(o, 3, 100, 100);
  const double t0 = now();
  double running = 0;
  running = newPos(running, 500, o, 2);
  running = newPos(running, 500, o, 3);
  running = newAlpha(running, 500, 1, o);
  EXPECT_EQ(running, 1500);
  runTo(t0 + 750);
  EXPECT_NEAR(o->x(), 100, 1e-9);
  EXPECT_NEAR(o->y(), 50, 1e-9);
  EXPECT_EQ(o->alpha(), 0);
  runTo(t0 + 1500);
  EXPECT_EQ(o->y(), 100);
  EXPECT_EQ(o->alpha(), 1);
}

TEST_F(GlobalFnTest, ATimeOfZeroJumpsWhenTheDelayHasRun) {
  auto o = image();
  setPos(o, 2, 80, 90);
  const double t0 = now();
  newPos(300, 0, o, 2);
  runTo(t0 + 290);
  EXPECT_EQ(o->x(), 0);
  runTo(t0 + 300);
  EXPECT_EQ(o->x(), 80);
  EXPECT_EQ(o->y(), 90);
}

// A capture that remembers what it was asked to write.
class FakeCapture : public eng::ObjectCapture {
 public:
  bool capture(const eng::DisplayObject& obj, const std::string& path, double scale) override {
    paths.push_back(path);
    scales.push_back(scale);
    atBack = obj.parent() == &eng::Engine::current().stage() &&
             eng::Engine::current().stage().indexOf(&obj) == 0;
    width = obj.width();
    return result;
  }
  bool result = true;
  std::vector<std::string> paths;
  std::vector<double> scales;
  bool atBack = false;
  double width = 0;
};

class FakeImages : public eng::ImageInfo {
 public:
  bool pixelSize(const std::string& path, double& w, double& h) const override {
    if (!readable || path != "img2/Email/EmailIcon.png") return false;
    w = 256;
    h = 256;
    return true;
  }
  bool readable = true;
};

class SaveIconTest : public GlobalFnTest {
 protected:
  void SetUp() override {
    GlobalFnTest::SetUp();
    engine->services().capture = &capture;
    engine->services().images = &images;
    engine->services().documentsDir = "/tmp/mirelune-docs";
  }
  FakeCapture capture;
  FakeImages images;
};

TEST_F(SaveIconTest, WritesIconPngFromTheBackOfTheStageAndRemovesThePicture) {
  const int before = engine->stage().numChildren();
  EXPECT_TRUE(saveIcon());
  ASSERT_EQ(capture.paths.size(), 1u);
  EXPECT_EQ(std::filesystem::path(capture.paths[0]), std::filesystem::path("/tmp/mirelune-docs/Icon.png"));
  EXPECT_EQ(capture.scales[0], 1);
  EXPECT_TRUE(capture.atBack);
  EXPECT_EQ(capture.width, 256);
  EXPECT_EQ(engine->stage().numChildren(), before);
  EXPECT_TRUE(saveIcon());
  EXPECT_EQ(capture.paths[1], capture.paths[0]);
}

TEST_F(SaveIconTest, ReportsFalseWhenNothingWasWritten) {
  capture.result = false;
  EXPECT_FALSE(saveIcon());

  capture.result = true;
  images.readable = false;
  EXPECT_FALSE(saveIcon());
  EXPECT_EQ(capture.paths.size(), 1u);  // an unreadable picture is not captured at all

  images.readable = true;
  engine->services().capture = nullptr;
  EXPECT_FALSE(saveIcon());
}

}  // namespace
}  // namespace apptest
