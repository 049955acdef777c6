#include "classes/AppTexts.h"

#include "standins/StandInScreen.h"

namespace mirelune {

std::vector<AppText> appTexts() {
  std::vector<AppText> texts;
  auto add = [&texts](const std::vector<AppText>& more) {
    texts.insert(texts.end(), more.begin(), more.end());
  };
  add(standInTexts());
  return texts;
}

}  // namespace mirelune
