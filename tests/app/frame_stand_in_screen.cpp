#include "frame_stand_in_screen.h"

#include <cstdio>

#include "classes/constants/sceneArrays.h"
#include "classes/constants/screen.h"
#include "classes/interface/Art.h"
#include "classes/interface/InfoWindow.h"
#include "classes/interface/MenuBar.h"
#include "engine/engine.h"
#include "scenes.h"

namespace mirelune {

namespace {

constexpr const char* kFont = "Roboto-Bold";
constexpr double kNameSize = 16;
constexpr double kRecordSize = 12;

std::string valueText(const eng::Value& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (const double* d = std::get_if<double>(&v)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", *d);
    return buf;
  }
  if (const std::string* s = std::get_if<std::string>(&v)) return *s;
  return "nil";
}

class StandInScreen : public eng::Screen {
 public:
  explicit StandInScreen(StandInSpec desc) : spec_(std::move(desc)) {}

  void create(const eng::Params& params) override {
    params_ = params;
    topic_ = topicNumber(params.number(dataKindOfTopic).value_or(1));
    const auto& v = view();

    auto background = newImage(Backgrounds[topic_], 1.2 * eng::kContentWidth,
                               1.3 * eng::kContentHeight, "background");
    background->moveTo(screen.centerX, screen.centerY);
    v->insert(background);

    auto title = eng::Text::create({.text = spec_.name, .font = kFont, .size = kNameSize,
                                    .align = eng::TextAlign::Center});
    title->name = "screenName";
    title->moveTo(screen.centerX, screen.centerY - 12);
    v->insert(title);

    auto record = eng::Text::create({.text = recordText(params), .font = kFont,
                                     .size = kRecordSize, .align = eng::TextAlign::Center});
    record->name = "recordText";
    record->moveTo(screen.centerX, screen.centerY + 14);
    v->insert(record);

    menu_ = MenuBar::create();
    v->insert(menu_);
    menu_->addEventListener(MENUBARBACK, [this](eng::Event&) {
      eng::GotoOptions go;
      go.time = 100;
      if (spec_.restartWithTopic) go.params.set(dataKindOfTopic, static_cast<double>(topic_));
      eng::Engine::current().screens().gotoScene(kRestartScreen, std::move(go));
      return true;
    });
    menu_->addEventListener(MENUBAREXIT, [this](eng::Event&) {
      eng::GotoOptions go;
      go.time = spec_.exitFadeMs;
      eng::Engine::current().screens().gotoScene(kTopicScreen, std::move(go));
      return true;
    });
    menu_->addEventListener(MENUBARINFO, [](eng::Event&) {
      InfoWindow::create();
      return true;
    });
  }

  void enter(const eng::Params&) override { eng::Engine::current().screens().removeOthers(); }

  void destroy() override {
    if (menu_) menu_->destroy();
    menu_.reset();
  }

 private:
  StandInSpec spec_;
  eng::Params params_;
  int topic_ = 1;
  std::shared_ptr<MenuBar> menu_;
};

}  // namespace

const std::vector<StandInSpec>& standInSpecs() {
  static const std::vector<StandInSpec> descs = [] {
    std::vector<StandInSpec> d = {{kLearnPromptScreen, true, 400}, {kInteractScreen, true, 400}};
    for (const TopicRow& row : topicTable()) d.push_back({row.testScreen, false, eng::ScreenManager::kDefaultFadeMs});
    return d;
  }();
  return descs;
}

std::unique_ptr<eng::Screen> newStandInScreen(const StandInSpec& desc) {
  return std::make_unique<StandInScreen>(desc);
}

std::string recordText(const eng::Params& params) {
  if (params.empty()) return "no record";
  std::string text;
  for (const auto& [key, value] : params.all()) {
    if (!text.empty()) text += ", ";
    text += key + " = " + valueText(value);
  }
  return text;
}

std::vector<AppText> standInTexts() {
  std::vector<AppText> texts;
  for (const StandInSpec& desc : standInSpecs()) texts.push_back({kFont, kNameSize, desc.name});
  texts.push_back({kFont, kRecordSize, "no record"});
  for (int topic = 1; topic <= 4; ++topic) {
    eng::Params p;
    p.set(dataKindOfTopic, static_cast<double>(topic));
    texts.push_back({kFont, kRecordSize, recordText(p)});
  }
  return texts;
}

}  // namespace mirelune
