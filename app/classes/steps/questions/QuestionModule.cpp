#include "classes/steps/questions/QuestionModule.h"

#include "engine/engine.h"

namespace mirelune::questions {

void QuestionModule::startLockNext() {
  std::weak_ptr<DisplayObject> weak = shared_from_this();
  // Bound to the view: a question removed within its first millisecond sends nothing.
  eng::Engine::current().timers().after(
      1,
      [weak] {
        if (auto self = weak.lock()) self->dispatchEvent({LOCKNEXT, self, {}});
      },
      scope());
}

void QuestionModule::solve(Fifths score) {
  if (solved_) return;
  solved_ = true;
  scoreFifths_ = score;
  log(scoreLine(score));
  dispatchEvent({UNLOCKNEXT, shared_from_this(), {}});
}

void QuestionModule::log(const std::string& line) const {
  if (eng::Engine::exists()) eng::Engine::current().console().write(line);
}

}  // namespace mirelune::questions
