#pragma once
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a lesson's steps do, as data: the rows of its forward and backward step tables.
// Times are in units of the lesson's step time, counted from the moment the step starts.
namespace mirelune::lesson {

// Object ids are the values of a lesson's own enum; the lesson group has this one.
inline constexpr int kLessonGroup = -1;

// A coordinate given as a number, or read from a keyframe when the step plays.
struct Coord {
  static constexpr int kSelf = -2;  // the keyframe of the object being moved
  double value = 0;
  int key = 0;  // > 0: keyframe `key` of `of`
  int of = kSelf;
};

enum class Verb {
  Alpha,        // fade to `alpha` (newAlpha)
  Keyframe,     // move to keyframe `key` (newPos)
  Tween,        // position, scale and rotation targets
  Text,         // set a text's string
  Event,        // dispatch a step event
  ToBack,       // send to the bottom of its group's drawing order
  CaptionUp,    // MOVETEXTUP and the caption's own move up
  CaptionDown,  // MOVETEXTDOWN and the caption's own move home
};

struct Action {
  Verb verb = Verb::Alpha;
  bool atStart = false;  // done synchronously when the step starts
  double from = 0;       // units
  double to = 0;         // units; from == to: a change of no duration at `from`
  std::vector<int> objects;
  double alpha = 0;
  int key = 0;
  std::optional<Coord> x, y;
  std::optional<double> xScale, yScale, rotation;
  std::string text;  // Text: the new string; Event: the event's name
};

struct StepRow {
  std::vector<Action> actions;
  // When the arrows come back, in units. Every row states it; it is never worked out
  // from the stages.
  double unlock = std::numeric_limits<double>::quiet_NaN();
  bool hasUnlock() const { return !std::isnan(unlock); }
};

struct StepTable {
  std::map<int, StepRow> forward;   // branches of playStep, by step
  std::map<int, StepRow> backward;  // branches of revertStep, by the step returned to
};

}  // namespace mirelune::lesson
