#pragma once
#include <cassert>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "classes/steps/lesson/StepTable.h"
#include "engine/display.h"

// A lesson's scene as data: its objects in drawing order, with their pictures, sizes and
// keyframes. The lesson player builds the objects from it.
namespace mirelune::lesson {

// A point that adds like the scene tables do ("keyframe 2 of the acetyl piece + (0, -35)").
struct Pt {
  double x = 0;
  double y = 0;
  friend Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
  friend Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
};

struct ObjectDef {
  enum class Kind { Image, Text, Circle, Group, PageNumber };
  int id = 0;
  Kind kind = Kind::Image;
  std::string name;  // the name the driver and the tests find it by
  // Image.
  std::string path;
  double width = 0, height = 0;
  // Text.
  std::string text, font;
  double fontSize = 0, wrapWidth = 0;
  std::optional<eng::Color> color;
  // Circle.
  double radius = 0;
  std::optional<eng::Color> fill, stroke;
  double strokeWidth = 0;
  // Placement: keyframes, or one fixed place for objects that never move.
  std::map<int, Pt> keyframes;
  std::optional<Pt> fixedAt;
  double alpha = 0, xScale = 1, yScale = 1, rotation = 0;
  double anchorX = 0.5, anchorY = 0.5;
  int parent = kLessonGroup;  // or the id of a sub-group declared before
};

struct SceneDef {
  std::vector<ObjectDef> objects;  // drawing order, bottom first
};

template <class E>
class Scene;

// One object's row; each call adds to it.
template <class E>
class ObjectRow {
 public:
  ObjectRow(SceneDef& scene, std::size_t index) : scene_(scene), index_(index) {}
  ObjectRow& kf(int key, double x, double y) { return kf(key, Pt{x, y}); }
  ObjectRow& kf(int key, Pt p) {
    def().keyframes[key] = p;
    return *this;
  }
  ObjectRow& fixedAt(double x, double y) {
    def().fixedAt = Pt{x, y};
    return *this;
  }
  ObjectRow& alpha(double a) {
    def().alpha = a;
    return *this;
  }
  ObjectRow& scale(double s) { return scaleXY(s, s); }
  ObjectRow& scaleXY(double sx, double sy) {
    def().xScale = sx, def().yScale = sy;
    return *this;
  }
  ObjectRow& rotation(double degrees) {
    def().rotation = degrees;
    return *this;
  }
  ObjectRow& anchor(double ax, double ay) {
    def().anchorX = ax, def().anchorY = ay;
    return *this;
  }
  ObjectRow& color(eng::Color c) {
    def().color = c;
    return *this;
  }
  ObjectRow& fill(eng::Color c) {
    def().fill = c;
    return *this;
  }
  ObjectRow& stroke(eng::Color c, double width) {
    def().stroke = c, def().strokeWidth = width;
    return *this;
  }
  // Inside a sub-group of the lesson group, declared before.
  ObjectRow& inGroup(E group) {
    def().parent = static_cast<int>(group);
    return *this;
  }

 private:
  ObjectDef& def() { return scene_.objects[index_]; }
  SceneDef& scene_;
  std::size_t index_;
};

template <class E>
class Scene {
 public:
  ObjectRow<E> image(E id, std::string name, std::string path, double w, double h) {
    ObjectDef d = base(id, ObjectDef::Kind::Image, std::move(name));
    d.path = std::move(path);
    d.width = w, d.height = h;
    return add(std::move(d));
  }
  ObjectRow<E> text(E id, std::string name, std::string text, std::string font, double size,
                    double wrapWidth = 0) {
    ObjectDef d = base(id, ObjectDef::Kind::Text, std::move(name));
    d.text = std::move(text);
    d.font = std::move(font);
    d.fontSize = size, d.wrapWidth = wrapWidth;
    return add(std::move(d));
  }
  ObjectRow<E> circle(E id, std::string name, double radius) {
    ObjectDef d = base(id, ObjectDef::Kind::Circle, std::move(name));
    d.radius = radius;
    return add(std::move(d));
  }
  // Shown from the start: its members' own alphas decide what is seen.
  ObjectRow<E> group(E id, std::string name) {
    ObjectDef d = base(id, ObjectDef::Kind::Group, std::move(name));
    d.alpha = 1;
    return add(std::move(d));
  }
  // The step number in the top right corner, at this place in the drawing order.
  ObjectRow<E> pageNumber(E id) {
    return add(base(id, ObjectDef::Kind::PageNumber, "pageNumber"));
  }

  // A keyframe of an object written above, for rows that copy or offset it.
  Pt kf(E id, int key) const {
    for (const ObjectDef& d : scene_.objects) {
      if (d.id != static_cast<int>(id)) continue;
      auto it = d.keyframes.find(key);
      assert(it != d.keyframes.end() && "keyframe read before it was written");
      return it == d.keyframes.end() ? Pt{} : it->second;
    }
    assert(false && "object read before it was written");
    return {};
  }

  const SceneDef& def() const { return scene_; }
  SceneDef take() { return std::move(scene_); }

 private:
  static ObjectDef base(E id, ObjectDef::Kind kind, std::string name) {
    ObjectDef d;
    d.id = static_cast<int>(id);
    d.kind = kind;
    d.name = std::move(name);
    return d;
  }
  ObjectRow<E> add(ObjectDef d) {
    scene_.objects.push_back(std::move(d));
    return ObjectRow<E>(scene_, scene_.objects.size() - 1);
  }
  SceneDef scene_;
};

}  // namespace mirelune::lesson
