// The spaced-learning prompt: explains spaced learning and asks whether to enable it for
// the lesson about to open.
#include <memory>
#include <string>

#include "LearnSection.h"
#include "LearnScreenParts.h"
#include "classes/AppServices.h"
#include "classes/constants/sceneArrays.h"
#include "classes/constants/screen.h"
#include "classes/interface/Art.h"
#include "engine/engine.h"
#include "scenes.h"

namespace mirelune {

namespace {

class Scene04InstructionLearnScreen : public eng::Screen {
 public:
  void create(const eng::Params&) override {
    const auto& v = view();
    const double row = learn_parts::buttonRow();

    learn_parts::addBackground(*v);
    learn_parts::addClockPicture(*v);

    auto clock = learn_parts::label(learn_parts::kPromptClockLabel, mirelune::kSystemBold, 23,
                                    learn_parts::kClockGreen, "clockLabel");
    clock->moveTo(412, 170);
    v->insert(clock);

    for (const learn_parts::BoxedText& t : learn_parts::promptTexts()) {
      v->insert(learn_parts::boxed(t));
    }

    learn_parts::addLogo(*v, row);

    auto question = learn_parts::label(learn_parts::kPromptQuestion, mirelune::kRobotoBold, 15,
                                       learn_parts::kWhite, "question");
    question->moveTo(210, row);
    v->insert(question);

    learn_parts::addTitle(*v);

    yes_ = addButton("img2/GUI/scene04YESPushed.png", "img2/GUI/scene04YES.png", "yes",
                     screen.centerX + 100, row);
    no_ = addButton("img2/GUI/scene04NOPushed.png", "img2/GUI/scene04NO.png", "no",
                    screen.centerX + 185, row);
  }

  void enter(const eng::Params& params) override {
    eng::Engine::current().screens().removeOthers();
    topic_ = topicNumber(params.number(dataKindOfTopic).value_or(1));
    busy_ = false;
    entered_.renew();
    yes_->addTouchListener([this](eng::TouchEvent& e) { return onAnswer(e, yes_); }, entered_.ref());
    no_->addTouchListener([this](eng::TouchEvent& e) { return onAnswer(e, no_); }, entered_.ref());
  }

  void exit() override {
    busy_ = true;
    entered_.end();
  }

 private:
  std::shared_ptr<eng::Image> addButton(const char* pressedPath, const char* path,
                                        const char* name, double x, double y) {
    auto pressed = newImage(pressedPath, 77, 38, std::string(name) + "Pushed");
    pressed->moveTo(x, y);
    view()->insert(pressed);
    auto button = newImage(path, 77, 38, name);
    button->moveTo(x, y);
    view()->insert(button);
    return button;
  }

  // The same for both buttons: the answer is the pressed button's, wherever the touch ends.
  bool onAnswer(eng::TouchEvent& e, const std::shared_ptr<eng::Image>& button) {
    if (busy_) return true;
    eng::Engine& engine = eng::Engine::current();
    if (e.phase == eng::Phase::Began) {
      engine.touch().setFocus(button, e.id);
      button->setAlpha(0);
      G_PlayClick();
    } else if (e.phase == eng::Phase::Ended || e.phase == eng::Phase::Cancelled) {
      engine.touch().releaseFocus(e.id);
      button->setAlpha(1);
      const bool yes = button->name == "yes";
      busy_ = true;
      engine.timers().after(
          50,
          [this, yes] {
            eng::GotoOptions opts;
            opts.time = 400;
            opts.params.set(kSpacedLearningField, yes);
            opts.params.set(dataKindOfTopic, static_cast<double>(topic_));
            eng::Engine::current().screens().gotoScene(kLearnScreen, std::move(opts));
          },
          view()->scope());
    }
    return true;
  }

  int topic_ = 1;
  bool busy_ = false;
  std::shared_ptr<eng::Image> yes_, no_;
  // From enter to exit: owns the buttons' listeners.
  eng::Scope entered_;
};

}  // namespace

std::unique_ptr<eng::Screen> newScene04InstructionLearnScreen() {
  return std::make_unique<Scene04InstructionLearnScreen>();
}

}  // namespace mirelune
