// The break of spaced learning: ten minutes of wall-clock time before the exercise opens;
// after twenty the break gives up and returns to the topic screen.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "LearnScreenParts.h"
#include "LearnSection.h"
#include "classes/AppServices.h"
#include "classes/constants/sceneArrays.h"
#include "classes/constants/screen.h"
#include "classes/interface/Art.h"
#include "engine/engine.h"
#include "scenes.h"

namespace mirelune {

namespace {

constexpr long long kUnlockSeconds = 600;
constexpr long long kGiveUpSeconds = 1200;
constexpr double kTickMs = 100;

class Scene06LearningPauseScreen : public eng::Screen {
 public:
  void create(const eng::Params&) override {
    const auto& v = view();
    const double row = learn_parts::buttonRow();

    learn_parts::addBackground(*v);
    learn_parts::addClockPicture(*v);

    countdown_ = learn_parts::label("00:00", mirelune::kSystemFont, 28,
                                    learn_parts::kClockGreen, "countdown");
    countdown_->moveTo(screen.centerX + 169, screen.centerY + 10);
    v->insert(countdown_);

    for (const learn_parts::BoxedText& t : learn_parts::pauseTexts()) {
      v->insert(learn_parts::boxed(t));
    }
    learn_parts::addTitle(*v);
    learn_parts::addLogo(*v, row);

    pressed_ = newImage("img2/GUI/continuePushed.png", 78, 36, "continuePushed");
    pressed_->moveTo(410, row);
    pressed_->setAlpha(0);
    v->insert(pressed_);

    button_ = newImage("img2/GUI/continue.png", 78, 36, "continueButton");
    button_->moveTo(410, row);
    button_->setAlpha(0.3);
    v->insert(button_);
  }

  void enter(const eng::Params& params) override {
    eng::Engine& engine = eng::Engine::current();
    engine.screens().removeOthers();
    topic_ = topicNumber(params.number(dataKindOfTopic).value_or(1));
    start_ = engine.wallClockSeconds();
    engine.console().write(std::to_string(start_));
    locked_ = true;
    button_->setAlpha(0.3);
    entered_.renew();
    button_->addTouchListener([this](eng::TouchEvent& e) { return onContinue(e); }, entered_.ref());
    tick_ = engine.timers().after(
        kTickMs, [this](eng::TimerEvent&) { tick(); }, 0, view()->scope());
  }

  void exit() override {
    entered_.end();
    stopTick();
  }

 private:
  void tick() {
    eng::Engine& engine = eng::Engine::current();
    const long long elapsed = engine.wallClockSeconds() - start_;
    const long long shown = std::llabs(kUnlockSeconds - elapsed);
    char text[32];
    std::snprintf(text, sizeof text, "%02.0f:%02.0f", std::floor(shown / 60.0),
                  static_cast<double>(shown % 60));
    countdown_->setText(text);

    if (elapsed >= kGiveUpSeconds) {
      locked_ = true;
      stopTick();
      leaveIn50(kTopicScreen, false);
    } else if (locked_ && elapsed >= kUnlockSeconds) {
      locked_ = false;
      button_->setAlpha(1);
    }
  }

  bool onContinue(eng::TouchEvent& e) {
    if (locked_) return true;
    eng::Engine& engine = eng::Engine::current();
    if (e.phase == eng::Phase::Began) {
      engine.touch().setFocus(button_, e.id);
      button_->setAlpha(0);
      pressed_->setAlpha(1);
      G_PlayClick();
    } else if (e.phase == eng::Phase::Ended || e.phase == eng::Phase::Cancelled) {
      engine.touch().releaseFocus(e.id);
      button_->setAlpha(1);
      pressed_->setAlpha(0);
      locked_ = true;
      stopTick();
      leaveIn50(kInteractScreen, true);
    }
    return true;
  }

  void leaveIn50(const char* screenName, bool withTopic) {
    const std::string name = screenName;
    eng::Engine::current().timers().after(
        50,
        [this, name, withTopic] {
          eng::GotoOptions opts;
          opts.time = 400;
          if (withTopic) opts.params.set(dataKindOfTopic, static_cast<double>(topic_));
          eng::Engine::current().screens().gotoScene(name, std::move(opts));
        },
        view()->scope());
  }

  void stopTick() {
    if (tick_) eng::Engine::current().timers().cancel(tick_);
    tick_ = 0;
  }

  int topic_ = 1;
  long long start_ = 0;
  bool locked_ = true;
  std::shared_ptr<eng::Text> countdown_;
  std::shared_ptr<eng::Image> button_, pressed_;
  // From enter to exit: owns the button's listener.
  eng::Scope entered_;
  eng::TimerId tick_ = 0;
};

}  // namespace

std::unique_ptr<eng::Screen> newScene06LearningPauseScreen() {
  return std::make_unique<Scene06LearningPauseScreen>();
}

}  // namespace mirelune
