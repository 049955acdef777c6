// The section menu of one topic: Learn, Interact and Test, and the way back.
#include <optional>
#include <vector>

#include "classes/AppServices.h"
#include "classes/constants/sceneArrays.h"
#include "classes/constants/screen.h"
#include "classes/interface/Art.h"
#include "engine/engine.h"
#include "scenes.h"

namespace mirelune {

namespace {

struct SectionButton {
  const char* name;
  const char* normal;
  const char* pressed;
  double heightFactor;  // height-to-width ratio of the art
  double dx, dy;        // centre, from the content centre
  const char* action;   // analytics action, also the section
};

constexpr double kButtonWidth = 175;
constexpr SectionButton kSections[] = {
    {"buttonLearning", "img2/GUI/scene03LearnButton.png", "img2/GUI/scene03LearnButtonOver.png",
     0.5490445859872611, 20, -55, "Learn"},
    {"buttonInteract", "img2/GUI/scene03InteractButton.png",
     "img2/GUI/scene03InteractButtonOver.png", 0.5720164609053497, 110, 30, "Interaction"},
    {"buttonTest", "img2/GUI/scene03TestButton.png", "img2/GUI/scene03TestButtonOver.png",
     0.7192716236722306, -85, 50, "Test"},
};

class Scene03MenuScreen : public eng::Screen {
 public:
  void create(const eng::Params& params) override {
    topic_ = topicNumber(params.number(dataKindOfTopic).value_or(1));
    const auto& v = view();

    auto background = newImage("img2/GUI/scene03MenuScreen.png", 1.2 * eng::kContentWidth,
                               1.2 * eng::kContentHeight, "background");
    background->moveTo(screen.centerX, screen.centerY);
    v->insert(background);

    auto arrow = newImage("img2/GUI/arrowRounded.png", 218.4, 181, "roundedArrow");
    arrow->moveTo(screen.centerX, screen.centerY);
    v->insert(arrow);

    auto title = newImage(Scene03TitleImage[topic_], 286, 25, "topicTitle");
    title->setAnchor(0, 0);
    title->moveTo(screen.left + 22, screen.top + 10);
    v->insert(title);

    for (const SectionButton& s : kSections) {
      eng::ButtonOptions opts;
      opts.normal = s.normal;
      opts.pressed = s.pressed;
      opts.width = kButtonWidth;
      opts.height = kButtonWidth * s.heightFactor;
      opts.onPress = [](eng::TouchEvent&) { G_PlayClick(); };
      const std::string action = s.action;
      opts.onRelease = [this, action](eng::TouchEvent&) { startSection(action); };
      auto button = newButton(std::move(opts), s.name);
      button->moveTo(screen.centerX + s.dx, screen.centerY + s.dy);
      v->insert(button);
      buttons_.push_back(button);
    }

    eng::ButtonOptions back;
    back.normal = "img2/GUI/interfaceArrowLeftMenu.png";
    back.pressed = "img2/GUI/interfaceArrowLeftOverMenu.png";
    back.width = 83;
    back.height = 27;
    back.onPress = [](eng::TouchEvent&) { G_PlayClick(); };
    back.onRelease = [this](eng::TouchEvent&) {
      eng::GotoOptions go;
      go.time = 400;
      go.params.set(dataKindOfTopic, static_cast<double>(topic_));
      eng::Engine::current().screens().gotoScene(kTopicScreen, std::move(go));
    };
    auto buttonBack = newButton(std::move(back), "buttonBack");
    buttonBack->setAnchor(0, 1);
    buttonBack->moveTo(screen.left + 30, screen.bottom - 12);
    v->insert(buttonBack);
    buttons_.push_back(buttonBack);
  }

  void enter(const eng::Params&) override {
    eng::Engine::current().screens().removeOthers();
    G_PlayMusic();
  }

  void exit() override {
    for (auto& button : buttons_) button->removeSelf();
    buttons_.clear();
  }

 private:
  void startSection(const std::string& action) {
    G_StopMusic();
    G_analytics.logEventFunc(G_ANALYTICS_TOPIC[topic_], action, "Start");
    eng::GotoOptions go;
    std::string next;
    if (action == "Test") {
      next = topicRow(topic_).testScreen;  // the test screen knows its topic: no record
    } else {
      next = action == "Learn" ? kLearnPromptScreen : kInteractScreen;
      go.time = 400;
      go.params.set(dataKindOfTopic, static_cast<double>(topic_));
    }
    eng::Engine::current().screens().gotoScene(next, std::move(go));
  }

  int topic_ = 1;
  std::vector<eng::ObjectPtr> buttons_;
};

}  // namespace

std::unique_ptr<eng::Screen> newScene03MenuScreen() { return std::make_unique<Scene03MenuScreen>(); }

}  // namespace mirelune
