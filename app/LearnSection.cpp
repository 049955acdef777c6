#include "LearnSection.h"

#include "LearnScreenParts.h"
#include "classes/pyruvate/learning/PyruvateLearn.h"
#include "classes/steps/lesson/LessonDef.h"
#include "classes/steps/lesson/LessonStandIn.h"
#include "scenes.h"

namespace mirelune {

void registerLearnScreens(eng::ScreenManager& screens) {
  screens.registerScreen(kLearnPromptScreen, newScene04InstructionLearnScreen);
  screens.registerScreen(kLearnScreen, newScene05LearnScreen);
  screens.registerScreen(kLearningPauseScreen, newScene06LearningPauseScreen);
}

std::unique_ptr<StepModule> newLesson(int topic) {
  switch (topic) {
    case 3:
      return pyruvate::PyruvateLearn::create();
    default:
      return lesson::newLessonStandIn(topic);
  }
}

const std::vector<std::string>& learnAssets() {
  static const std::vector<std::string> assets = {
      // Prompt and break screen.
      "img2/GUI/scene03MenuScreen.png",
      "img2/GUI/timerBlank.png",
      "img2/GUI/BrightcellLogoWhite.png",
      "img2/GUI/scene04YES.png",
      "img2/GUI/scene04YESPushed.png",
      "img2/GUI/scene04NO.png",
      "img2/GUI/scene04NOPushed.png",
      "img2/GUI/continue.png",
      "img2/GUI/continuePushed.png",
      // Lesson host (with the topic tables' titles and backgrounds).
      "img2/GUI/sceneTextField.png",
      "img2/GUI/interfaceArrowRight.png",
      "img2/GUI/interfaceArrowLeft.png",
      "img2/GUI/End.png",
      "img2/GUI/sceneBackground.png",
      "img2/ETC/ETCBackground.png",
      "img2/GUI/scene03GlycolysisTitle.png",
      "img2/GUI/scene03KrebsCycleTitle.png",
      "img2/GUI/scene03PyruvateOxydationTitle.png",
      "img2/GUI/scene03ETCTitle.png",
      // Pyruvate oxidation lesson.
      "img2/Pyruvate/cell.png",
      "img2/Pyruvate/background.png",
      "img2/Pyruvate/bigBurst.png",
      "img2/Pyruvate/enzyme.png",
      "img2/Pyruvate/1.png",
      "img2/Pyruvate/2a.png",
      "img2/Shared/horizontalBinding.png",
      "img2/Pyruvate/2b.png",
      "img2/Shared/NAD.png",
      "img2/Shared/NADH.png",
      "img2/Shared/FAD.png",
      "img2/Shared/FADH2.png",
      "img2/Shared/H.png",
      "img2/Shared/S-CoA.png",
      "img2/Shared/CO2.png",
      "img2/Pyruvate/PyruvateEquation.png",
      "img2/Pyruvate/PyruvateProductTable.png",
  };
  return assets;
}

std::vector<AppText> learnTexts() {
  using namespace learn_parts;
  std::vector<AppText> texts;
  for (const BoxedText& t : promptTexts()) texts.push_back({kRoboto, t.size, t.text});
  for (const BoxedText& t : pauseTexts()) texts.push_back({kRoboto, t.size, t.text});
  texts.push_back({kRoboto, kTitleSize, kTitle});
  texts.push_back({kRoboto, 15, kPromptQuestion});
  texts.push_back({kSystemBold, 23, kPromptClockLabel});
  texts.push_back({kSystemFont, 28, "00:00 0123456789"});

  const lesson::LessonDef pyruvate = pyruvate::pyruvateLearnDef();
  for (const std::string& c : pyruvate.captions) {
    texts.push_back({lesson::kCaptionFont, pyruvate.config.captionFontSize, c});
  }
  for (const lesson::ObjectDef& d : pyruvate.scene.objects) {
    if (d.kind == lesson::ObjectDef::Kind::Text) texts.push_back({d.font, d.fontSize, d.text});
  }
  texts.push_back({lesson::kSystemBold, pyruvate.config.labelSize, "0123456789"});
  for (int topic = 1; topic <= 4; ++topic) {
    texts.push_back({lesson::kCaptionFont, 12, lesson::lessonStandInCaption(topic)});
  }
  return texts;
}

}  // namespace mirelune
