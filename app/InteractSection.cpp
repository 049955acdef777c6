#include "InteractSection.h"

#include "classes/steps/StepLists.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "classes/steps/interact/ExerciseStandIn.h"
#include "classes/steps/lesson/LessonDef.h"
#include "classes/topics/Topics.h"
#include "scenes.h"

namespace mirelune {

void registerInteractScreens(eng::ScreenManager& screens) {
  screens.registerScreen(kInteractScreen, newScene05InteractScreen);
}

std::unique_ptr<StepModule> newExercise(int topic) {
  const TopicRow& row = topicRow(topic);
  if (!row.exercise) return interact::newExerciseStandIn(topic);
  return std::make_unique<interact::ExercisePlayer>(row.exercise());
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
    if (!row.exercise) continue;
    for (std::string& path : exerciseAssets(row.exercise())) assets.push_back(std::move(path));
  }
  return assets;
}

std::vector<AppText> interactTexts() {
  std::vector<AppText> texts;
  for (const TopicRow& row : topicTable()) {
    if (row.exercise) {
      for (AppText& t : exerciseTexts(row.exercise())) texts.push_back(std::move(t));
    } else {
      texts.push_back({lesson::kCaptionFont, 12, interact::exerciseStandInInstruction(row.number)});
    }
  }
  return texts;
}

}  // namespace mirelune
