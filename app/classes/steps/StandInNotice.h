#pragma once
#include <string>

namespace mirelune {

// What a stand-in lesson or exercise says about the topic's missing `what` ("lesson",
// "exercise"): that it is on its way, and how to get back to the menu.
std::string standInNotice(int topic, const char* what);

}  // namespace mirelune
