#include "InteractSection.h"

#include "classes/pyruvate/interact/PyruvateInteract.h"
#include "classes/steps/interact/ExerciseStandIn.h"
#include "classes/steps/lesson/LessonDef.h"
#include "scenes.h"

namespace mirelune {

void registerInteractScreens(eng::ScreenManager& screens) {
  screens.registerScreen(kInteractScreen, newScene05InteractScreen);
}

std::unique_ptr<StepModule> newExercise(int topic) {
  switch (topic) {
    case 3:
      return pyruvate::PyruvateInteract::create();
    default:
      return interact::newExerciseStandIn(topic);
  }
}

const std::vector<std::string>& interactAssets() {
  static const std::vector<std::string> assets = {
      // Exercise host (with the topic table's backgrounds).
      "img2/GUI/sceneBackground.png",
      "img2/ETC/ETCBackground.png",
      "img2/GUI/sceneTextField.png",
      "img2/GUI/interfaceArrowRight.png",
      "img2/GUI/interfaceArrowLeft.png",
      "img2/GUI/End.png",
      // Pyruvate oxidation exercise.
      "img2/Pyruvate/background.png",
      "img2/Pyruvate/bigBurst.png",
      "img2/Pyruvate/enzyme.png",
      "img2/Pyruvate/1.png",
      "img2/Shared/horizontalBinding.png",
      "img2/Pyruvate/2a.png",
      "img2/Pyruvate/2b.png",
      "img2/Shared/CO2.png",
      "img2/Shared/S-CoA.png",
      "img2/Shared/FAD.png",
      "img2/Shared/H.png",
      "img2/Shared/NAD.png",
      "img2/Shared/FADH2.png",
      "img2/Shared/NADH.png",
      "img2/Pyruvate/PyruvateProductTable.png",
  };
  return assets;
}

std::vector<AppText> interactTexts() {
  std::vector<AppText> texts;
  const interact::ExerciseDef pyruvate = pyruvate::exercise::pyruvateInteractDef();
  for (const std::string& c : pyruvate.captions) {
    texts.push_back({lesson::kCaptionFont, pyruvate.config.labelFontSize, c});
  }
  texts.push_back({lesson::kSystemBold, pyruvate.config.labelSize, "0123456789"});
  for (int topic = 1; topic <= 4; ++topic) {
    texts.push_back({lesson::kCaptionFont, 12, interact::exerciseStandInInstruction(topic)});
  }
  return texts;
}

}  // namespace mirelune
