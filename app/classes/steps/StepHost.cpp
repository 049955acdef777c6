#include "classes/steps/StepHost.h"

#include <utility>

#include "classes/AppServices.h"
#include "classes/constants/sceneArrays.h"
#include "classes/constants/screen.h"
#include "classes/constants/screenNames.h"
#include "classes/interface/Art.h"
#include "classes/interface/InfoWindow.h"
#include "classes/steps/lesson/StepEvents.h"
#include "engine/engine.h"

namespace mirelune {

namespace {

using namespace step_events;

constexpr double W = eng::kContentWidth;
constexpr double H = eng::kContentHeight;
constexpr double kUnit = 500;            // every caption panel tween
constexpr double kPanelHalfHeight = 36;  // half the panel's unscaled height, for every topic
constexpr double kArrowW = 39, kArrowH = 70.98;

}  // namespace

void StepHost::create(const eng::Params& params) {
  topic_ = topicNumber(params.number(dataKindOfTopic).value_or(1));
  const auto& v = view();

  background_ = newImage(Backgrounds[topic_], 1.2 * W, 1.3 * H, "background");
  background_->moveTo(screen.centerX, screen.centerY);
  v->insert(background_);

  module_ = newModule(topic_);
  v->insert(module_->group());

  createOverModule(params);

  captionPanel_ = newImage("img2/GUI/sceneTextField.png", 384, 72, "captionPanel");
  const CaptionPanelStyle& panel = topicRow(topic_).panel;
  captionPanel_->setYScale(panel.yScale);
  captionPanel_->moveTo(screen.centerX + panel.dxOfWidth * W, screen.bottom - kPanelHalfHeight + panel.dyOfHeight * H);
  v->insert(captionPanel_);
  v->insert(module_->textLabel());

  menuBar_ = MenuBar::create();
  v->insert(menuBar_);
  attachMenuBar();

  const double arrowY = screen.bottom - kArrowH / 2;
  nextArrow_ = newImage("img2/GUI/interfaceArrowRight.png", kArrowW, kArrowH, "nextArrow");
  nextArrow_->moveTo(screen.right - 24.5, arrowY);
  nextArrow_->setAlpha(style_.nextLockedAlpha);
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

void StepHost::enter(const eng::Params&) {
  eng::Engine::current().screens().removeOthers();
  // The module's first step began before anyone listened.
  onLockPrev();
  onLockNext();
  onHideEnd();
  listen();
}

void StepHost::exit() { listening_.end(); }

void StepHost::destroy() {
  listening_.end();
  if (menuBar_) menuBar_->destroy();
  if (module_) module_->group()->removeSelf();
  module_.reset();
}

void StepHost::attachMenuBar() {
  menuBar_->addEventListener(MENUBARBACK, [this](eng::Event&) {
    go(kRestartScreen, 100, true);
    return true;
  });
  menuBar_->addEventListener(MENUBARINFO, [](eng::Event&) {
    InfoWindow::create();
    return true;
  });
  menuBar_->addEventListener(MENUBAREXIT, [this](eng::Event&) {
    go(kTopicScreen, 400, style_.exitKeepsTopic);
    return true;
  });
}

void StepHost::go(const char* screenName, double fadeMs, bool withTopic) {
  eng::GotoOptions opts;
  opts.time = fadeMs;
  if (withTopic) opts.params.set(dataKindOfTopic, static_cast<double>(topic_));
  eng::Engine::current().screens().gotoScene(screenName, std::move(opts));
}

void StepHost::listen() {
  listening_.renew();
  const std::pair<const char*, void (StepHost::*)()> reactions[] = {
      {MOVETEXTUP, &StepHost::onMoveTextUp},     {MOVETEXTDOWN, &StepHost::onMoveTextDown},
      {SHOWTEXT, &StepHost::onShowText},         {HIDETEXT, &StepHost::onHideText},
      {UNLOCKNEXT, &StepHost::onUnlockNext},     {LOCKNEXT, &StepHost::onLockNext},
      {UNLOCKPREV, &StepHost::onUnlockPrev},     {LOCKPREV, &StepHost::onLockPrev},
      {LEARNFINISH, &StepHost::onLearnFinish},   {SHOWENDBUTTON, &StepHost::onShowEnd},
      {HIDEENDBUTTON, &StepHost::onHideEnd},
  };
  for (const auto& [name, reaction] : reactions) {
    auto fn = reaction;
    addReaction(name, [this, fn] { (this->*fn)(); });
  }
  addTouch(nextArrow_, [this](eng::TouchEvent& e) { return onNext(e); });
  addTouch(endButton_, [this](eng::TouchEvent& e) { return onEnd(e); });
  addTouch(prevArrow_, [this](eng::TouchEvent& e) { return onPrev(e); });
  listenOwn();
}

void StepHost::addReaction(const char* eventName, std::function<void()> reaction) {
  eng::Engine::current().events().add(
      eventName,
      [this, reaction = std::move(reaction)](eng::Event& e) {
        // Only our own module speaks to us; a discarded one never does.
        if (!module_ || e.target != module_->group()) return false;
        reaction();
        return false;
      },
      listening_.ref());
}

void StepHost::addTouch(const eng::ObjectPtr& object, eng::TouchListener listener) {
  object->addTouchListener(std::move(listener), listening_.ref());
}

// The arrows take no focus: each acts on whatever phase reaches it; locked, they let every
// touch pass.
bool StepHost::onNext(eng::TouchEvent& e) {
  if (nextLock_ || finished_) return false;
  if (e.phase == eng::Phase::Began) {
    G_PlayClick();
    nextArrow_->setAlpha(0.5);
  } else if (e.phase == eng::Phase::Ended) {
    if (style_.nextLocksOnRelease) {
      nextArrow_->setAlpha(style_.nextLockedAlpha);
      nextLock_ = true;
    } else {
      nextArrow_->setAlpha(1);
    }
    module_->nextStep();
  }
  return style_.arrowsKeepTouches;
}

bool StepHost::onPrev(eng::TouchEvent& e) {
  if (prevLock_ || finished_) return false;
  if (e.phase == eng::Phase::Began) {
    G_PlayClick();
    prevArrow_->setAlpha(0.5);
  } else if (e.phase == eng::Phase::Ended) {
    prevArrow_->setAlpha(1);
    module_->prevStep();
  }
  return style_.arrowsKeepTouches;
}

void StepHost::onUnlockNext() {
  say("unlock next");
  nextArrow_->setAlpha(1);
  nextLock_ = false;
}
void StepHost::onLockNext() {
  say("lock next");
  nextArrow_->setAlpha(style_.nextLockedAlpha);
  nextLock_ = true;
}
void StepHost::onUnlockPrev() {
  if (style_.logsPrevAndEnd) say("unlock prev");
  prevArrow_->setAlpha(1);
  prevLock_ = false;
}
void StepHost::onLockPrev() {
  if (style_.logsPrevAndEnd) say("lock prev");
  prevArrow_->setAlpha(0.5);
  prevLock_ = true;
}
void StepHost::onShowEnd() {
  if (style_.logsPrevAndEnd) say("show end");
  nextArrow_->setVisible(false);
  endButton_->setVisible(true);
}
void StepHost::onHideEnd() {
  if (style_.logsPrevAndEnd) say("hide end");
  endButton_->setVisible(false);
  nextArrow_->setVisible(true);
}
void StepHost::onMoveTextUp() { moveY(captionPanel_, screen.top + kPanelHalfHeight); }
void StepHost::onMoveTextDown() {
  moveY(captionPanel_, screen.bottom - kPanelHalfHeight + 0.03 * H);
}
void StepHost::onShowText() { fade(captionPanel_, 1); }
void StepHost::onHideText() { fade(captionPanel_, 0); }

// One finish, one "Done", one change of screen, whatever arrives later.
void StepHost::onLearnFinish() {
  if (finished_) return;
  finished_ = true;
  G_analytics.logEventFunc(G_ANALYTICS_TOPIC[topic_], style_.analyticsAction, "Done");
  eng::TweenSpec fadeOut;
  fadeOut.delay = 1;
  fadeOut.time = 1000;
  fadeOut.alpha = 0;
  fadeOut.onComplete = [this] { go(finishScreen(), 400, true); };
  tween(module_->group(), std::move(fadeOut));
}

// Panel tweens start at once and last one unit.
void StepHost::fade(const eng::ObjectPtr& object, double alpha) {
  eng::TweenSpec desc;
  desc.time = kUnit;
  desc.alpha = alpha;
  tween(object, std::move(desc));
}
void StepHost::moveY(const eng::ObjectPtr& object, double y) {
  eng::TweenSpec desc;
  desc.time = kUnit;
  desc.y = y;
  tween(object, std::move(desc));
}
void StepHost::tween(const eng::ObjectPtr& object, eng::TweenSpec desc) {
  desc.owner = view()->scope();
  eng::Engine::current().tweens().to(object, std::move(desc));
}

void StepHost::say(const std::string& line) { eng::Engine::current().console().write(line); }

}  // namespace mirelune
