#pragma once
// What the topic checks need to know of each topic: its step counts, the steps that send
// events of their own, the exceptions its tables list, and a short table of points and
// times as the tables print them, to hold the player to. One entry per topic, keyed by
// topic number, in topic_expectations.cpp.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace topictest {

// Where an object stands: as built (step 0), or during step `step` played forward, `atMs`
// after the step began, or (atMs < 0) once the step has played and every tween has ended.
struct PointSeen {
  int step = 0;
  std::string object;  // its name
  double x = 0;
  double y = 0;
  double atMs = -1;
};

// How long a step keeps the learner waiting: a lesson step until its UNLOCKNEXT, an exercise
// step until it answers the learner and sends UNLOCKPREV. `back`: the way back onto `step`.
struct TimeSeen {
  int step = 0;
  bool back = false;
  double ms = 0;
};

// An object the way back onto `step` may leave otherwise than forward step `step` did (its
// table says so); an empty name stands for every object of that step.
struct RoundTripException {
  int step = 0;
  std::string object;
};

// Events a step sends besides the ones every step sends (lessons: LOCKNEXT, LOCKPREV,
// UNLOCKNEXT, UNLOCKPREV; exercises: LOCKPREV, UNLOCKPREV), in order, by step.
using StepEvents = std::map<int, std::vector<std::string>>;

struct LessonExpectations {
  int lastStep = 0;  // N, the finish step; N - 1 is the end step
  int objects = 0;   // children of the lesson's group
  int captions = 0;  // entries of the caption list
  std::vector<int> emptyCaptions;
  // Captions set below the caption's centre by leading line breaks before their one line of
  // text; the line limit counts that line alone.
  std::vector<int> lowSetCaptions;
  std::size_t minCaptionChars = 0;  // the others, in characters (or bytes)
  std::size_t maxCaptionChars = 0;
  bool captionLengthInBytes = false;  // the bounds count UTF-8 bytes
  int boundedCaptions = 0;            // the bounds hold for entries 1 to this; 0: all
  // Objects in view as built, by their path in the scene ("complexGroup/waterActiveSite");
  // every other object starts hidden.
  std::vector<std::string> shownAtBuild;
  double firstUnlockMs = 0;  // the first UNLOCKNEXT, after the lesson is built
  // A step without a branch unlocks after the player's start value: forward (past the
  // finish) and backward (from the finish step).
  double playStartMs = 0;
  double revertStartMs = 0;
  StepEvents forwardEvents;
  StepEvents backwardEvents;  // by the step returned to
  std::vector<RoundTripException> roundTripExceptions;
  std::vector<PointSeen> points;
  std::vector<TimeSeen> times;
};

// A drop record as the table prints it, held to the drag of `object` at `step`.
struct DropSeen {
  int step = 0;
  std::string object;
  double left = 0, width = 0, top = 0, height = 0;
  bool outward = false;  // the drop counts when the object is not inside
  double homeX = 0, homeY = 0;  // where a miss slides it back to
};

struct ExerciseExpectations {
  int startStep = 0;        // getStep() when built
  double startDelayMs = 0;  // the first step plays this long after the build
  int firstStep = 0;        // the first step played
  int endStep = 0;          // also the number of instructions; the finish step follows
  int objects = 0;          // children of the exercise's group
  double labelOffset = 0;   // the instruction's home: bottom - half its height - offset
  std::vector<int> dragSteps, groupSteps, tapSteps, infoSteps, autoSteps;
  std::vector<int> emptyInstructions;
  // Instructions that begin with line breaks, as the tables give their form, and how many;
  // the text after them keeps to the label's usual lines.
  std::map<int, std::size_t> leadingBreaks;
  bool unlocksAfterFinish = true;  // UNLOCKPREV after the finish step
  StepEvents forwardEvents;
  StepEvents backwardEvents;  // by the step returned to
  std::vector<RoundTripException> roundTripExceptions;
  std::vector<PointSeen> points;
  std::vector<DropSeen> drops;
  std::vector<TimeSeen> times;
};

struct BankExpectations {
  // Per question in test order, its right answers as the table prints them: a letter ("B"),
  // "picture 2" (an answer picture, or one of two pictures) or "zone 3" (a hotspot zone).
  std::vector<std::vector<std::string>> rightAnswers;
};

// Null when the topic has no entry.
const LessonExpectations* lessonExpectations(int topic);
const ExerciseExpectations* exerciseExpectations(int topic);
const BankExpectations* bankExpectations(int topic);

// The topic numbers whose row has a lesson, an exercise or a question bank.
std::vector<int> topicsWithLessons();
std::vector<int> topicsWithExercises();
std::vector<int> topicsWithBanks();

// "Pyruvate" for 3: a test name part.
std::string topicTestName(int topic);

}  // namespace topictest
