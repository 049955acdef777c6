#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace eng;

using DisplayTest = EngineTest;

namespace {

std::vector<std::string> names(const Group& g) {
  std::vector<std::string> out;
  for (const auto& c : g.children()) out.push_back(c->name);
  return out;
}

std::shared_ptr<RectShape> named(const std::string& n) {
  auto r = RectShape::create(1, 1);
  r->name = n;
  return r;
}

void expectRect(const Rect& r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
  EXPECT_NEAR(r.w, w, 1e-9);
  EXPECT_NEAR(r.h, h, 1e-9);
}

}  // namespace

TEST_F(DisplayTest, InsertOrderIndexClampAndMoves) {
  auto g = Group::create();
  auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
  g->insert(a);
  g->insert(b);
  g->insert(0, c);
  EXPECT_EQ(names(*g), (std::vector<std::string>{"c", "a", "b"}));
  g->insert(99, d);  // clamped to the top
  g->insert(-5, b);  // moved within the group, clamped to the bottom
  EXPECT_EQ(names(*g), (std::vector<std::string>{"b", "c", "a", "d"}));
  a->toBack();
  c->toFront();
  EXPECT_EQ(names(*g), (std::vector<std::string>{"a", "b", "d", "c"}));

  auto other = Group::create();
  other->insert(a);  // an object with a parent is moved
  EXPECT_EQ(names(*g), (std::vector<std::string>{"b", "d", "c"}));
  EXPECT_EQ(a->parent(), other.get());
  EXPECT_EQ(other->indexOf(a.get()), 0);
  EXPECT_EQ(g->indexOf(a.get()), -1);

  g->insert(g);  // never a cycle
  other->insert(g);
  g->insert(other);
  EXPECT_EQ(g->parent(), other.get());
  EXPECT_EQ(other->parent(), nullptr);
}

TEST_F(DisplayTest, RemovingDestroysTheSubtree) {
  auto g = Group::create();
  engine.stage().insert(g);
  auto inner = Group::create();
  g->insert(inner);
  auto leaf = RectShape::create(10, 10);
  inner->insert(leaf);
  leaf->addTouchListener([](TouchEvent&) { return true; });
  leaf->addEventListener("ping", [](Event&) { return true; });
  ScopeRef leafScope = leaf->scope();
  engine.touch().setFocus(leaf, 3);

  engine.stage().remove(g);
  EXPECT_EQ(engine.stage().numChildren(), 0);
  for (DisplayObject* o : {static_cast<DisplayObject*>(g.get()), static_cast<DisplayObject*>(inner.get()),
                           static_cast<DisplayObject*>(leaf.get())}) {
    EXPECT_TRUE(o->isRemoved());
    EXPECT_FALSE(o->isOnStage());
  }
  EXPECT_FALSE(leafScope.alive());
  EXPECT_FALSE(leaf->hasTouchListeners());
  EXPECT_FALSE(leaf->dispatchEvent({"ping"}));
  EXPECT_EQ(engine.touch().focus(3), nullptr);
  // A removed object goes nowhere again.
  engine.stage().insert(leaf);
  EXPECT_EQ(engine.stage().numChildren(), 0);
}

TEST_F(DisplayTest, ChildHeldElsewhereOutlivesItsRemovedParentSafely) {
  auto leaf = RectShape::create(10, 10);
  {
    auto g = Group::create();
    engine.stage().insert(g);
    g->insert(leaf);
    g->removeSelf();
  }  // the group is freed here
  EXPECT_EQ(leaf->parent(), nullptr);
  leaf->removeSelf();
  leaf->toFront();
  EXPECT_DOUBLE_EQ(leaf->effectiveAlpha(), 1);
}

TEST_F(DisplayTest, RemoveOnAnotherGroupsChildDoesNothing) {
  auto g1 = Group::create(), g2 = Group::create();
  auto leaf = RectShape::create(1, 1);
  g1->insert(leaf);
  g2->remove(leaf);
  EXPECT_FALSE(leaf->isRemoved());
  EXPECT_EQ(leaf->parent(), g1.get());
}

TEST_F(DisplayTest, LocalTransformIsTranslateRotateScale) {
  auto g = Group::create();
  g->moveTo(100, 50);
  g->setRotation(90);
  g->setScale(2, 3);
  Point p = g->localTransform().apply({10, 1});
  // Scaled to (20, 3), turned clockwise to (-3, 20), then moved.
  EXPECT_NEAR(p.x, 97, 1e-9);
  EXPECT_NEAR(p.y, 70, 1e-9);
}

