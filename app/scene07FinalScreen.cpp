#include "scene07FinalScreen.h"

#include <filesystem>

#include "AppSwitches.h"
#include "classes/AppServices.h"
#include "classes/constants/sceneArrays.h"
#include "classes/constants/screen.h"
#include "classes/interface/Art.h"
#include "classes/interface/GlobalFn.h"
#include "classes/steps/questions/QuestionModule.h"
#include "classes/steps/questions/QuestionScore.h"
#include "classes/steps/questions/ShareResult.h"
#include "config.h"
#include "engine/engine.h"
#include "scenes.h"

namespace mirelune {

using namespace questions;

namespace {

eng::Engine& engine() { return eng::Engine::current(); }

int recordTopic(const eng::Params& params) { return topicNumber(params.number(dataKindOfTopic).value_or(1)); }

std::shared_ptr<eng::Text> newText(const std::string& text, const std::string& font, double size,
                                   const std::string& name) {
  eng::TextOptions o;
  o.text = text;
  o.font = font;
  o.size = size;
  auto t = eng::Text::create(o);
  t->name = name;
  return t;
}

}  // namespace

void FinalScreen::create(const eng::Params&) {
  auto background = newImage("img2/GUI/scene03MenuScreen.png", 570, 360, "background");
  background->moveTo(screen.centerX, screen.centerY);

  // Hangs from its offset: the middle sits half an (empty, one-line) text below it.
  title_ = newText("", kRobotoBold, 19, "title");
  title_->moveTo(screen.centerX, screen.top + (G_isIPad ? 18 : 10) + title_->height() / 2);

  percentText_ = newText("100 %", kSystemBold, 120, "percentText");
  percentText_->setColor({0, 0.4, 0.6, 1});
  percentText_->fill = {0, 0.4, 0.6, 1};
  percentText_->moveTo(screen.centerX, screen.centerY);

  auto logo = newImage("img2/GUI/BrightcellLogoWhite.png", 58, 48, "logo");
  const double rowY = screen.bottom - (G_isIPad ? 12 : 3) - 24;
  logo->moveTo(screen.left + 10 + 29, rowY);

  shareLabel_ = newText("Share your results:", kRobotoBold, 16, "shareLabel");
  shareLabel_->setAnchor(0, 0.5);
  shareLabel_->moveTo(screen.left + 10 + 58 + 30, rowY);

  const double emailX = shareLabel_->x() + shareLabel_->width() + 10 + 20;
  auto emailPressed = newImage("img2/GUI/emailPushed.png", 40, 38, "emailPressedImage");
  emailPressed->moveTo(emailX, rowY);
  email_ = newImage("img2/GUI/email.png", 40, 38, "email");
  email_->moveTo(emailX, rowY);

  const double doneX = screen.right - 10 - 39;
  auto donePressed = newImage("img2/GUI/donePushed.png", 78, 38, "donePressedImage");
  donePressed->moveTo(doneX, rowY);
  done_ = newImage("img2/GUI/done.png", 78, 38, "done");
  done_->moveTo(doneX, rowY);

  for (const eng::ObjectPtr& o : std::initializer_list<eng::ObjectPtr>{
           background, title_, percentText_, logo, shareLabel_, emailPressed, email_, donePressed, done_})
    view()->insert(o);

  iconWritten_ = saveIcon();
}

void FinalScreen::willEnter(const eng::Params& params) {
  title_->setText(testTitle(recordTopic(params)));
  shownPercent_ = questions::percentText(params.number(dataPercents).value_or(0));
  percentText_->setText(shownPercent_);
  shareSentence_ = questions::shareSentence(shownPercent_);
}

void FinalScreen::enter(const eng::Params& params) {
  G_analytics.logEventFunc(G_ANALYTICS_TOPIC[recordTopic(params)], "Test", "Done");
  isBusy_ = false;
  entered_.renew();
  email_->addTouchListener([this](eng::TouchEvent& e) { return onButton(email_, e); }, entered_.ref());
  done_->addTouchListener([this](eng::TouchEvent& e) { return onButton(done_, e); }, entered_.ref());
}

void FinalScreen::exit() {
  isBusy_ = true;
  entered_.end();
}

bool FinalScreen::onButton(const std::shared_ptr<eng::Image>& button, eng::TouchEvent& e) {
  // Every touch stops here; a busy screen swallows them without acting.
  if (isBusy_) return true;
  eng::TouchInput& touch = engine().touch();
  switch (e.phase) {
    case eng::Phase::Began:
      touch.setFocus(button, e.id);
      G_PlayClick();
      button->setAlpha(0);
      break;
    case eng::Phase::Ended:
    case eng::Phase::Cancelled:
      touch.releaseFocus(e.id);
      button->setAlpha(1);
      if (button == done_) {
        isBusy_ = true;
        engine().timers().after(
            50, [] { engine().screens().gotoScene(kTopicScreen, {.time = 400, .params = {}}); },
            view()->scope());
      } else {
        sendMail();
      }
      break;
    case eng::Phase::Moved:
      break;
  }
  return true;
}

void FinalScreen::sendMail() const {
  std::optional<std::string> attachment;
  // Only an image this run wrote goes with the mail; an old file may show another result.
  if (iconWritten_)
    attachment = (std::filesystem::path(engine().services().documentsDir) / kShareImageFile).string();
  engine().services().mail->compose(shareDraft(shownPercent_, config::shareWebAddress, attachment));
}

std::unique_ptr<eng::Screen> newScene07FinalScreen() { return std::make_unique<FinalScreen>(); }

}  // namespace mirelune
