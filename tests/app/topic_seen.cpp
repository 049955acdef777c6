#include "topic_seen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace topictest {

namespace {

void collect(const eng::Group& group, const std::string& prefix, double alpha, std::vector<Seen>& out) {
  for (const auto& child : group.children()) {
    Seen s;
    s.name = prefix + child->name;
    s.alpha = alpha * child->alpha();
    if (s.alpha > 0) {
      s.x = child->x(), s.y = child->y();
      s.xScale = child->xScale(), s.yScale = child->yScale(), s.rotation = child->rotation();
      if (child->kind() == eng::Kind::Text) s.text = static_cast<const eng::Text&>(*child).text();
    }
    out.push_back(s);
    if (child->kind() == eng::Kind::Group)
      collect(static_cast<const eng::Group&>(*child), s.name + "/", s.alpha, out);
  }
}

void find(const eng::Group& group, const std::string& name, std::vector<eng::ObjectPtr>& out) {
  for (const auto& child : group.children()) {
    if (child->name == name) out.push_back(child);
    if (child->kind() == eng::Kind::Group) find(static_cast<const eng::Group&>(*child), name, out);
  }
}

bool near(double a, double b) { return std::abs(a - b) <= 1e-6; }

}  // namespace

void collectSeen(const eng::Group& group, std::vector<Seen>& out) { collect(group, "", group.alpha(), out); }

std::vector<std::string> differences(const std::vector<Seen>& was, const std::vector<Seen>& is,
                                     const std::vector<std::string>& skip) {
  std::vector<std::string> out;
  if (was.size() != is.size()) {
    out.push_back(std::to_string(was.size()) + " objects became " + std::to_string(is.size()));
    return out;
  }
  for (std::size_t i = 0; i < was.size(); ++i) {
    const Seen& a = was[i];
    const Seen& b = is[i];
    if (std::find(skip.begin(), skip.end(), a.name) != skip.end()) continue;
    std::ostringstream d;
    if (a.name != b.name) d << " is now " << b.name;
    if (!near(a.alpha, b.alpha)) d << " alpha " << a.alpha << " became " << b.alpha;
    if (a.alpha > 0 || b.alpha > 0) {
      if (!near(a.x, b.x) || !near(a.y, b.y))
        d << " at (" << a.x << ", " << a.y << ") became (" << b.x << ", " << b.y << ")";
      if (!near(a.xScale, b.xScale) || !near(a.yScale, b.yScale))
        d << " scale (" << a.xScale << ", " << a.yScale << ") became (" << b.xScale << ", " << b.yScale << ")";
      if (!near(a.rotation, b.rotation)) d << " rotation " << a.rotation << " became " << b.rotation;
      if (a.text != b.text) d << " text '" << a.text << "' became '" << b.text << "'";
    }
    if (!d.str().empty()) out.push_back(a.name + d.str());
  }
  return out;
}

eng::ObjectPtr findNamed(const eng::Group& group, const std::string& name) {
  std::vector<eng::ObjectPtr> found;
  find(group, name, found);
  if (found.size() == 1) return found.front();
  ADD_FAILURE() << (found.empty() ? "no object named " : "more than one object named ") << name;
  return nullptr;
}

}  // namespace topictest
