#include "classes/steps/StandInNotice.h"

#include "classes/topics/Topics.h"

namespace mirelune {

std::string standInNotice(int topic, const char* what) {
  return "The " + topicRow(topic).name + " " + what + " is on its way. Press the arrow, then End, to go back to the menu.";
}

}  // namespace mirelune
