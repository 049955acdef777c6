#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classes/steps/interact/ExerciseTable.h"
#include "classes/steps/lesson/StepBuilder.h"
#include "classes/steps/stages/StageVerbs.h"

// Writing an exercise's step tables in the words lessons use too (stages/StageVerbs.h), plus
// what exercises add:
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
class Row : public stages::Verbs<Row<E>, E> {
  using Base = stages::Verbs<Row<E>, E>;

 public:
  // `name` names the row in errors ("forward step 14").
  Row(StepRow& row, const StepTable& table, std::string name)
      : row_(row), table_(table), name_(std::move(name)) {}

  // "in and -> k", "out and -> k": alpha and place in one tween.
  Row& inTo(Refs<E> r, int key) { return tweenTo(std::move(r), key, Pose{.alpha = 1}); }
  Row& outTo(Refs<E> r, int key) { return tweenTo(std::move(r), key, Pose{.alpha = 0}); }
  // Each object to its own keyframe `key` and to the pose, all in one tween.
  Row& tweenTo(Refs<E> r, int key, Pose pose) {
    Action a;
    a.step = Base::toKey(r, key);
    a.step.xScale = pose.xScale;
    a.step.yScale = pose.yScale;
    a.step.rotation = pose.rotation;
    a.tweenAlpha = pose.alpha;
    return add(std::move(a));
  }

  // A companion's `offset`, set at the window's start.
  Row& offset(Refs<E> r, int value) {
    Action a;
    a.kind = Action::Kind::SetOffset;
    a.step = Base::base(stages::Verb::Alpha, r);
    a.offset = value;
    return add(std::move(a));
  }

  // hideMoveShow from the window's start d: the objects fade out from d, move to their
  // keys from d + 1 and fade in from d + 2. Whether the row's next stage waits for it
  // ("advancing") is said by the times the row gives next.
  Row& swap(std::initializer_list<std::pair<Refs<E>, int>> pairs) {
    Action a;
    a.kind = Action::Kind::HideMoveShow;
    a.step = Base::base(stages::Verb::Alpha, Refs<E>{});
    for (const auto& [r, key] : pairs) a.pairs.emplace_back(r.ids, key);
    return add(std::move(a));
  }

  // "As step n": forward step n's stages, with stand-ins and `later` units later throughout.
  // The arming is still given by this row.
  Row& asStep(int n, Swaps<E> swaps = {}, double later = 0) {
    const auto& from = stages::rowToRepeat(table_.forward, n, name_, "forward step ");
    return repeat(from, swaps, later);
  }
  // "As the way back to step n": that way back's stages, the same way.
  Row& asWayBack(int n, Swaps<E> swaps = {}, double later = 0) {
    const auto& from = stages::rowToRepeat(table_.backward, n, name_, "the way back to step ");
    return repeat(from, swaps, later);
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
  friend Base;
  void addStage(stages::Stage s) {
    Action a;
    a.step = std::move(s);
    row_.actions.push_back(std::move(a));
  }
  Row& add(Action a) {
    row_.actions.push_back(std::move(a));
    return *this;
  }
  Row& repeat(const StepRow& from, Swaps<E> swaps, double later) {
    if (&from == &row_) throw StepTableError(name_ + " repeats itself");
    for (Action a : from.actions) {
      stages::swapIds(a.step.objects, swaps);
      for (auto& [ids, key] : a.pairs) stages::swapIds(ids, swaps);
      stages::delayStage(a.step, later);
      row_.actions.push_back(std::move(a));
    }
    return *this;
  }

  StepRow& row_;
  const StepTable& table_;
  std::string name_;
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
    return make(step, r);
  }
  Row<E> group(int step, int groupNumber, std::vector<std::pair<E, int>> offsets = {}) {
    StepRow& r = row(step, StepKind::Group);
    r.interaction.group = groupNumber;
    for (const auto& [o, v] : offsets) r.interaction.offsets.emplace_back(static_cast<int>(o), v);
    return make(step, r);
  }
  Row<E> tap(int step, E object) {
    StepRow& r = row(step, StepKind::Tap);
    r.interaction.object = static_cast<int>(object);
    return make(step, r);
  }
  Row<E> info(int step) { return make(step, row(step, StepKind::Info)); }
  Row<E> autoStep(int step) { return make(step, row(step, StepKind::Auto)); }
  Row<E> end(int step) { return make(step, row(step, StepKind::End)); }
  Row<E> finish(int step) { return make(step, row(step, StepKind::Finish)); }

  // The way back onto `step`: it ends as that step does and arms its interaction again.
  Row<E> back(int step) {
    return Row<E>(table_.backward[step], table_, "way back to step " + std::to_string(step));
  }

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
  Row<E> make(int step, StepRow& r) {
    return Row<E>(r, table_, "forward step " + std::to_string(step));
  }
  StepRow& row(int step, StepKind kind) {
    StepRow& r = table_.forward[step];
    r.kind = kind;
    return r;
  }
  StepTable table_;
};

}  // namespace mirelune::interact
