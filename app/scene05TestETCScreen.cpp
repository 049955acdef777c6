#include "classes/steps/questions/ComingSoonQuestion.h"
#include "scene05TestScreen.h"

namespace mirelune {

std::unique_ptr<eng::Screen> newScene05TestETCScreen() {
  return std::make_unique<TestScreen>(TestSetup{4, [] { return questions::comingSoonQuestionList("ETC"); }});
}

}  // namespace mirelune