TEST_F(DisplayTest, NestedTransformsMapBothWays) {
  auto g = Group::create();
  engine.stage().insert(g);
  g->moveTo(200, 100);
  g->setScale(2, 2);
  auto r = RectShape::create(10, 10);
  g->insert(r);
  r->moveTo(5, 5);
  r->setRotation(45);
  Point c = r->localToContent().apply({0, 0});
  EXPECT_NEAR(c.x, 210, 1e-9);
  EXPECT_NEAR(c.y, 110, 1e-9);
  Point back = r->contentToLocal(r->localToContent().apply({3, -4}));
  EXPECT_NEAR(back.x, 3, 1e-9);
  EXPECT_NEAR(back.y, -4, 1e-9);
}

TEST_F(DisplayTest, LeavesHangOnTheirAnchorGroupsIgnoreIt) {
  auto r = rectOnStage(10, 20, 100, 50);
  expectRect(r->contentBounds(), -40, -5, 100, 50);  // centre anchor by default
  r->setAnchor(0, 0);
  expectRect(r->contentBounds(), 10, 20, 100, 50);
  r->setAnchor(1, 0.5);
  expectRect(r->contentBounds(), -90, -5, 100, 50);

  auto g = Group::create();
  engine.stage().insert(g);
  g->moveTo(100, 100);
  g->setAnchor(1, 1);
  auto child = RectShape::create(20, 10);
  child->setAnchor(0, 0);
  child->moveTo(5, 5);
  g->insert(child);
  expectRect(g->contentBounds(), 105, 105, 20, 10);
  EXPECT_DOUBLE_EQ(g->width(), 20);  // the children's bounds, whatever the group's anchor
  EXPECT_DOUBLE_EQ(g->height(), 10);
}

TEST_F(DisplayTest, RotatedAndScaledBounds) {
  auto r = rectOnStage(100, 100, 40, 20);
  r->setRotation(90);
  expectRect(r->contentBounds(), 90, 80, 20, 40);
  r->setRotation(0);
  r->setScale(2, 0.5);
  expectRect(r->contentBounds(), 60, 95, 80, 10);
}

TEST_F(DisplayTest, EffectiveAlphaMultipliesAndVisibilityAnds) {
  auto outer = Group::create(), inner = Group::create();
  engine.stage().insert(outer);
  outer->insert(inner);
  auto leaf = RectShape::create(1, 1);
  inner->insert(leaf);
  outer->setAlpha(0.5);
  inner->setAlpha(0.5);
  leaf->setAlpha(0.4);
  EXPECT_DOUBLE_EQ(leaf->effectiveAlpha(), 0.1);
  EXPECT_TRUE(leaf->effectiveVisible());
  outer->setVisible(false);
  EXPECT_FALSE(leaf->effectiveVisible());
  EXPECT_TRUE(leaf->isVisible());
  EXPECT_TRUE(leaf->isOnStage());
  EXPECT_FALSE(Group::create()->isOnStage());
}

struct HitCase {
  const char* what;
  double rotation, xScale, yScale;
  Point point;
  bool inside;
  friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.what; }
};

class RectHit : public EngineTest, public ::testing::WithParamInterface<HitCase> {};

// A 100 x 20 bar centred at (200, 150).
TEST_P(RectHit, UsesTheObjectsTransform) {
  auto c = GetParam();
  auto r = rectOnStage(200, 150, 100, 20);
  r->setRotation(c.rotation);
  r->setScale(c.xScale, c.yScale);
  EXPECT_EQ(r->hitTest(c.point), c.inside) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectHit,
    ::testing::Values(HitCase{"plain inside", 0, 1, 1, {245, 155}, true},
                      HitCase{"plain below", 0, 1, 1, {200, 165}, false},
                      HitCase{"turned: now tall", 90, 1, 1, {200, 195}, true},
                      HitCase{"turned: no longer wide", 90, 1, 1, {240, 150}, false},
                      HitCase{"turned 45: along the diagonal", 45, 1, 1, {230, 180}, true},
                      HitCase{"turned 45: box corner is outside", 45, 1, 1, {245, 145}, false},
                      HitCase{"stretched x2", 0, 2, 1, {295, 150}, true},
                      HitCase{"squashed y/4", 0, 1, 0.25, {200, 154}, false},
                      HitCase{"mirrored", 0, -1, 1, {155, 150}, true},
                      HitCase{"collapsed", 0, 0, 1, {200, 150}, false}));

