#pragma once
#include <optional>
#include <string>
#include <vector>

// The stages a step row is made of, as data: what lessons and exercises share. Times are in
// units of the module's step time, counted from the moment the step starts.
namespace mirelune::stages {

// The id that stands for the module's own group (the lesson's or the exercise's).
inline constexpr int kModuleGroup = -1;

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

struct Stage {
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

}  // namespace mirelune::stages
