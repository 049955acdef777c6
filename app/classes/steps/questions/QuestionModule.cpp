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

void QuestionModule::armTargets(std::vector<eng::ObjectPtr> targets,
                                std::function<void(const eng::TouchEvent&)> onTouch) {
  armed_.renew();  // the listeners of an earlier arming go
  targets_ = std::move(targets);
  std::weak_ptr<DisplayObject> weak = shared_from_this();
  auto shared = std::make_shared<std::function<void(const eng::TouchEvent&)>>(std::move(onTouch));
  for (const eng::ObjectPtr& target : targets_) {
    if (!target) continue;
    target->addTouchListener(
        [weak, shared](eng::TouchEvent& e) {
          // Held while it runs: what the touch sets off may remove the view.
          if (auto self = weak.lock()) (*shared)(e);
          return false;
        },
        armed_.ref());
  }
}

void QuestionModule::disarmTargets() { armed_.end(); }

int QuestionModule::targetIndex(const eng::ObjectPtr& object) const {
  if (!object) return -1;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (targets_[i] == object) return static_cast<int>(i);
  }
  return -1;
}

void QuestionModule::log(const std::string& line) const {
  if (eng::Engine::exists()) eng::Engine::current().console().write(line);
}

}  // namespace mirelune::questions
