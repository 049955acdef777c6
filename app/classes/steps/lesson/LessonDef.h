#pragma once
#include <string>
#include <vector>

#include "classes/steps/lesson/SceneTable.h"
#include "classes/steps/lesson/StepTable.h"
#include "classes/steps/stages/CaptionLabel.h"

namespace mirelune::lesson {

// The caption's font.
inline constexpr const char* kCaptionFont = stages::kCaptionFont;

// Where the four lessons differ in their common frame.
struct LessonConfig {
  int topic = 0;
  int lastStep = 0;              // N, the finish step; N - 1 is the end step
  double labelSize = 17;         // page number and most labels
  double captionFontSize = 12;   // textLabel
  double captionHomeOffset = 20; // home y = bottom - h / 2 - offset
  bool homeInFields = false;     // home kept in the label's x1 and y1 instead of keyframe 1
  double captionDownExtra = 0;   // MOVETEXTDOWN takes the caption this far below its home
  double playStart = 1;          // units; where a forward step's running delay starts
  double revertStart = 0.4;      // units; the same for a backward step
  bool logBackwardDelay = false; // console line with a backward step's final running delay
};

struct LessonDef {
  LessonConfig config;
  SceneDef scene;
  StepTable steps;
  // Entry k is the caption of step k (index k - 1); an entry may be empty.
  std::vector<std::string> captions;
};

// The caption's home, kept on the label when homeInFields is set.
using CaptionHome = stages::CaptionHome;

}  // namespace mirelune::lesson
