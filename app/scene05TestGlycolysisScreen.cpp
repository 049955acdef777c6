#include "classes/steps/questions/ComingSoonQuestion.h"
#include "scene05TestScreen.h"

namespace mirelune {

std::unique_ptr<eng::Screen> newScene05TestGlycolysisScreen() {
  return std::make_unique<TestScreen>(TestSetup{1, [] { return questions::comingSoonQuestionList("Glycolysis"); }});
}

}  // namespace mirelune
