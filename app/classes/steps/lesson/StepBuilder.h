#pragma once
#include <cassert>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classes/steps/lesson/StepTable.h"

// Writing a lesson's step tables so that each row reads like the lesson's script:
//
//   steps.forward(5)
//       .at(1).out({Backdrop, Cell})
//       .at(2).to(kPyruvates, 1)
//       .at(3).in({EnzymeComplex, Fad})
//       .unlock(4);
//
// A row picks a time window, then says what happens in it; the verbs of one window run
// together. Times are units of the step time from the step's start. Objects are the
// values of the lesson's enum E, lists of them (List<E>), or braced mixes of both.
namespace mirelune::lesson {

template <class E>
class List {
 public:
  List() = default;
  List(std::initializer_list<E> items) {
    for (E e : items) ids_.push_back(static_cast<int>(e));
  }
  // first, first + 1, ..., last: for numbered objects (protons 5 to 8).
  static List range(E first, E last) {
    List l;
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) l.ids_.push_back(i);
    return l;
  }
  const std::vector<int>& ids() const { return ids_; }
  E operator[](std::size_t i) const { return static_cast<E>(ids_[i]); }
  std::size_t size() const { return ids_.size(); }

 private:
  std::vector<int> ids_;
};

// One object or one list.
template <class E>
struct Ref {
  Ref(E e) : ids{static_cast<int>(e)} {}
  Ref(const List<E>& l) : ids(l.ids()) {}
  std::vector<int> ids;
};

// What a verb acts on: one object, one list, or a braced mix {Cell, kPyruvates}.
template <class E>
struct Refs {
  Refs() = default;
  Refs(E e) : ids{static_cast<int>(e)} {}
  Refs(const List<E>& l) : ids(l.ids()) {}
  Refs(std::initializer_list<Ref<E>> refs) {
    for (const Ref<E>& r : refs) ids.insert(ids.end(), r.ids.begin(), r.ids.end());
  }
  std::vector<int> ids;
};

// Stand-ins for an "as step N" row: each pair replaces the first object by the second.
template <class E>
using Swaps = std::initializer_list<std::pair<E, E>>;

template <class E>
class Row {
 public:
  Row(StepRow& row, const std::map<int, StepRow>& sameTable) : row_(row), table_(sameTable) {}

  // Time windows. A row starts in the `atStart` window.
  Row& atStart() { return window(0, 0, true); }
  Row& at(double a) { return window(a, a + 1, false); }  // a one-unit stage at a
  Row& span(double a, double b) { return window(a, b, false); }
  Row& instantAt(double a) { return window(a, a, false); }  // a change of no duration at a

  // Fades.
  Row& in(Refs<E> r) { return alpha(1, std::move(r)); }
  Row& out(Refs<E> r) { return alpha(0, std::move(r)); }
  Row& alpha(double value, Refs<E> r) {
    Action a = base(Verb::Alpha, r);
    a.alpha = value;
    return add(std::move(a));
  }

  // "X -> k": each object to its own keyframe k.
  Row& to(Refs<E> r, int key) {
    Action a = base(Verb::Keyframe, r);
    a.key = key;
    return add(std::move(a));
  }
  // Moves to explicit points, or to coordinates of a keyframe.
  Row& moveTo(Refs<E> r, double x, double y) { return tween(r, Coord{x}, Coord{y}); }
  Row& moveX(Refs<E> r, double x) { return tween(r, Coord{x}, std::nullopt); }
  Row& moveY(Refs<E> r, double y) { return tween(r, std::nullopt, Coord{y}); }
  Row& moveXToKeyframe(Refs<E> r, int key) {
    return tween(r, Coord{0, key, Coord::kSelf}, std::nullopt);
  }
  Row& moveToKeyframeOf(Refs<E> r, E other, int key) {
    const int o = static_cast<int>(other);
    return tween(r, Coord{0, key, o}, Coord{0, key, o});
  }

  // Scale and rotation.
  Row& scale(Refs<E> r, double s) { return scaleXY(std::move(r), s, s); }
  Row& scaleXY(Refs<E> r, double sx, double sy) {
    Action a = base(Verb::Tween, r);
    a.xScale = sx;
    a.yScale = sy;
    return add(std::move(a));
  }
  Row& rotate(Refs<E> r, double degrees) {
    Action a = base(Verb::Tween, r);
    a.rotation = degrees;
    return add(std::move(a));
  }

