#pragma once
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "classes/interface/ObjectData.h"
#include "classes/steps/lesson/SceneTable.h"
#include "classes/steps/lesson/StepTable.h"

// What an exercise is, as data: its scene (the lessons' scene tables), its drop records,
// companions and drag groups, and the rows of its forward and backward step tables.
// Times are units of the step time, counted from the moment the step starts.
namespace mirelune::interact {

enum class StepKind { Drag, Group, Tap, Info, Auto, End, Finish };

// An object's companion list: given by ids, or kept on the leader under a field name.
struct CompanionRef {
  std::vector<int> ids;
  std::string field;  // "otherObj", "otherObj1", ...: the leader's own list
  bool empty() const { return ids.empty() && field.empty(); }
};

// The one drag, drag group or tap a step arms; a step returned to arms it again.
struct Interaction {
  int object = 0;  // drag: the dragged object; tap: the tapped one
  int targetIndex = 1;
  bool invertHit = false;
  CompanionRef companions;
  int group = 0;  // group steps: the drag group, numbered from 1
  // Offsets the arming sets on companions, forward and when the step is returned to.
  std::vector<std::pair<int, int>> offsets;
};

// A stage entry. The shared verbs are the lessons'; an exercise adds three.
struct Action {
  enum class Kind {
    Shared,        // `step` is a lesson action (fade, move, tween, text, event, caption)
    SetOffset,     // sets the `offset` of each object in step.objects to `offset`
    HideMoveShow,  // fade out, move to keys, fade in, one unit each, from step.from
  };
  Kind kind = Kind::Shared;
  lesson::Action step;
  // A Tween that also fades to this alpha in the same tween ("in and -> 2").
  std::optional<double> tweenAlpha;
  int offset = 0;
  std::vector<std::pair<std::vector<int>, int>> pairs;  // HideMoveShow: objects and their key
};

struct StepRow {
  StepKind kind = StepKind::Info;
  std::vector<Action> actions;
  // The final running delay, in units: the interaction is armed then (or the next arrow
  // unlocked on an info step), and the back arrow unlocked. Every row states it.
  double arm = std::numeric_limits<double>::quiet_NaN();
  Interaction interaction;  // forward rows of drag, group and tap steps
  // Whether the row ends by unlocking the next arrow; absent: on info steps only.
  std::optional<bool> unlockNext;
  bool unlockPrev = true;
  bool hasArm() const { return !std::isnan(arm); }
};

struct StepTable {
  std::map<int, StepRow> forward;   // by step
  std::map<int, StepRow> backward;  // by the step returned to
};

// A drop record of an object, at its entry (from 1) of the object's targetInfo.
struct DropDef {
  int object = 0;
  int entry = 1;
  DropRecord record;
};

// One member of a drag group with its parameters.
struct GroupMember {
  int object = 0;
  std::optional<int> targetIndex;
  std::optional<bool> invertHit;
  CompanionRef companions;
};

struct ExerciseConfig {
  int topic = 0;
  int startStep = 0;          // currentStep when built
  double startDelay = 200;    // the first nextStep, after the build
  int skipTo = 0;             // > 0: skipToStep(skipTo) at the build instead
  int firstPlayedStep = 1;    // going back from it changes nothing
  bool embossed = false;      // textLabel
  double labelFontSize = 12;  // textLabel
  double labelHomeOffset = 20;
  bool labelKeyframes = false;  // keyframe 1 at home, keyframe 2 at 10 % of the height
  bool homeInFields = false;    // home kept in the label's x1 and y1
  double labelSize = 18;        // pageNumber
};

struct ExerciseDef {
  ExerciseConfig config;
  lesson::SceneDef scene;
  std::vector<DropDef> drops;
  // Companion lists kept on objects: (object, field name, members).
  std::vector<std::tuple<int, std::string, std::vector<int>>> companionFields;
  std::vector<std::pair<int, int>> offsets;  // offsets when built
  std::vector<std::vector<GroupMember>> moveGroups;
  StepTable steps;
  // Entry k is the instruction of step k (index k - 1); an entry may be empty.
  std::vector<std::string> captions;
};

}  // namespace mirelune::interact
