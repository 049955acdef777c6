#pragma once
#include <string>
#include <utility>

#include "classes/steps/lesson/StepTable.h"
#include "classes/steps/stages/StageVerbs.h"

// Writing a lesson's step tables so that each row reads like the lesson's script:
//
//   steps.forward(5)
//       .at(1).out({Backdrop, Cell})
//       .at(2).to(kPyruvates, 1)
//       .at(3).in({EnzymeComplex, Fad})
//       .unlock(4);
//
// The verbs are the ones exercises use too (stages/StageVerbs.h); a lesson row adds its
// unlock time.
namespace mirelune::lesson {

template <class E>
using List = stages::List<E>;
template <class E>
using Ref = stages::Ref<E>;
template <class E>
using Refs = stages::Refs<E>;
template <class E>
using Swaps = stages::Swaps<E>;

template <class E>
class Row : public stages::Verbs<Row<E>, E> {
 public:
  // `name` names the row in errors ("forward step 40").
  Row(StepRow& row, const StepTable& table, std::string name)
      : row_(row), table_(table), name_(std::move(name)) {}

  // "As step n": forward step n's stages, with stand-ins and `later` units later throughout.
  // The unlock is still given by this row.
  Row& asStep(int n, Swaps<E> swaps = {}, double later = 0) {
    const auto& from = stages::rowToRepeat(table_.forward, n, name_, "forward step ");
    return repeat(from, swaps, later);
  }
  // "As branch n": the way back to step n's stages, the same way.
  Row& asWayBack(int n, Swaps<E> swaps = {}, double later = 0) {
    const auto& from = stages::rowToRepeat(table_.backward, n, name_, "the way back to step ");
    return repeat(from, swaps, later);
  }

  Row& unlock(double units) {
    row_.unlock = units;
    return *this;
  }

 private:
  friend class stages::Verbs<Row<E>, E>;
  void addStage(Action a) { row_.actions.push_back(std::move(a)); }

  Row& repeat(const StepRow& from, Swaps<E> swaps, double later) {
    if (&from == &row_) throw StepTableError(name_ + " repeats itself");
    for (Action a : from.actions) {
      stages::swapIds(a.objects, swaps);
      stages::delayStage(a, later);
      row_.actions.push_back(std::move(a));
    }
    return *this;
  }

  StepRow& row_;
  const StepTable& table_;
  std::string name_;
};

// A lesson's two step tables.
template <class E>
class Steps {
 public:
  Row<E> forward(int step) {
    return Row<E>(table_.forward[step], table_, "forward step " + std::to_string(step));
  }
  Row<E> back(int step) {
    return Row<E>(table_.backward[step], table_, "way back to step " + std::to_string(step));
  }
  const StepTable& table() const { return table_; }
  StepTable take() { return std::move(table_); }

 private:
  StepTable table_;
};

}  // namespace mirelune::lesson
