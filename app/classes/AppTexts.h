#pragma once
#include <string>
#include <vector>

namespace mirelune {

// A text the learner can see, with the font it is drawn in.
struct AppText {
  std::string font;
  double size = 12;
  std::string text;
};

// Every learner-visible text of the app, so a test can render them all. Modules that show
// texts add theirs here.
std::vector<AppText> appTexts();

}  // namespace mirelune
