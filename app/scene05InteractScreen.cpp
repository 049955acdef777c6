// The exercise host: one topic's exercise with the shared host's frame, without a title;
// its end button acts once, and touches on the background are logged.
#include <memory>
#include <string>

#include "InteractSection.h"
#include "classes/AppServices.h"
#include "classes/steps/StepHost.h"
#include "engine/engine.h"
#include "scenes.h"

namespace mirelune {

namespace {

constexpr StepHost::Style kExerciseStyle{
    .analyticsAction = "Interaction",
    .nextLockedAlpha = 0,
    .exitKeepsTopic = false,
    .logsPrevAndEnd = false,
    .arrowsKeepTouches = true,
    .nextLocksOnRelease = true,
};

std::string number(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

class Scene05InteractScreen : public StepHost {
 public:
  explicit Scene05InteractScreen(ExerciseMaker makeModule)
      : StepHost(kExerciseStyle), makeModule_(std::move(makeModule)) {}

 private:
  std::unique_ptr<StepModule> newModule(int topic) override {
    return makeModule_ ? makeModule_(topic) : newExercise(topic);
  }

  void listenOwn() override {
    addTouch(background(), [this](eng::TouchEvent& e) { return onBackground(e); });
  }

  // The end button ignores the next lock, acts on its first release only and lets every
  // touch pass.
  bool onEnd(eng::TouchEvent& e) override {
    if (endSpent_ || finished()) return false;
    if (e.phase == eng::Phase::Began) {
      G_PlayClick();
      endButton()->setAlpha(0.5);
    } else if (e.phase == eng::Phase::Ended) {
      endButton()->setAlpha(1);
      endSpent_ = true;
      module().nextStep();
    }
    return false;
  }

  bool onBackground(eng::TouchEvent& e) {
    if (e.phase == eng::Phase::Ended) {
      say("background: " + number(e.xStart) + " " + number(e.x - e.xStart) + " " +
          number(e.yStart) + " " + number(e.y - e.yStart));
    }
    return false;
  }

  const char* finishScreen() const override { return kMenuScreen; }

  ExerciseMaker makeModule_;
  bool endSpent_ = false;
};

}  // namespace

std::unique_ptr<eng::Screen> newScene05InteractScreen(ExerciseMaker makeModule) {
  return std::make_unique<Scene05InteractScreen>(std::move(makeModule));
}

}  // namespace mirelune
