#pragma once
#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classes/steps/StepTableError.h"
#include "classes/steps/stages/Stage.h"

// The words a lesson's and an exercise's step rows share, so that a row reads like the
// script it comes from:
//
//   .at(1).out({Backdrop, Cell})
//   .at(2).to(kPyruvates, 1)
//   .span(4, 7).scale(Cell, 5).moveX(Cell, cx - 350)
//
// A row picks a time window, then says what happens in it; the verbs of one window run
// together. Times are units of the step time from the step's start. Objects are the values
// of the module's enum E, lists of them (List<E>), or braced mixes of both.
namespace mirelune::stages {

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

// Each id replaced by its stand-in, if it has one.
template <class E>
void swapIds(std::vector<int>& ids, Swaps<E> swaps) {
  for (int& id : ids) {
    for (const auto& [was, is] : swaps) {
      if (id == static_cast<int>(was)) {
        id = static_cast<int>(is);
        break;
      }
    }
  }
}

// A stage of a repeated row, `later` units later; stages at the step's start stay there.
inline void delayStage(Stage& s, double later) {
  if (s.atStart) return;
  s.from += later;
  s.to += later;
}

// The row a row repeats ("as step n", "as the way back onto step n"): it must be written
// before the row that repeats it. `who` and `what` name the two rows in the error.
template <class RowT>
const RowT& rowToRepeat(const std::map<int, RowT>& rows, int n, const std::string& who,
                        const char* what) {
  auto it = rows.find(n);
  if (it == rows.end()) {
    throw StepTableError(who + " repeats " + what + std::to_string(n) +
                         ", which is not written before it");
  }
  return it->second;
}

// The verbs. R is the row (a lesson's or an exercise's), which keeps each stage the verbs
// make through its `addStage`.
template <class R, class E>
class Verbs {
 public:
  // Time windows. A row starts in the `atStart` window.
  R& atStart() { return window(0, 0, true); }
  R& at(double a) { return window(a, a + 1, false); }  // a one-unit stage at a
  R& span(double a, double b) { return window(a, b, false); }
  R& instantAt(double a) { return window(a, a, false); }  // a change of no duration at a

  // Fades.
  R& in(Refs<E> r) { return alpha(1, std::move(r)); }
  R& out(Refs<E> r) { return alpha(0, std::move(r)); }
  R& alpha(double value, Refs<E> r) {
    Stage s = base(Verb::Alpha, r);
    s.alpha = value;
    return add(std::move(s));
  }

  // "X -> k": each object to its own keyframe k.
  R& to(Refs<E> r, int key) {
    Stage s = base(Verb::Keyframe, r);
    s.key = key;
    return add(std::move(s));
  }
  // "-> k, turning to d degrees in the same tween".
  R& toTurning(Refs<E> r, int key, double degrees) {
    Stage s = toKey(r, key);
    s.rotation = degrees;
    return add(std::move(s));
  }
  // "-> k, growing or shrinking to s".
  R& toScaling(Refs<E> r, int key, double scale) {
    Stage s = toKey(r, key);
    s.xScale = s.yScale = scale;
    return add(std::move(s));
  }
  // Moves to explicit points, or to coordinates of a keyframe.
  R& moveTo(Refs<E> r, double x, double y) { return move(r, Coord{x}, Coord{y}); }
  R& moveX(Refs<E> r, double x) { return move(r, Coord{x}, std::nullopt); }
  R& moveY(Refs<E> r, double y) { return move(r, std::nullopt, Coord{y}); }
  // The x of each object's own keyframe `key`; y stays.
  R& moveXToKeyframe(Refs<E> r, int key) {
    return move(r, Coord{0, key, Coord::kSelf}, std::nullopt);
  }
  // To keyframe `key` of `other`.
  R& moveToKeyframeOf(Refs<E> r, E other, int key) {
    const int o = static_cast<int>(other);
    return move(r, Coord{0, key, o}, Coord{0, key, o});
  }

  // Scale and rotation.
  R& scale(Refs<E> r, double s) { return scaleXY(std::move(r), s, s); }
  R& scaleXY(Refs<E> r, double sx, double sy) {
    Stage s = base(Verb::Tween, r);
    s.xScale = sx;
    s.yScale = sy;
    return add(std::move(s));
  }
  R& rotate(Refs<E> r, double degrees) {
    Stage s = base(Verb::Tween, r);
    s.rotation = degrees;
    return add(std::move(s));
  }

