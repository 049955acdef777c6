#include "classes/steps/lesson/SceneObjects.h"

#include <algorithm>
#include <optional>

#include "AppSwitches.h"
#include "classes/interface/GlobalFn.h"
#include "classes/steps/lesson/LessonDef.h"

namespace mirelune::lesson {

namespace {

std::shared_ptr<eng::Text> makePageNumber(const ObjectDef& d, double size) {
  auto t = newTextInit("", kSystemBold, size);
  setPos(t, 1, kPageNumberPlace.x, kPageNumberPlace.y);
  t->name = d.name;
  t->setAlpha(G_showPageNum ? 1 : 0);
  return t;
}

eng::ObjectPtr make(const ObjectDef& d, double pageNumberSize) {
  using Kind = ObjectDef::Kind;
  eng::ObjectPtr o;
  switch (d.kind) {
    case Kind::Image:
      o = imageRectInit(d.path, d.width, d.height);
      break;
    case Kind::Text: {
      std::optional<double> wrap;
      if (d.wrapWidth > 0) wrap = d.wrapWidth;
      auto t = newTextInit(d.text, d.font, d.fontSize, wrap);
      if (d.color) t->setColor(*d.color);
      o = t;
      break;
    }
    case Kind::Circle: {
      auto c = newCircleInit(d.radius);
      if (d.fill) c->fill = *d.fill;
      if (d.stroke) c->stroke = *d.stroke;
      c->strokeWidth = d.strokeWidth;
      o = c;
      break;
    }
    case Kind::Group:
      o = eng::Group::create();
      o->ext<Keyframes>();
      break;
    case Kind::PageNumber:
      return makePageNumber(d, pageNumberSize);
  }
  o->name = d.name;
  o->setAlpha(d.alpha);
  o->setScale(d.xScale, d.yScale);
  o->setRotation(d.rotation);
  o->setAnchor(d.anchorX, d.anchorY);
  for (const auto& [key, p] : d.keyframes) setPos(o, key, p.x, p.y);
  return o;
}

}  // namespace

MadeScene makeScene(const SceneDef& scene, double pageNumberSize) {
  MadeScene made;
  int maxId = -1;
  for (const ObjectDef& d : scene.objects) maxId = std::max(maxId, d.id);
  made.byId.assign(static_cast<std::size_t>(maxId + 1), nullptr);

  for (const ObjectDef& d : scene.objects) {
    eng::ObjectPtr o = make(d, pageNumberSize);
    if (d.kind == ObjectDef::Kind::PageNumber) {
      made.pageNumber = std::static_pointer_cast<eng::Text>(o);
    }
    made.byId[static_cast<std::size_t>(d.id)] = o;
    made.inOrder.emplace_back(&d, o);
  }
  return made;
}

void insertInTableOrder(const MadeScene& made, eng::Group& group) {
  for (const auto& [d, o] : made.inOrder) {
    eng::Group* parent = &group;
    if (d->parent != kLessonGroup) {
      parent = static_cast<eng::Group*>(made.byId[static_cast<std::size_t>(d->parent)].get());
    }
    parent->insert(o);
  }
}

}  // namespace mirelune::lesson