  // A pose of the whole lesson group: scale, x and y in one tween; absent ones stay.
  Row& pose(std::optional<double> s, std::optional<double> x, std::optional<double> y) {
    Action a = base(Verb::Tween, Refs<E>{});
    a.objects = {kLessonGroup};
    if (s) a.xScale = a.yScale = *s;
    if (x) a.x = Coord{*x};
    if (y) a.y = Coord{*y};
    return add(std::move(a));
  }

  // A text's new string, at the window's start.
  Row& text(E object, std::string s) {
    Action a = base(Verb::Text, Refs<E>(object));
    a.text = std::move(s);
    return add(std::move(a));
  }
  // A step event, at the window's start: at the step's start, or from a timer.
  Row& send(const char* event) {
    Action a = base(Verb::Event, Refs<E>{});
    a.text = event;
    return add(std::move(a));
  }
  // The caption panel and the caption text move together: the event goes to the host and
  // the lesson moves its own caption over one unit.
  Row& captionUp() { return add(base(Verb::CaptionUp, Refs<E>{})); }
  Row& captionDown() { return add(base(Verb::CaptionDown, Refs<E>{})); }
  // To the bottom of the drawing order.
  Row& toBack(Refs<E> r) { return add(base(Verb::ToBack, r)); }

  // One turn of a flip-book rotor from the window's start, r units per frame: each frame
  // fades in over r / 3, stays, and fades out over r while the next one fades in.
  Row& spinRotor(const List<E>& frames, double r) {
    const double d = from_;
    const std::size_t n = frames.size();
    for (std::size_t i = 0; i < n; ++i) {
      const double start = d + static_cast<double>(i) * r;
      span(start, start + r / 3).in(frames[i]);
      span(start + r, start + 2 * r).out(frames[i]);
    }
    return window(d, d + 1, false);
  }

  // A flash from the window's start: each glow fades in while its object fades out; after
  // a held unit each glow fades out while its object fades in again.
  Row& flash(const List<E>& glows, const List<E>& objects) {
    const double d = from_;
    at(d).in(glows).out(objects);
    at(d + 2).out(glows).in(objects);
    return window(d, d + 1, false);
  }

  // "As step n": that row's stages (of the same table), with stand-ins and `later` units
  // later throughout. The unlock is still given by this row.
  Row& asStep(int n, Swaps<E> swaps = {}, double later = 0) {
    auto it = table_.find(n);
    assert(it != table_.end() && "a row can only repeat a row written before it");
    if (it == table_.end()) return *this;
    for (Action a : it->second.actions) {
      for (int& id : a.objects) {
        for (const auto& [was, is] : swaps) {
          if (id == static_cast<int>(was)) {
            id = static_cast<int>(is);
            break;
          }
        }
      }
      if (!a.atStart) {
        a.from += later;
        a.to += later;
      }
      row_.actions.push_back(std::move(a));
    }
    return *this;
  }

  Row& unlock(double units) {
    row_.unlock = units;
    return *this;
  }

 private:
  Row& window(double a, double b, bool atStart) {
    from_ = a, to_ = b, atStart_ = atStart;
    return *this;
  }
  Action base(Verb v, const Refs<E>& r) const {
    Action a;
    a.verb = v;
    a.atStart = atStart_;
    a.from = from_;
    a.to = to_;
    a.objects = r.ids;
    return a;
  }
  Row& tween(const Refs<E>& r, std::optional<Coord> x, std::optional<Coord> y) {
    Action a = base(Verb::Tween, r);
    a.x = x;
    a.y = y;
    return add(std::move(a));
  }
  Row& add(Action a) {
    row_.actions.push_back(std::move(a));
    return *this;
  }

  StepRow& row_;
  const std::map<int, StepRow>& table_;
  double from_ = 0, to_ = 0;
  bool atStart_ = true;
};

// A lesson's two step tables.
template <class E>
class Steps {
 public:
  Row<E> forward(int step) { return Row<E>(table_.forward[step], table_.forward); }
  Row<E> back(int step) { return Row<E>(table_.backward[step], table_.backward); }
  const StepTable& table() const { return table_; }
  StepTable take() { return std::move(table_); }

 private:
  StepTable table_;
};

}  // namespace mirelune::lesson