  // A pose of the module's whole group: scale, x and y in one tween; absent ones stay.
  R& pose(std::optional<double> scale, std::optional<double> x, std::optional<double> y) {
    Stage s = base(Verb::Tween, Refs<E>{});
    s.objects = {kModuleGroup};
    if (scale) s.xScale = s.yScale = *scale;
    if (x) s.x = Coord{*x};
    if (y) s.y = Coord{*y};
    return add(std::move(s));
  }

  // A text's new string, at the window's start.
  R& text(E object, std::string str) {
    Stage s = base(Verb::Text, Refs<E>(object));
    s.text = std::move(str);
    return add(std::move(s));
  }
  // A step event, at the window's start: at the step's start, or from a timer.
  R& send(const char* event) {
    Stage s = base(Verb::Event, Refs<E>{});
    s.text = event;
    return add(std::move(s));
  }
  // The caption panel and the caption text move together: the event goes to the host and
  // the module moves its own caption over one unit.
  R& captionUp() { return add(base(Verb::CaptionUp, Refs<E>{})); }
  R& captionDown() { return add(base(Verb::CaptionDown, Refs<E>{})); }
  // To the bottom of the drawing order.
  R& toBack(Refs<E> r) { return add(base(Verb::ToBack, r)); }

  // One turn of a flip-book rotor from the window's start, r units per frame: each frame
  // fades in over r / 3, stays, and fades out over r while the next one fades in.
  R& spinRotor(const List<E>& frames, double r) {
    const double d = from_;
    const std::size_t n = frames.size();
    for (std::size_t i = 0; i < n; ++i) {
      const double start = d + static_cast<double>(i) * r;
      span(start, start + r / 3).in(frames[i]);
      span(start + r, start + 2 * r).out(frames[i]);
    }
    return window(d, d + 1, false);
  }

  // Turns of a flip-book rotor from the window's start: `turns` turns of frames.size() + 1
  // slots of `slot` units each. A frame fades in over a third of a slot and out over a
  // whole one, a slot after it came. With `lead` 0 frame i comes in at slot i - 1 and the
  // last goes out in the turn's last slot; with `lead` 1 frame i comes in at slot i, the
  // last frame goes out in the next turn's first slot and stays after the last turn.
  R& rotor(const List<E>& frames, double slot, int turns, int lead) {
    const double d = from_;
    const std::size_t n = frames.size();
    const double turn = static_cast<double>(n + 1) * slot;
    for (int t = 0; t < turns; ++t) {
      const double start = d + t * turn;
      if (lead == 1) span(start, start + slot).out(frames[n - 1]);
      for (std::size_t i = 0; i < n; ++i) {
        const double inAt = start + static_cast<double>(i + static_cast<std::size_t>(lead)) * slot;
        span(inAt, inAt + slot / 3).in(frames[i]);
        if (lead == 0 || i + 1 < n) span(inAt + slot, inAt + 2 * slot).out(frames[i]);
      }
    }
    return window(d, d + 1, false);
  }

  // A flash from the window's start: each glow fades in while its object fades out; after
  // a held unit each glow fades out while its object fades in again.
  R& flash(const List<E>& glows, const List<E>& objects) {
    const double d = from_;
    at(d).in(glows).out(objects);
    at(d + 2).out(glows).in(objects);
    return window(d, d + 1, false);
  }

 protected:
  // A stage of the current window acting on `r`.
  Stage base(Verb v, const Refs<E>& r) const {
    Stage s;
    s.verb = v;
    s.atStart = atStart_;
    s.from = from_;
    s.to = to_;
    s.objects = r.ids;
    return s;
  }
  // A tween of each object to its own keyframe `key`.
  Stage toKey(const Refs<E>& r, int key) const {
    Stage s = base(Verb::Tween, r);
    s.x = Coord{0, key, Coord::kSelf};
    s.y = Coord{0, key, Coord::kSelf};
    return s;
  }
  R& window(double a, double b, bool atStart) {
    from_ = a, to_ = b, atStart_ = atStart;
    return self();
  }

 private:
  R& self() { return static_cast<R&>(*this); }
  R& add(Stage s) {
    self().addStage(std::move(s));
    return self();
  }
  R& move(const Refs<E>& r, std::optional<Coord> x, std::optional<Coord> y) {
    Stage s = base(Verb::Tween, r);
    s.x = x;
    s.y = y;
    return add(std::move(s));
  }

  double from_ = 0, to_ = 0;
  bool atStart_ = true;
};

}  // namespace mirelune::stages
