#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classes/constants/fonts.h"
#include "classes/steps/lesson/SceneTable.h"
#include "engine/display.h"

// The caption text of a lesson or an exercise (`textLabel`): made once, with its home worked
// out from caption 1, and moved up and home again with the host's caption panel.
namespace mirelune::stages {

inline constexpr const char* kCaptionFont = kRobotoBold;
inline constexpr double kCaptionWidth = 370;

// The home, kept on the label where a module asks for it (`x1`, `y1`).
struct CaptionHome {
  double x1 = 0;
  double y1 = 0;
};

// Where the modules differ in their caption.
struct CaptionStyle {
  double fontSize = 12;
  bool embossed = true;
  double homeOffset = 20;      // home y = screen.bottom - (height with caption 1) / 2 - homeOffset
  bool homeInFields = false;   // the home kept in CaptionHome
  bool homeKeyframe = false;   // keyframe 1 at the home
  // Keyframe 2 at the home's x and this y.
  std::optional<double> upKeyframeY;
  // Where the caption's own moves take its y: up to `upY`, home to the home's y + `downBy`.
  // Absent: that move leaves it where it is.
  std::optional<double> upY, downBy;
};

struct CaptionLabel {
  std::shared_ptr<eng::Text> label;  // the host inserts it, outside the module's group
  lesson::Pt home;
  std::optional<double> upY, downY;
};

// Caption `step` of a list whose entry k is the caption of step k; "" where there is none.
std::string captionOf(const std::vector<std::string>& captions, int step);

// Made showing `first` (caption 1), standing at its home.
CaptionLabel makeCaptionLabel(const CaptionStyle& style, const std::string& first);

}  // namespace mirelune::stages
