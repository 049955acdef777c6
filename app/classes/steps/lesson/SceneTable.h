#pragma once
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "classes/steps/lesson/StepTable.h"
#include "engine/display.h"

// A lesson's or an exercise's scene as data: its objects in drawing order, with their
// pictures, sizes and keyframes. The players build the objects from it.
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

// A slip in a scene table, found when the scene is taken.
struct SceneTableError : std::logic_error {
  using std::logic_error::logic_error;
};

template <class E>
class Scene;

// One object's row; each call adds to it.
template <class E>
class ObjectRow {
 public:
  ObjectRow(Scene<E>& scene, std::size_t index) : scene_(scene), index_(index) {}
  // A keyframe of its own; it wins over any `follows` rule for the same key.
  ObjectRow& kf(int key, double x, double y) { return kf(key, Pt{x, y}); }
  ObjectRow& kf(int key, Pt p) {
    def().keyframes[key] = p;
    return *this;
  }
  // A part of a molecule: for k from firstKey to lastKey, keyframe k is the base's
  // keyframe k + shift moved by `offset`. A part that joins later numbers its keyframes
  // behind the base's (shift 1: the part goes to its keyframe 4 when the base goes to its 5).
  // Worked out when the scene is taken, so the base's keyframes may be written anywhere in
  // the table, and the base may be a part itself. Where two rules give the same key the
  // later wins: a table states the offset once, then the keys where it widens.
  ObjectRow& follows(E base, Pt offset, int firstKey, int lastKey, int shift = 0) {
    scene_.addFollow(index_, static_cast<int>(base), offset, firstKey, lastKey, shift);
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
  // Inside a sub-group of the module's group, declared before.
  ObjectRow& inGroup(E group) {
    def().parent = static_cast<int>(group);
    return *this;
  }

 private:
  ObjectDef& def() { return scene_.scene_.objects[index_]; }
  Scene<E>& scene_;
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

  // A keyframe of an object, for rows that copy or offset it; a part's is worked out from
  // its base's.
  Pt kf(E id, int key) const {
    const std::size_t index = indexOf(static_cast<int>(id), "the scene table");
    std::set<std::pair<std::size_t, int>> visiting;
    const std::optional<Pt> p = resolve(index, key, visiting);
    if (!p) {
      throw SceneTableError("keyframe " + std::to_string(key) + " of \"" +
                            scene_.objects[index].name + "\" is read, but it has none");
    }
    return *p;
  }

  // The scene, every part's keyframes worked out.
  SceneDef take() {
    SceneDef out = scene_;
    for (const Follow& f : follows_) {
      for (int k = f.first; k <= f.last; ++k) {
        std::set<std::pair<std::size_t, int>> visiting;
        out.objects[f.part].keyframes[k] = *resolve(f.part, k, visiting);
      }
    }
    scene_ = {};
    follows_.clear();
    return out;
  }

 private:
  friend class ObjectRow<E>;

  struct Follow {
    std::size_t part;
    int base;  // its id: the base may be written later in the table
    Pt offset;
    int first, last, shift;
  };

  static ObjectDef base(E id, ObjectDef::Kind kind, std::string name) {
    ObjectDef d;
    d.id = static_cast<int>(id);
    d.kind = kind;
    d.name = std::move(name);
    return d;
  }
  ObjectRow<E> add(ObjectDef d) {
    scene_.objects.push_back(std::move(d));
    return ObjectRow<E>(*this, scene_.objects.size() - 1);
  }

  void addFollow(std::size_t part, int base, Pt offset, int first, int last, int shift) {
    if (first > last) {
      throw SceneTableError("\"" + scene_.objects[part].name + "\" follows its base from keyframe " +
                            std::to_string(first) + " to " + std::to_string(last) +
                            ": no keyframe at all");
    }
    follows_.push_back({part, base, offset, first, last, shift});
  }

  // The row of an object; `reader` says who looks for it, in the error.
  std::size_t indexOf(int id, const std::string& reader) const {
    for (std::size_t i = 0; i < scene_.objects.size(); ++i) {
      if (scene_.objects[i].id == id) return i;
    }
    throw SceneTableError(reader + " reads object " + std::to_string(id) +
                          ", which is not in the scene");
  }

  // Keyframe `key` of the object at `index`: its own, else the one the last rule covering
  // the key gives. `visiting` holds the keys being worked out, to catch a circle.
  std::optional<Pt> resolve(std::size_t index, int key,
                            std::set<std::pair<std::size_t, int>>& visiting) const {
    const ObjectDef& d = scene_.objects[index];
    if (auto it = d.keyframes.find(key); it != d.keyframes.end()) return it->second;
    const Follow* rule = nullptr;
    for (const Follow& f : follows_) {
      if (f.part == index && f.first <= key && key <= f.last) rule = &f;
    }
    if (!rule) return std::nullopt;
    const int baseKey = key + rule->shift;
    const std::size_t baseIndex = indexOf(rule->base, "\"" + d.name + "\"");
    const ObjectDef& b = scene_.objects[baseIndex];
    const std::string what = "keyframe " + std::to_string(key) + " of \"" + d.name +
                             "\" follows keyframe " + std::to_string(baseKey) + " of \"" +
                             b.name + "\"";
    if (!visiting.insert({index, key}).second) {
      throw SceneTableError(what + ", which follows it back");
    }
    const std::optional<Pt> from = resolve(baseIndex, baseKey, visiting);
    if (!from) throw SceneTableError(what + ", which does not exist");
    visiting.erase({index, key});
    return *from + rule->offset;
  }

  SceneDef scene_;
  std::vector<Follow> follows_;
};

}  // namespace mirelune::lesson
