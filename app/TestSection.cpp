#include "TestSection.h"

#include "classes/pyruvate/test/PyruvateQuestionBank.h"
#include "classes/steps/questions/ComingSoonQuestion.h"
#include "classes/steps/questions/QuestionModule.h"
#include "classes/steps/questions/ShareResult.h"
#include "scene05TestScreen.h"
#include "scene07FinalScreen.h"
#include "scenes.h"

namespace mirelune {

void registerTestScreens(eng::ScreenManager& screens) {
  screens.registerScreen(kTestScreens[1], newScene05TestGlycolysisScreen);
  screens.registerScreen(kTestScreens[2], newScene05TestKrebsScreen);
  screens.registerScreen(kTestScreens[3], newScene05TestPyruvateScreen);
  screens.registerScreen(kTestScreens[4], newScene05TestETCScreen);
  screens.registerScreen("scene07FinalScreen", newScene07FinalScreen);
}

const std::vector<std::string>& testSectionAssets() {
  static const std::vector<std::string> assets = {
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
      // Hotspot and two-picture questions.
      "img2/Testing/testETCbg.png",
      "img2/ETC/1Enzyme.png",
      "img2/ETC/CoensymeQ.png",
      // Results screen.
      "img2/GUI/scene03MenuScreen.png",
      "img2/GUI/BrightcellLogoWhite.png",
      "img2/GUI/email.png",
      "img2/GUI/emailPushed.png",
      "img2/GUI/done.png",
      "img2/GUI/donePushed.png",
      // Pyruvate oxidation questions.
      "img2/Testing/testMitochondrium.png",
      "img2/Testing/testH2.png",
      "img2/Pyruvate/enzyme.png",
      "img2/Pyruvate/1.png",
      "img2/Pyruvate/2b.png",
      "img2/Shared/NAD.png",
      "img2/Shared/S-CoA.png",
      "img2/Shared/NADH.png",
      "img2/Shared/ADP.png",
  };
  return assets;
}

std::vector<AppText> testSectionTexts() {
  using namespace questions;
  std::vector<AppText> texts;
  auto add = [&texts](const char* font, double size, const std::string& text) {
    if (!text.empty()) texts.push_back({font, size, text});
  };
  for (const AppText& t : bankTexts(pyruvate_test::pyruvateBank())) add(t.font.c_str(), t.size, t.text);
  for (const char* topic : {"Glycolysis", "Krebs cycle", "ETC"}) add(kRobotoBold, 15, ComingSoonQuestion::noticeFor(topic));
  // What the hotspot and two-picture questions show besides their question texts.
  for (const char* label : {"CoQ", "CytC"}) add(kRobotoBold, 20, label);
  for (const char* caption : {"NADH dehydrogenase", "Ubiquinone (CoQ)"}) add(kRobotoBold, 14, caption);
  for (int topic = 1; topic <= 4; ++topic) add(kRobotoBold, 19, testTitle(topic));
  add(kRobotoBold, 16, "Share your results:");
  add(kSystemBold, 120, "0123456789 %");
  return texts;
}

}  // namespace mirelune
