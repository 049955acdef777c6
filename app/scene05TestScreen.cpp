#include "scene05TestScreen.h"

#include <cstdio>

#include "classes/AppServices.h"
#include "classes/constants/screen.h"
#include "classes/interface/Art.h"
#include "classes/interface/InfoWindow.h"
#include "classes/interface/MenuBar.h"
#include "classes/steps/questions/QuestionArt.h"
#include "engine/engine.h"
#include "scenes.h"

namespace mirelune {

using namespace questions;

namespace {

eng::Engine& engine() { return eng::Engine::current(); }
void log(const std::string& line) { engine().console().write(line); }

std::string numberText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.14g", v);
  return buf;
}

}  // namespace

void TestScreen::create(const eng::Params&) {
  questionList_ = setup_.questionList ? setup_.questionList() : QuestionList{};

  background_ = newImage("img2/Testing/testBackground.png", 570, 360, "background");
  background_->moveTo(screen.centerX, screen.centerY);

  menuBar_ = MenuBar::create();
  menuBar_->addEventListener(MENUBARBACK, [](eng::Event&) {
    engine().screens().gotoScene(kRestartScreen, {.time = 100, .params = {}});
    return false;
  });
  menuBar_->addEventListener(MENUBAREXIT, [](eng::Event&) {
    engine().screens().gotoScene(kTopicScreen, {.time = eng::ScreenManager::kDefaultFadeMs, .params = {}});
    return false;
  });
  menuBar_->addEventListener(MENUBARINFO, [](eng::Event&) {
    InfoWindow::create();
    return false;
  });

  nextArrow_ = newImage("img2/GUI/interfaceArrowRight.png", 39, 39, "nextArrow");
  nextArrow_->moveTo(screen.right - 24.5, screen.bottom - 30.5);
  nextArrow_->addTouchListener([this](eng::TouchEvent& e) { return onNextArrow(e); });

  if (!questionList_.empty()) {
    currentQuestion_ = questionList_.front()();
    attachQuestionHandlers(currentQuestion_);
  }

  view()->insert(background_);
  if (currentQuestion_) view()->insert(currentQuestion_);
  view()->insert(menuBar_);
  view()->insert(nextArrow_);
}

void TestScreen::enter(const eng::Params&) { engine().screens().removeOthers(); }

void TestScreen::exit() {
  // Leaving during the last fade-out cancels it, so the results screen never opens late.
  left_ = true;
  if (endFade_) engine().tweens().cancel(endFade_);
  endFade_ = 0;
}

void TestScreen::destroy() {
  if (menuBar_) menuBar_->destroy();
  if (currentQuestion_) currentQuestion_->removeSelf();
  currentQuestion_.reset();
}

void TestScreen::attachQuestionHandlers(const QuestionPtr& q) {
  const QuestionModule* raw = q.get();
  // Only the question on show steers the arrow; a leaving one has nothing more to say.
  q->addEventListener(UNLOCKNEXT, [this, raw](eng::Event&) {
    if (currentQuestion_.get() != raw) return false;
    log("onUnlockNext");
    setLocked(false);
    return false;
  });
  q->addEventListener(LOCKNEXT, [this, raw](eng::Event&) {
    if (currentQuestion_.get() != raw) return false;
    log("onLockNext");
    setLocked(true);
    return false;
  });
}

void TestScreen::setLocked(bool locked) {
  isLocked_ = locked;
  nextArrow_->setAlpha(locked ? 0.5 : 1);
}

bool TestScreen::onNextArrow(const eng::TouchEvent& e) {
  // Acts on the press; never keeps the touch from what lies beneath.
  if (e.phase != eng::Phase::Began) return false;
  if (isLocked_ || ending_ || !currentQuestion_) return false;
  G_PlayClick();
  log("next button");
  ++questionIndex_;
  const Fifths taken = currentQuestion_->scoreFifths();
  scoreSum_ += taken;
  percentage_ = testPercentage(scoreSum_, questionCount());
  log("Question score: " + pointsText(taken));
  log("Percentage: " + numberText(percentage_));
  // The arrow stays locked until the next question is answered.
  setLocked(true);
  if (questionIndex_ <= questionCount())
    changeOver();
  else
    endTest();
  return false;
}

void TestScreen::changeOver() {
  std::weak_ptr<QuestionModule> leaving = currentQuestion_;
  eng::TweenSpec out = alphaTween(1, 1000, 0);
  out.onComplete = [leaving] {
    if (auto q = leaving.lock()) q->removeSelf();
  };
  engine().tweens().to(currentQuestion_, out);

  currentQuestion_ = questionList_.at(static_cast<std::size_t>(questionIndex_ - 1))();
  // Below the menu bar and the arrow, so no question picture ever covers them.
  view()->insert(view()->indexOf(menuBar_.get()), currentQuestion_);
  currentQuestion_->setAlpha(0);
  attachQuestionHandlers(currentQuestion_);
  engine().tweens().to(currentQuestion_, alphaTween(1000, 1000, 1));
}

void TestScreen::endTest() {
  ending_ = true;
  eng::TweenSpec out = alphaTween(1, 1000, 0);
  out.onComplete = [this] {
    endFade_ = 0;
    if (!left_) openResults();
  };
  endFade_ = engine().tweens().to(currentQuestion_, out);
}

void TestScreen::openResults() {
  if (currentQuestion_) currentQuestion_->removeSelf();
  currentQuestion_.reset();
  log("Final Screen");
  eng::Params record;
  record.set(dataPercents, percentage_);
  record.set(dataKindOfTopic, static_cast<double>(setup_.topic));
  engine().screens().gotoScene(kFinalScreen,
                               {.time = eng::ScreenManager::kDefaultFadeMs, .params = record});
}

}  // namespace mirelune
