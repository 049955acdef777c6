#include "InteractSection.h"

#include "classes/steps/StepLists.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "classes/steps/lesson/LessonDef.h"
#include "classes/topics/Topics.h"
#include "scenes.h"

namespace mirelune {

void registerInteractScreens(eng::ScreenManager& screens) {
  screens.registerScreen(kInteractScreen, [] { return newScene05InteractScreen(); });
}

std::unique_ptr<StepModule> newExercise(int topic) {
  return std::make_unique<interact::ExercisePlayer>(topicRow(topic).exercise());
}

std::vector<std::string> interactAssets() {
  std::vector<std::string> assets = {
      // Exercise host (the topics' backgrounds and exercises come from the topic table).
      "img2/GUI/sceneTextField.png",
      "img2/GUI/interfaceArrowRight.png",
      "img2/GUI/interfaceArrowLeft.png",
      "img2/GUI/End.png",
  };
  for (const TopicRow& row : topicTable()) {
    for (std::string& path : exerciseAssets(row.exercise())) assets.push_back(std::move(path));
  }
  return assets;
}

std::vector<AppText> interactTexts() {
  std::vector<AppText> texts;
  for (const TopicRow& row : topicTable())
    for (AppText& t : exerciseTexts(row.exercise())) texts.push_back(std::move(t));
  return texts;
}

}  // namespace mirelune
