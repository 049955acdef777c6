// The lesson host: one topic's lesson over its background, with the title, the caption
// panel, the menu bar and the three step controls.
#include <functional>
#include <memory>
#include <vector>

#include "LearnSection.h"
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
constexpr double kUnit = 500;           // every panel and title tween
constexpr double kPanelHalfHeight = 36;  // half the panel's unscaled height, for every topic
constexpr double kArrowW = 39, kArrowH = 70.98;

class Scene05LearnScreen : public eng::Screen {
 public:
  void create(const eng::Params& params) override {
    topic_ = topicNumber(params.number(dataKindOfTopic).value_or(1));
    spaced_ = params.boolean(kSpacedLearningField).value_or(false);
    const auto& v = view();

    auto background = newImage(Backgrounds[topic_], 1.2 * W, 1.3 * H, "background");
    background->moveTo(screen.centerX, screen.centerY);
    v->insert(background);

    lesson_ = newLesson(topic_);
    v->insert(lesson_->group());

    title_ = newImage(Scene03TitleImage[topic_], 286, 25, "topicTitle");
    title_->moveTo(screen.left + 211, screen.top + 22.5);
    v->insert(title_);

    captionPanel_ = newImage("img2/GUI/sceneTextField.png", 384, 72, "captionPanel");
    if (topic_ == 4) {
      captionPanel_->setYScale(0.85);
      captionPanel_->moveTo(screen.centerX - 0.01 * W, screen.bottom - kPanelHalfHeight + 0.03 * H);
    } else {
      captionPanel_->moveTo(screen.centerX, screen.bottom - kPanelHalfHeight);
    }
    v->insert(captionPanel_);
    v->insert(lesson_->textLabel());

    menuBar_ = MenuBar::create();
    v->insert(menuBar_);
    attachMenuBar();

    const double arrowY = screen.bottom - kArrowH / 2;
    nextArrow_ = newImage("img2/GUI/interfaceArrowRight.png", kArrowW, kArrowH, "nextArrow");
    nextArrow_->moveTo(screen.right - 24.5, arrowY);
    nextArrow_->setAlpha(0.5);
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
    // The lesson's first lock events came before anyone listened.
    onLockPrev();
    onLockNext();
    onHideEnd();
    listen(engine);
  }

  void exit() override { stopListening(); }

  void destroy() override {
    stopListening();
    if (menuBar_) menuBar_->destroy();
    if (lesson_) lesson_->group()->removeSelf();
    lesson_.reset();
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
      go(kTopicScreen, 400, true);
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
    const std::pair<const char*, void (Scene05LearnScreen::*)()> reactions[] = {
        {MOVETEXTUP, &Scene05LearnScreen::onMoveTextUp},
        {MOVETEXTDOWN, &Scene05LearnScreen::onMoveTextDown},
        {SHOWTEXT, &Scene05LearnScreen::onShowText},
        {HIDETEXT, &Scene05LearnScreen::onHideText},
        {TITLEREMOVE, &Scene05LearnScreen::onTitleRemove},
        {UNLOCKNEXT, &Scene05LearnScreen::onUnlockNext},
        {LOCKNEXT, &Scene05LearnScreen::onLockNext},
        {UNLOCKPREV, &Scene05LearnScreen::onUnlockPrev},
        {LOCKPREV, &Scene05LearnScreen::onLockPrev},
        {LEARNFINISH, &Scene05LearnScreen::onLearnFinish},
        {SHOWENDBUTTON, &Scene05LearnScreen::onShowEnd},
        {HIDEENDBUTTON, &Scene05LearnScreen::onHideEnd},
    };
    for (const auto& [name, reaction] : reactions) {
      auto fn = reaction;
      eventListeners_.push_back(engine.events().add(
          name,
          [this, fn](eng::Event& e) {
            // Only our own lesson speaks to us; a discarded one never does.
            if (!lesson_ || e.target != lesson_->group()) return false;
            (this->*fn)();
            return false;
          },
          view()->scope()));
    }
    nextTouch_ = nextArrow_->addTouchListener([this](eng::TouchEvent& e) { return onNext(e); });
    endTouch_ = endButton_->addTouchListener([this](eng::TouchEvent& e) { return onEnd(e); });
    prevTouch_ = prevArrow_->addTouchListener([this](eng::TouchEvent& e) { return onPrev(e); });
  }

