#include "classes/steps/StandInNotice.h"

namespace mirelune {

namespace {

const char* topicName(int topic) {
  switch (topic) {
    case 1: return "Glycolysis";
    case 2: return "Krebs cycle";
    case 3: return "Pyruvate oxidation";
    default: return "Electron transport chain";
  }
}

}  // namespace

std::string standInNotice(int topic, const char* what) {
  return std::string("The ") + topicName(topic) + " " + what +
         " is on its way. Press the arrow, then End, to go back to the menu.";
}

}  // namespace mirelune
