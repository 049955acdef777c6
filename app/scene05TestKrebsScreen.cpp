#include "classes/steps/questions/ComingSoonQuestion.h"
#include "scene05TestScreen.h"

namespace mirelune {

std::unique_ptr<eng::Screen> newScene05TestKrebsScreen() {
  return std::make_unique<TestScreen>(TestSetup{2, [] { return questions::comingSoonQuestionList("Krebs cycle"); }});
}

}  // namespace mirelune
