#include "LearnSection.h"

#include "LearnScreenParts.h"
#include "classes/steps/StepLists.h"
#include "classes/steps/lesson/LessonDef.h"
#include "classes/steps/lesson/LessonPlayer.h"
#include "classes/topics/Topics.h"
#include "scenes.h"

namespace mirelune {

void registerLearnScreens(eng::ScreenManager& screens) {
  screens.registerScreen(kLearnPromptScreen, newScene04InstructionLearnScreen);
  screens.registerScreen(kLearnScreen, newScene05LearnScreen);
  screens.registerScreen(kLearningPauseScreen, newScene06LearningPauseScreen);
}

std::unique_ptr<StepModule> newLesson(int topic) {
  return std::make_unique<lesson::LessonPlayer>(topicRow(topic).lesson());
}

std::vector<std::string> learnAssets() {
  std::vector<std::string> assets = {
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
      // Lesson host (the topics' titles, backgrounds and lessons come from the topic table).
      "img2/GUI/sceneTextField.png",
      "img2/GUI/interfaceArrowRight.png",
      "img2/GUI/interfaceArrowLeft.png",
      "img2/GUI/End.png",
  };
  for (const TopicRow& row : topicTable()) {
    for (std::string& path : lessonAssets(row.lesson())) assets.push_back(std::move(path));
  }
  return assets;
}

std::vector<AppText> learnTexts() {
  using namespace learn_parts;
  std::vector<AppText> texts;
  for (const BoxedText& t : promptTexts()) texts.push_back({kRobotoBold, t.size, t.text});
  for (const BoxedText& t : pauseTexts()) texts.push_back({kRobotoBold, t.size, t.text});
  texts.push_back({kRobotoBold, kTitleSize, kTitle});
  texts.push_back({kRobotoBold, 15, kPromptQuestion});
  texts.push_back({kSystemBold, 23, kPromptClockLabel});
  texts.push_back({kSystemFont, 28, "00:00 0123456789"});

  for (const TopicRow& row : topicTable())
    for (AppText& t : lessonTexts(row.lesson())) texts.push_back(std::move(t));
  return texts;
}

}  // namespace mirelune
