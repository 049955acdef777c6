#include "answers.h"

namespace driver {

namespace {

Json describe(eng::Engine& engine, const eng::DisplayObject& o) {
  auto& screens = engine.screens();
  eng::Point anchor = o.localToContent().apply({0, 0});
  Json text = nullptr;
  if (o.kind() == eng::Kind::Text) text = static_cast<const eng::Text&>(o).text();
  return Json{{"kind", eng::kindName(o.kind())},
              {"name", o.name},
              {"path", stringOrNull(eng::shownPath(o))},
              {"text", std::move(text)},
              {"x", number(anchor.x)},
              {"y", number(anchor.y)},
              {"alpha", number(o.effectiveAlpha())},
              {"visible", o.effectiveVisible()},
              {"xScale", number(o.xScale())},
              {"yScale", number(o.yScale())},
              {"rotation", number(o.rotation())},
              {"width", number(o.width())},
              {"height", number(o.height())},
              {"screen", stringOrNull(screens.screenOf(&o))}};
}

// Depth first in drawing order: a group, then its children bottom to top.
void walk(eng::Engine& engine, const eng::Group& group, Json& out) {
  for (const auto& child : group.children()) {
    out.push_back(describe(engine, *child));
    if (child->kind() == eng::Kind::Group) walk(engine, static_cast<const eng::Group&>(*child), out);
  }
}

}  // namespace

void addTree(eng::Engine& engine, Json& out) {
  Json objects = Json::array();
  walk(engine, engine.stage(), objects);
  out["objects"] = std::move(objects);
}

}  // namespace driver