TEST_F(DisplayTest, CircleHitsByRadius) {
  auto c = Circle::create(10);
  engine.stage().insert(c);
  EXPECT_TRUE(c->hitTest({7, 7}));
  EXPECT_FALSE(c->hitTest({8, 8}));  // inside the box, outside the circle
  c->setXScale(2);
  EXPECT_TRUE(c->hitTest({19, 0}));
  EXPECT_FALSE(c->hitTest({0, 11}));
  c->setXScale(1);
  c->setAnchor(0, 0);  // centre now at (10, 10)
  EXPECT_TRUE(c->hitTest({17, 17}));
  EXPECT_FALSE(c->hitTest({1, 1}));
}

TEST_F(DisplayTest, GroupsNeverContainAPoint) {
  auto g = Group::create();
  engine.stage().insert(g);
  g->insert(RectShape::create(100, 100));
  EXPECT_FALSE(g->hitTest({0, 0}));
}

TEST_F(DisplayTest, LineBoundsComeFromItsPoints) {
  auto l = Line::create({{0, 0}, {30, -10}});
  l->append({10, 20});
  l->moveTo(100, 100);
  engine.stage().insert(l);
  EXPECT_DOUBLE_EQ(l->width(), 30);
  EXPECT_DOUBLE_EQ(l->height(), 30);
  expectRect(l->contentBounds(), 100, 90, 30, 30);
}

TEST_F(DisplayTest, KindNamesAndShownPaths) {
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->path = "img2/sheet.png";
  sheet->frames["f"] = {1, 2, 3, 4};
  auto sprite = SpriteFrame::create(sheet, "f", 10, 10);
  auto two = TwoFrameImage::create("img2/a.png", "img2/b.png", 27, 27);
  auto button = PushButton::create({.normal = "img2/n.png", .pressed = "img2/p.png", .width = 10, .height = 10});
  std::vector<std::pair<ObjectPtr, std::pair<std::string, std::string>>> cases = {
      {Group::create(), {"group", ""}},
      {Image::create("img2/x.png", 5, 5), {"image", "img2/x.png"}},
      {Text::create({.text = "t"}), {"text", ""}},
      {RectShape::create(1, 1), {"rect", ""}},
      {Circle::create(1), {"circle", ""}},
      {Line::create({}), {"line", ""}},
      {sprite, {"sprite", "img2/sheet.png"}},
      {button, {"button", "img2/n.png"}},
      {two, {"twoframe", "img2/a.png"}},
  };
  for (auto& [obj, want] : cases) {
    EXPECT_EQ(kindName(obj->kind()), want.first);
    EXPECT_EQ(shownPath(*obj), want.second) << want.first;
  }
  two->setFrame(2);
  EXPECT_EQ(shownPath(*two), "img2/b.png");
  two->setFrame(7);
  EXPECT_EQ(two->frame(), 1);
  EXPECT_EQ(sprite->frameRect(), (Rect{1, 2, 3, 4}));
  sprite->setFrame("missing");
  EXPECT_EQ(sprite->frameRect(), Rect{});
}

namespace {

class FakeImages : public ImageInfo {
 public:
  bool pixelSize(const std::string& path, double& w, double& h) const override {
    if (path != "img2/Email/EmailIcon.png") return false;
    w = 120, h = 80;
    return true;
  }
};

}  // namespace

TEST_F(DisplayTest, OwnSizeImagesReadTheImageService) {
  EXPECT_DOUBLE_EQ(Image::createOwnSize("img2/Email/EmailIcon.png")->width(), 0);  // no service
  FakeImages images;
  engine.services().images = &images;
  auto known = Image::createOwnSize("img2/Email/EmailIcon.png");
  EXPECT_DOUBLE_EQ(known->width(), 120);
  EXPECT_DOUBLE_EQ(known->height(), 80);
  EXPECT_EQ(known->path(), "img2/Email/EmailIcon.png");
  auto unreadable = Image::createOwnSize("img2/none.png");
  EXPECT_DOUBLE_EQ(unreadable->width(), 0);
  EXPECT_DOUBLE_EQ(unreadable->height(), 0);
}

TEST_F(DisplayTest, ExtensionsAreOnePerType) {
  struct Keys {
    std::map<int, double> xt;
  };
  auto r = RectShape::create(1, 1);
  EXPECT_EQ(r->findExt<Keys>(), nullptr);
  r->ext<Keys>().xt[2] = 100;
  r->ext<Keys>().xt[2] = 120;
  ASSERT_NE(r->findExt<Keys>(), nullptr);
  EXPECT_EQ(r->findExt<Keys>()->xt.at(2), 120);
}
