#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classes/constants/fonts.h"
#include "classes/steps/lesson/StepEvents.h"
#include "classes/steps/questions/QuestionScore.h"
#include "engine/display.h"
#include "engine/scope.h"

namespace mirelune::questions {

// The question events, the step events of the same names, dispatched on the question view
// itself.
using step_events::LOCKNEXT;
using step_events::UNLOCKNEXT;

// A question view: what a test screen builds, listens on and reads the score of. Every kind
// of question derives from it. The view dispatches LOCKNEXT on itself 1 ms after it is
// built (so the screen has attached its listeners by then) and UNLOCKNEXT once, when the
// right answer is found.
class QuestionModule : public eng::Group {
 public:
  // 0 until the right answer is found, then 1, 0.6, 0.2 or 0; never changed afterwards.
  double score() const { return toPoints(scoreFifths_); }
  Fifths scoreFifths() const { return scoreFifths_; }
  int attempts() const { return attempts_; }
  bool isSolved() const { return solved_; }

 protected:
  QuestionModule() = default;

  // Arms the one-shot LOCKNEXT; call once the view is built.
  void startLockNext();
  void countAttempt() { ++attempts_; }
  // Sets the score, writes its console line and dispatches UNLOCKNEXT. Only the first call
  // counts.
  void solve(Fifths score);
  void log(const std::string& line) const;

  // Registers `onTouch` as the touch operation of each target (null ones are skipped); the
  // touches go on to what lies beneath. The view must outlive nothing: a removed view's
  // targets are ignored. Arming again replaces the earlier targets' listeners.
  void armTargets(std::vector<eng::ObjectPtr> targets, std::function<void(const eng::TouchEvent&)> onTouch);
  // No target takes touches any more; the armed list stays for targetIndex.
  void disarmTargets();
  // The index in the armed list of the object a touch reached, or -1.
  int targetIndex(const eng::ObjectPtr& object) const;

 private:
  std::vector<eng::ObjectPtr> targets_;
  // Owns the targets' listeners from arming to disarming.
  eng::Scope armed_;
  Fifths scoreFifths_ = 0;
  int attempts_ = 0;
  bool solved_ = false;
};

using QuestionPtr = std::shared_ptr<QuestionModule>;
// The `new` of a question module: each call builds a fresh, independent question.
using QuestionFactory = std::function<QuestionPtr()>;
using QuestionList = std::vector<QuestionFactory>;

}  // namespace mirelune::questions
