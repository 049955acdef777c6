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
  disarmTargets();
  targets_ = std::move(targets);
  targetListeners_.assign(targets_.size(), 0);
  std::weak_ptr<DisplayObject> weak = shared_from_this();
  auto shared = std::make_shared<std::function<void(const eng::TouchEvent&)>>(std::move(onTouch));
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (!targets_[i]) continue;
    targetListeners_[i] = targets_[i]->addTouchListener([weak, shared](eng::TouchEvent& e) {
      if (weak.lock()) (*shared)(e);
      return false;
    });
  }
}

void QuestionModule::disarmTargets() {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (targets_[i] && targetListeners_[i]) targets_[i]->removeTouchListener(targetListeners_[i]);
  }
  targetListeners_.assign(targets_.size(), 0);
}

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
