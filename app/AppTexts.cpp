#include "classes/AppTexts.h"

#include "InteractSection.h"
#include "LearnSection.h"
#include "TestSection.h"

namespace mirelune {

std::vector<AppText> appTexts() {
  std::vector<AppText> texts;
  auto add = [&texts](const std::vector<AppText>& more) {
    texts.insert(texts.end(), more.begin(), more.end());
  };
  add(learnTexts());
  add(interactTexts());
  add(testSectionTexts());
  return texts;
}

}  // namespace mirelune
