// The exercise host: one topic's exercise over its background, with the caption panel,
// the menu bar and the three step controls.
#include <memory>
#include <string>
#include <vector>

#include "InteractSection.h"
#include "classes/AppServices.h"
#include "classes/constants/sceneArrays.h"
#include "classes/constants/screen.h"
#include "classes/interface/Art.h"
#include "classes/interface/InfoWindow.h"
#include "classes/interface/MenuBar.h"
#include "classes/steps/lesson/StepEvents.h"
#include "engine/engine.h"
#include "scenes.h"

namespace mirelune {

namespace {

using namespace step_events;

constexpr double W = eng::kContentWidth;
constexpr double H = eng::kContentHeight;
constexpr double kUnit = 500;            // every caption panel tween
constexpr double kPanelHalfHeight = 36;  // half the panel's unscaled height, for every topic
constexpr double kArrowW = 39, kArrowH = 70.98;

std::string number(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

class Scene05InteractScreen : public eng::Screen {
 public:
  void create(const eng::Params& params) override {
    topic_ = topicNumber(params.number(dataKindOfTopic).value_or(1));
    const auto& v = view();

    background_ = newImage(Backgrounds[topic_], 1.2 * W, 1.3 * H, "background");
    background_->moveTo(screen.centerX, screen.centerY);
    v->insert(background_);

    exercise_ = newExercise(topic_);
    v->insert(exercise_->group());

    captionPanel_ = newImage("img2/GUI/sceneTextField.png", 384, 72, "captionPanel");
    if (topic_ == 4) {
      captionPanel_->setYScale(0.85);
      captionPanel_->moveTo(screen.centerX - 0.01 * W, screen.bottom - kPanelHalfHeight + 0.03 * H);
    } else {
      captionPanel_->moveTo(screen.centerX, screen.bottom - kPanelHalfHeight);
    }
    v->insert(captionPanel_);
    v->insert(exercise_->textLabel());

    menuBar_ = MenuBar::create();
    v->insert(menuBar_);
    attachMenuBar();

    const double arrowY = screen.bottom - kArrowH / 2;
    nextArrow_ = newImage("img2/GUI/interfaceArrowRight.png", kArrowW, kArrowH, "nextArrow");
    nextArrow_->moveTo(screen.right - 24.5, arrowY);
    nextArrow_->setAlpha(0);
    v->insert(nextArrow_);

    prevArrow_ = newImage("img2/GUI/interfaceArrowLeft.png", kArrowW, kArrowH, "prevArrow");
    prevArrow_->moveTo(screen.left + 22.5, arrowY);
    prevArrow_->setAlpha(0.5);
    v->insert(prevArrow_);

    endButton_ = newImage("img2/GUI/End.png", kArrowW, kArrowH, "endButton");
    endButton_->moveTo(nextArrow_->x(), nextArrow_->y());
    endButton_->setVisible(false);
    v->insert(endButton_);
  }

  void enter(const eng::Params&) override {
    eng::Engine& engine = eng::Engine::current();
    engine.screens().removeOthers();
    // The exercise's first step began before anyone listened.
    onLockPrev();
    onLockNext();
    onHideEnd();
    listen(engine);
  }

  void exit() override { stopListening(); }

  void destroy() override {
    stopListening();
    if (menuBar_) menuBar_->destroy();
    if (exercise_) exercise_->group()->removeSelf();
    exercise_.reset();
  }

 private:
  void attachMenuBar() {
    menuBar_->addEventListener(MENUBARBACK, [this](eng::Event&) {
      go(kRestartScreen, 100, true);
      return true;
    });
    menuBar_->addEventListener(MENUBARINFO, [](eng::Event&) {
      InfoWindow::create();
      return true;
    });
    menuBar_->addEventListener(MENUBAREXIT, [this](eng::Event&) {
      go(kTopicScreen, 400, false);
      return true;
    });
  }

  void go(const char* screenName, double fadeMs, bool withTopic) {
    eng::GotoOptions opts;
    opts.time = fadeMs;
    if (withTopic) opts.params.set(dataKindOfTopic, static_cast<double>(topic_));
    eng::Engine::current().screens().gotoScene(screenName, std::move(opts));
  }

  void listen(eng::Engine& engine) {
    const std::pair<const char*, void (Scene05InteractScreen::*)()> reactions[] = {
        {MOVETEXTUP, &Scene05InteractScreen::onMoveTextUp},
        {MOVETEXTDOWN, &Scene05InteractScreen::onMoveTextDown},
        {SHOWTEXT, &Scene05InteractScreen::onShowText},
        {HIDETEXT, &Scene05InteractScreen::onHideText},
        {UNLOCKNEXT, &Scene05InteractScreen::onUnlockNext},
        {LOCKNEXT, &Scene05InteractScreen::onLockNext},
        {UNLOCKPREV, &Scene05InteractScreen::onUnlockPrev},
        {LOCKPREV, &Scene05InteractScreen::onLockPrev},
        {LEARNFINISH, &Scene05InteractScreen::onLearnFinish},
        {SHOWENDBUTTON, &Scene05InteractScreen::onShowEnd},
        {HIDEENDBUTTON, &Scene05InteractScreen::onHideEnd},
    };
    for (const auto& [name, reaction] : reactions) {
      auto fn = reaction;
      eventListeners_.push_back(engine.events().add(
          name,
          [this, fn](eng::Event& e) {
            // Only our own exercise speaks to us; a discarded one never does.
            if (!exercise_ || e.target != exercise_->group()) return false;
            (this->*fn)();
            return false;
          },
          view()->scope()));
    }
    backgroundTouch_ =
        background_->addTouchListener([this](eng::TouchEvent& e) { return onBackground(e); });
    nextTouch_ = nextArrow_->addTouchListener([this](eng::TouchEvent& e) { return onNext(e); });
    endTouch_ = endButton_->addTouchListener([this](eng::TouchEvent& e) { return onEnd(e); });
    prevTouch_ = prevArrow_->addTouchListener([this](eng::TouchEvent& e) { return onPrev(e); });
  }

  void stopListening() {
    eng::Engine& engine = eng::Engine::current();
    for (eng::ListenerId id : eventListeners_) engine.events().remove(id);
    eventListeners_.clear();
    if (backgroundTouch_) background_->removeTouchListener(backgroundTouch_);
    if (nextTouch_) nextArrow_->removeTouchListener(nextTouch_);
    if (endTouch_) endButton_->removeTouchListener(endTouch_);
    if (prevTouch_) prevArrow_->removeTouchListener(prevTouch_);
    backgroundTouch_ = nextTouch_ = endTouch_ = prevTouch_ = 0;
  }

  // The arrows keep the touches they take while unlocked and let them pass while locked.
  // They take no focus: each acts on whatever phase reaches it.
  bool onNext(eng::TouchEvent& e) {
    if (nextLock_ || finished_) return false;
    if (e.phase == eng::Phase::Began) {
      G_PlayClick();
      nextArrow_->setAlpha(0.5);
    } else if (e.phase == eng::Phase::Ended) {
      nextArrow_->setAlpha(0);
      nextLock_ = true;
      exercise_->nextStep();
    }
    return true;
  }

  bool onPrev(eng::TouchEvent& e) {
    if (prevLock_ || finished_) return false;
    if (e.phase == eng::Phase::Began) {
      G_PlayClick();
      prevArrow_->setAlpha(0.5);
    } else if (e.phase == eng::Phase::Ended) {
      prevArrow_->setAlpha(1);
      exercise_->prevStep();
    }
    return true;
  }

  // The end button ignores the next lock, acts on its first release only and lets every
  // touch pass.
  bool onEnd(eng::TouchEvent& e) {
    if (endSpent_ || finished_) return false;
    if (e.phase == eng::Phase::Began) {
      G_PlayClick();
      endButton_->setAlpha(0.5);
    } else if (e.phase == eng::Phase::Ended) {
      endButton_->setAlpha(1);
      endSpent_ = true;
      exercise_->nextStep();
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

  // Step events.
  void onUnlockNext() {
    say("unlock next");
    nextArrow_->setAlpha(1);
    nextLock_ = false;
  }
  void onLockNext() {
    say("lock next");
    nextArrow_->setAlpha(0);
    nextLock_ = true;
  }
  void onUnlockPrev() {
    prevArrow_->setAlpha(1);
    prevLock_ = false;
  }
  void onLockPrev() {
    prevArrow_->setAlpha(0.5);
    prevLock_ = true;
  }
  void onShowEnd() {
    nextArrow_->setVisible(false);
    endButton_->setVisible(true);
  }
  void onHideEnd() {
    endButton_->setVisible(false);
    nextArrow_->setVisible(true);
  }
  void onMoveTextUp() { moveY(captionPanel_, screen.top + kPanelHalfHeight); }
  void onMoveTextDown() { moveY(captionPanel_, screen.bottom - kPanelHalfHeight + 0.03 * H); }
  void onShowText() { fade(captionPanel_, 1); }
  void onHideText() { fade(captionPanel_, 0); }

  // One finish, one "Done", one change of screen, whatever arrives later.
  void onLearnFinish() {
    if (finished_) return;
    finished_ = true;
    G_analytics.logEventFunc(G_ANALYTICS_TOPIC[topic_], "Interaction", "Done");
    eng::TweenSpec fadeOut;
    fadeOut.delay = 1;
    fadeOut.time = 1000;
    fadeOut.alpha = 0;
    fadeOut.onComplete = [this] { go(kMenuScreen, 400, true); };
    tween(exercise_->group(), std::move(fadeOut));
  }

  // Panel tweens start at once and last one unit.
  void fade(const eng::ObjectPtr& o, double alpha) {
    eng::TweenSpec spec;
    spec.time = kUnit;
    spec.alpha = alpha;
    tween(o, std::move(spec));
  }
  void moveY(const eng::ObjectPtr& o, double y) {
    eng::TweenSpec spec;
    spec.time = kUnit;
    spec.y = y;
    tween(o, std::move(spec));
  }
  void tween(const eng::ObjectPtr& o, eng::TweenSpec spec) {
    spec.owner = view()->scope();
    eng::Engine::current().tweens().to(o, std::move(spec));
  }
  static void say(const std::string& line) { eng::Engine::current().console().write(line); }

  int topic_ = 1;
  bool nextLock_ = false;
  bool prevLock_ = false;
  bool endSpent_ = false;
  bool finished_ = false;
  std::unique_ptr<StepModule> exercise_;
  std::shared_ptr<eng::Image> background_, captionPanel_, nextArrow_, prevArrow_, endButton_;
  std::shared_ptr<MenuBar> menuBar_;
  std::vector<eng::ListenerId> eventListeners_;
  eng::ListenerId backgroundTouch_ = 0, nextTouch_ = 0, endTouch_ = 0, prevTouch_ = 0;
};

}  // namespace

std::unique_ptr<eng::Screen> newScene05InteractScreen() {
  return std::make_unique<Scene05InteractScreen>();
}

}  // namespace mirelune
