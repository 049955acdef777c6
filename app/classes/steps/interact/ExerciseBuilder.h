#pragma once
#include <cassert>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classes/steps/interact/ExerciseTable.h"
#include "classes/steps/lesson/StepBuilder.h"

// Writing an exercise's step tables in the lessons' words, plus what exercises add:
//
//   steps.drag(3, {.object = Pyruvate, .targetIndex = 2})
//       .at(1).in(Burst)
//       .at(3).toTurning(Pyruvate, 3, 0)
//       .at(5).in({EnzymeComplex, Fad}).to(Pyruvate, 4)
//       .arm(7);
//
// Each row names its kind and the interaction it arms; a row for the way back onto step
// k (`back(k)`) arms step k's interaction again by itself. Every row states its arming
// time; it is never worked out from the stages.
namespace mirelune::interact {

using lesson::List;
using lesson::Refs;
using lesson::Swaps;

// The drag a step arms.
template <class E>
struct DragArgs {
  E object;
  int targetIndex = 1;
  bool invertHit = false;
  List<E> with{};                    // companions
  const char* withField = nullptr;   // or the leader's own list ("otherObj")
  std::vector<std::pair<E, int>> offsets{};  // set on companions when armed
};

// Targets of one tween besides the keyframe.
struct Pose {
  std::optional<double> alpha{}, xScale{}, yScale{}, rotation{};
};

template <class E>
CompanionRef companionRef(const List<E>& with, const char* field) {
  CompanionRef c;
  c.ids = with.ids();
  if (field) c.field = field;
  return c;
}

template <class E>
class Row {
 public:
  Row(StepRow& row, const std::map<int, StepRow>& forward) : row_(row), forward_(forward) {}
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  // Time windows, as in the lessons' tables.
  Row& atStart() { return window(0, 0, true, [](auto& r) { r.atStart(); }); }
  Row& at(double a) { return window(a, a + 1, false, [a](auto& r) { r.at(a); }); }
  Row& span(double a, double b) { return window(a, b, false, [a, b](auto& r) { r.span(a, b); }); }
  Row& instantAt(double a) { return window(a, a, false, [a](auto& r) { r.instantAt(a); }); }

  // The lessons' verbs.
  Row& in(Refs<E> r) { return shared([&](auto& l) { l.in(r); }); }
  Row& out(Refs<E> r) { return shared([&](auto& l) { l.out(r); }); }
  Row& alpha(double v, Refs<E> r) { return shared([&](auto& l) { l.alpha(v, r); }); }
  Row& to(Refs<E> r, int key) { return shared([&](auto& l) { l.to(r, key); }); }
  Row& moveTo(Refs<E> r, double x, double y) { return shared([&](auto& l) { l.moveTo(r, x, y); }); }
  Row& scale(Refs<E> r, double s) { return shared([&](auto& l) { l.scale(r, s); }); }
  Row& scaleXY(Refs<E> r, double sx, double sy) {
    return shared([&](auto& l) { l.scaleXY(r, sx, sy); });
  }
  Row& rotate(Refs<E> r, double degrees) { return shared([&](auto& l) { l.rotate(r, degrees); }); }
  Row& text(E object, std::string s) { return shared([&](auto& l) { l.text(object, s); }); }
  Row& send(const char* event) { return shared([&](auto& l) { l.send(event); }); }
  // MOVETEXTUP and MOVETEXTDOWN, with the instruction's own move to its keyframe 2 or 1.
  Row& captionUp() { return shared([](auto& l) { l.captionUp(); }); }
  Row& captionDown() { return shared([](auto& l) { l.captionDown(); }); }
  Row& toBack(Refs<E> r) { return shared([&](auto& l) { l.toBack(r); }); }

  // "in and -> k", "out and -> k": alpha and place in one tween.
  Row& inTo(Refs<E> r, int key) { return tweenTo(std::move(r), key, Pose{.alpha = 1}); }
  Row& outTo(Refs<E> r, int key) { return tweenTo(std::move(r), key, Pose{.alpha = 0}); }
  // "-> k, turning to d degrees in the same tween".
  Row& toTurning(Refs<E> r, int key, double degrees) {
    return tweenTo(std::move(r), key, Pose{.rotation = degrees});
  }
  // "-> k, growing or shrinking to s".
  Row& toScaling(Refs<E> r, int key, double s) {
    return tweenTo(std::move(r), key, Pose{.xScale = s, .yScale = s});
  }
  // Each object to its own keyframe `key` and to the pose, all in one tween.
  Row& tweenTo(Refs<E> r, int key, Pose pose) {
    Action a = base(r);
    a.step.verb = lesson::Verb::Tween;
    a.step.x = lesson::Coord{0, key, lesson::Coord::kSelf};
    a.step.y = lesson::Coord{0, key, lesson::Coord::kSelf};
    a.step.xScale = pose.xScale;
    a.step.yScale = pose.yScale;
    a.step.rotation = pose.rotation;
    a.tweenAlpha = pose.alpha;
    return add(std::move(a));
  }

  // A companion's `offset`, set at the window's start.
  Row& offset(Refs<E> r, int value) {
    Action a = base(r);
    a.kind = Action::Kind::SetOffset;
    a.offset = value;
    return add(std::move(a));
  }

  // hideMoveShow from the window's start d: the objects fade out from d, move to their
  // keys from d + 1 and fade in from d + 2. Whether the row's next stage waits for it
  // ("advancing") is said by the times the row gives next.
  Row& swap(std::initializer_list<std::pair<Refs<E>, int>> pairs) {
    Action a = base(Refs<E>{});
    a.kind = Action::Kind::HideMoveShow;
    for (const auto& [r, key] : pairs) a.pairs.emplace_back(r.ids, key);
    return add(std::move(a));
  }

