#include "classes/pyruvate/test/PyruvateQuestionBank.h"
#include "scene05TestScreen.h"

namespace mirelune {

std::unique_ptr<eng::Screen> newScene05TestPyruvateScreen() {
  return std::make_unique<TestScreen>(TestSetup{3, [] { return questions::questionList(pyruvate_test::pyruvateBank()); }});
}

}  // namespace mirelune
