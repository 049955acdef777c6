#include "TestSection.h"

#include "classes/steps/questions/HotspotQuestion.h"
#include "classes/steps/questions/QuestionBank.h"
#include "classes/steps/questions/QuestionModule.h"
#include "classes/steps/questions/ShareResult.h"
#include "classes/steps/questions/TwoPictureQuestion.h"
#include "classes/topics/Topics.h"
#include "scene05TestScreen.h"
#include "scene07FinalScreen.h"
#include "scenes.h"

namespace mirelune {

namespace {

questions::QuestionList questionListOf(const TopicRow& row) { return questions::questionList(row.questions()); }

}  // namespace

void registerTestScreens(eng::ScreenManager& screens) {
  for (const TopicRow& row : topicTable()) {
    const int topic = row.number;
    screens.registerScreen(row.testScreen, [topic] {
      return std::make_unique<TestScreen>(TestSetup{topic, [topic] { return questionListOf(topicRow(topic)); }});
    });
  }
  screens.registerScreen(kFinalScreen, newScene07FinalScreen);
}

std::vector<std::string> testSectionAssets() {
  std::vector<std::string> assets = {
      // Test screen and the answer controls of every question kind.
      "img2/Testing/testBackground.png",
      "img2/GUI/interfaceArrowRight.png",
      "img2/Testing/interfaceA.png",
      "img2/Testing/interfaceB.png",
      "img2/Testing/interfaceC.png",
      "img2/Testing/interfaceD.png",
      "img2/Testing/interfaceE.png",
      "img2/Testing/interfaceF.png",
      "img2/Testing/interfaceATapp.png",
      "img2/Testing/interfaceBTapp.png",
      "img2/Testing/interfaceCTapp.png",
      "img2/Testing/interfaceDTapp.png",
      "img2/Testing/interfaceETapp.png",
      "img2/Testing/testv.png",
      "img2/Testing/cross.png",
      // Results screen.
      "img2/GUI/scene03MenuScreen.png",
      "img2/GUI/BrightcellLogoWhite.png",
      "img2/GUI/email.png",
      "img2/GUI/emailPushed.png",
      "img2/GUI/done.png",
      "img2/GUI/donePushed.png",
  };
  auto add = [&assets](const std::vector<std::string>& more) { assets.insert(assets.end(), more.begin(), more.end()); };
  add(questions::HotspotQuestion::assets());
  add(questions::TwoPictureQuestion::assets());
  for (const TopicRow& row : topicTable()) add(questions::bankAssets(row.questions()));
  return assets;
}

std::vector<AppText> testSectionTexts() {
  using namespace questions;
  std::vector<AppText> texts;
  auto add = [&texts](const std::string& font, double size, const std::string& text) {
    if (!text.empty()) texts.push_back({font, size, text});
  };
  for (const TopicRow& row : topicTable()) {
    for (const AppText& t : bankTexts(row.questions())) add(t.font, t.size, t.text);
    add(kRobotoBold, 19, row.testTitle);
  }
  // What the hotspot and two-picture kinds show besides their question texts.
  for (const std::string& label : HotspotQuestion::labels()) add(kRobotoBold, 20, label);
  for (const std::string& caption : TwoPictureQuestion::captions()) add(kRobotoBold, 14, caption);
  add(kRobotoBold, 16, "Share your results:");
  add(kSystemBold, 120, "0123456789 %");
  return texts;
}

}  // namespace mirelune