  // Turns of a flip-book rotor from the window's start: `turns` turns of frames.size() + 1
  // slots of `slot` units each. A frame fades in over a third of a slot and out over a
  // whole one, a slot after it came. With `lead` 0 frame i comes in at slot i - 1 and the
  // last goes out in the turn's last slot; with `lead` 1 frame i comes in at slot i, the
  // last frame goes out in the next turn's first slot and stays after the last turn.
  Row& rotor(const List<E>& frames, double slot, int turns, int lead) {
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
    return window(d, d + 1, false, [d](auto& r) { r.at(d); });
  }
  // The lessons' one-turn rotor.
  Row& spinRotor(const List<E>& frames, double r) {
    const double d = from_;
    shared([&](auto& l) { l.spinRotor(frames, r); });
    from_ = d, to_ = d + 1, atStart_ = false;
    return *this;
  }

  // "As step n": that forward row's stages, with stand-ins and `later` units later.
  Row& asStep(int n, Swaps<E> swaps = {}, double later = 0) {
    auto it = forward_.find(n);
    assert(it != forward_.end() && "a row can only repeat a row written before it");
    if (it == forward_.end()) return *this;
    auto swapId = [&swaps](int id) {
      for (const auto& [was, is] : swaps) {
        if (id == static_cast<int>(was)) return static_cast<int>(is);
      }
      return id;
    };
    for (Action a : it->second.actions) {
      for (int& id : a.step.objects) id = swapId(id);
      for (auto& [ids, key] : a.pairs) {
        for (int& id : ids) id = swapId(id);
      }
      if (!a.step.atStart) {
        a.step.from += later;
        a.step.to += later;
      }
      row_.actions.push_back(std::move(a));
    }
    return *this;
  }

  // The final running delay: arming (or the next arrow's unlock) and the back arrow's.
  Row& arm(double units) {
    row_.arm = units;
    return *this;
  }
  // Unlocks the next arrow at the arming time as well (an end step that enables it).
  Row& unlockNext() {
    row_.unlockNext = true;
    return *this;
  }
  // Going back onto an info step whose next arrow is still enabled: sends nothing.
  Row& keepNext() {
    row_.unlockNext = false;
    return *this;
  }
  // A step after which the back arrow stays locked.
  Row& noUnlockPrev() {
    row_.unlockPrev = false;
    return *this;
  }

 private:
  template <class F>
  Row& window(double a, double b, bool atStart, F&& onInner) {
    from_ = a, to_ = b, atStart_ = atStart;
    onInner(inner_);
    return *this;
  }
  // Runs a lessons' verb and takes the actions it wrote.
  template <class F>
  Row& shared(F&& verb) {
    scratch_.actions.clear();
    verb(inner_);
    for (lesson::Action& s : scratch_.actions) {
      Action a;
      a.step = std::move(s);
      row_.actions.push_back(std::move(a));
    }
    scratch_.actions.clear();
    return *this;
  }
  Action base(const Refs<E>& r) const {
    Action a;
    a.step.atStart = atStart_;
    a.step.from = from_;
    a.step.to = to_;
    a.step.objects = r.ids;
    return a;
  }
  Row& add(Action a) {
    row_.actions.push_back(std::move(a));
    return *this;
  }

  StepRow& row_;
  const std::map<int, StepRow>& forward_;
  lesson::StepRow scratch_;
  std::map<int, lesson::StepRow> noTable_;
  lesson::Row<E> inner_{scratch_, noTable_};
  double from_ = 0, to_ = 0;
  bool atStart_ = true;
};

// An exercise's two step tables.
template <class E>
class Steps {
 public:
  Row<E> drag(int step, DragArgs<E> d) {
    StepRow& r = row(step, StepKind::Drag);
    r.interaction.object = static_cast<int>(d.object);
    r.interaction.targetIndex = d.targetIndex;
    r.interaction.invertHit = d.invertHit;
    r.interaction.companions = companionRef(d.with, d.withField);
    for (const auto& [o, v] : d.offsets) r.interaction.offsets.emplace_back(static_cast<int>(o), v);
    return Row<E>(r, table_.forward);
  }
  Row<E> group(int step, int groupNumber, std::vector<std::pair<E, int>> offsets = {}) {
    StepRow& r = row(step, StepKind::Group);
    r.interaction.group = groupNumber;
    for (const auto& [o, v] : offsets) r.interaction.offsets.emplace_back(static_cast<int>(o), v);
    return Row<E>(r, table_.forward);
  }
  Row<E> tap(int step, E object) {
    StepRow& r = row(step, StepKind::Tap);
    r.interaction.object = static_cast<int>(object);
    return Row<E>(r, table_.forward);
  }
  Row<E> info(int step) { return Row<E>(row(step, StepKind::Info), table_.forward); }
  Row<E> autoStep(int step) { return Row<E>(row(step, StepKind::Auto), table_.forward); }
  Row<E> end(int step) { return Row<E>(row(step, StepKind::End), table_.forward); }
  Row<E> finish(int step) { return Row<E>(row(step, StepKind::Finish), table_.forward); }

  // The way back onto `step`: it ends as that step does and arms its interaction again.
  Row<E> back(int step) { return Row<E>(table_.backward[step], table_.forward); }

  // The tables, each way back given the kind and interaction of the step it returns to.
  StepTable take() {
    for (auto& [step, r] : table_.backward) {
      if (auto it = table_.forward.find(step); it != table_.forward.end()) {
        r.kind = it->second.kind;
        r.interaction = it->second.interaction;
      }
    }
    return std::move(table_);
  }

 private:
  StepRow& row(int step, StepKind kind) {
    StepRow& r = table_.forward[step];
    r.kind = kind;
    return r;
  }
  StepTable table_;
};

}  // namespace mirelune::interact