  void stopListening() {
    eng::Engine& engine = eng::Engine::current();
    for (eng::ListenerId id : eventListeners_) engine.events().remove(id);
    eventListeners_.clear();
    if (nextTouch_) nextArrow_->removeTouchListener(nextTouch_);
    if (endTouch_) endButton_->removeTouchListener(endTouch_);
    if (prevTouch_) prevArrow_->removeTouchListener(prevTouch_);
    nextTouch_ = endTouch_ = prevTouch_ = 0;
  }

  // Controls: never consume a touch, take no focus; act on release.
  bool onNext(eng::TouchEvent& e) {
    if (nextLock_ || finished_) return false;
    if (e.phase == eng::Phase::Began) {
      G_PlayClick();
      nextArrow_->setAlpha(0.5);
    } else if (e.phase == eng::Phase::Ended) {
      nextArrow_->setAlpha(1);
      lesson_->nextStep();
    }
    return false;
  }

  bool onEnd(eng::TouchEvent& e) {
    if (nextLock_ || finished_) return false;
    if (e.phase == eng::Phase::Began) {
      G_PlayClick();
    } else if (e.phase == eng::Phase::Ended) {
      lesson_->nextStep();
    }
    return false;
  }

  bool onPrev(eng::TouchEvent& e) {
    if (prevLock_ || finished_) return false;
    if (e.phase == eng::Phase::Began) {
      G_PlayClick();
      prevArrow_->setAlpha(0.5);
    } else if (e.phase == eng::Phase::Ended) {
      prevArrow_->setAlpha(1);
      lesson_->prevStep();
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
    nextArrow_->setAlpha(0.5);
    nextLock_ = true;
  }
  void onUnlockPrev() {
    say("unlock prev");
    prevArrow_->setAlpha(1);
    prevLock_ = false;
  }
  void onLockPrev() {
    say("lock prev");
    prevArrow_->setAlpha(0.5);
    prevLock_ = true;
  }
  void onShowEnd() {
    say("show end");
    nextArrow_->setVisible(false);
    endButton_->setVisible(true);
  }
  void onHideEnd() {
    say("hide end");
    endButton_->setVisible(false);
    nextArrow_->setVisible(true);
  }
  void onTitleRemove() { fade(title_, 0); }
  void onMoveTextUp() { moveY(captionPanel_, screen.top + kPanelHalfHeight); }
  void onMoveTextDown() { moveY(captionPanel_, screen.bottom - kPanelHalfHeight + 0.03 * H); }
  void onShowText() { fade(captionPanel_, 1); }
  void onHideText() { fade(captionPanel_, 0); }

  // One finish, one "Done", one change of screen, whatever arrives later.
  void onLearnFinish() {
    if (finished_) return;
    finished_ = true;
    G_analytics.logEventFunc(G_ANALYTICS_TOPIC[topic_], "Learn", "Done");
    eng::TweenSpec fadeOut;
    fadeOut.delay = 1;
    fadeOut.time = 1000;
    fadeOut.alpha = 0;
    fadeOut.onComplete = [this] { go(spaced_ ? kLearningPauseScreen : kMenuScreen, 400, true); };
    tween(lesson_->group(), std::move(fadeOut));
  }

  // Panel and title tweens start at once and last one unit.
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
  static void say(const char* line) { eng::Engine::current().console().write(line); }

  int topic_ = 1;
  bool spaced_ = false;
  bool nextLock_ = false;
  bool prevLock_ = false;
  bool finished_ = false;
  std::unique_ptr<StepModule> lesson_;
  std::shared_ptr<eng::Image> title_, captionPanel_, nextArrow_, prevArrow_, endButton_;
  std::shared_ptr<MenuBar> menuBar_;
  std::vector<eng::ListenerId> eventListeners_;
  eng::ListenerId nextTouch_ = 0, endTouch_ = 0, prevTouch_ = 0;
};

}  // namespace

std::unique_ptr<eng::Screen> newScene05LearnScreen() { return std::make_unique<Scene05LearnScreen>(); }

}  // namespace mirelune
