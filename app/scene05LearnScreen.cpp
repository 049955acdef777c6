// The lesson host: one topic's lesson with the shared host's frame, plus the title, the
// spaced-learning choice and the break screen.
#include <memory>

#include "LearnSection.h"
#include "classes/AppServices.h"
#include "classes/constants/sceneArrays.h"
#include "classes/constants/screen.h"
#include "classes/interface/Art.h"
#include "classes/steps/StepHost.h"
#include "classes/steps/lesson/StepEvents.h"
#include "engine/engine.h"
#include "scenes.h"

namespace mirelune {

namespace {

constexpr StepHost::Style kLessonStyle{
    .analyticsAction = "Learn",
    .nextLockedAlpha = 0.5,
    .exitKeepsTopic = true,
    .logsPrevAndEnd = true,
    .arrowsKeepTouches = false,
    .nextLocksOnRelease = false,
};

class Scene05LearnScreen : public StepHost {
 public:
  Scene05LearnScreen() : StepHost(kLessonStyle) {}

 private:
  std::unique_ptr<StepModule> newModule(int topic) override { return newLesson(topic); }

  void createOverModule(const eng::Params& params) override {
    spaced_ = params.boolean(kSpacedLearningField).value_or(false);
    title_ = newImage(Scene03TitleImage[topic()], 286, 25, "topicTitle");
    title_->moveTo(screen.left + 211, screen.top + 22.5);
    view()->insert(title_);
  }

  void listenOwn() override {
    addReaction(step_events::TITLEREMOVE, [this] { fade(title_, 0); });
  }

  // Steps on under the same lock as the next arrow; never keeps the touch.
  bool onEnd(eng::TouchEvent& e) override {
    if (nextLocked() || finished()) return false;
    if (e.phase == eng::Phase::Began) {
      G_PlayClick();
    } else if (e.phase == eng::Phase::Ended) {
      module().nextStep();
    }
    return false;
  }

  const char* finishScreen() const override { return spaced_ ? kLearningPauseScreen : kMenuScreen; }

  bool spaced_ = false;
  std::shared_ptr<eng::Image> title_;
};

}  // namespace

std::unique_ptr<eng::Screen> newScene05LearnScreen() { return std::make_unique<Scene05LearnScreen>(); }

}  // namespace mirelune
