// Each topic's expectations. The points and times are the figures the topic's tables print
// (positions at 480 x 320), written down from there and not from the code, so that a slip
// in a table shows as a difference from what the player does.
#include "topic_expectations.h"

#include "classes/steps/lesson/StepEvents.h"
#include "classes/topics/Topics.h"

namespace topictest {

namespace {

using namespace mirelune::step_events;

// Topic 3.
LessonExpectations pyruvateLesson() {
  LessonExpectations e;
  e.lastStep = 21;
  e.objects = 22;
  e.captions = 20;
  e.emptyCaptions = {19, 20};
  e.minCaptionChars = 50;
  e.maxCaptionChars = 248;
  e.firstUnlockMs = 1100;
  e.playStartMs = 500;
  e.revertStartMs = 200;
  e.forwardEvents = {{2, {TITLEREMOVE}}, {20, {SHOWENDBUTTON}}, {21, {LEARNFINISH}}};
  e.backwardEvents = {{19, {HIDEENDBUTTON}}};
  e.points = {
      // As built, every object on its keyframe 1.
      {0, "cell", 240, 160},
      {0, "backdrop", 240, 160},
      {0, "burst", 300, 220},
      {0, "enzymeComplex", 240, 160},
      {0, "pyruvate1", 89, 168.6},
      {0, "pyruvate2", 39, 133.6},
      {0, "carboxylPiece", 163.68, 82},
      {0, "bond", 306.8, 168.4},
      {0, "acetylPiece", 148.8, 158.8},
      {0, "nadPlus", 576, 64},
      {0, "nadh", 264, 51.8},
      {0, "fad", 204, 75},
      {0, "fadh2", 204, 75},
      {0, "hydrogen1", 204, 75},
      {0, "hydrogen2", 204, 75},
      {0, "coA", 600, 176},
      {0, "co2", 148.8, 101.2},
      {0, "labelCytoplasm", 96, 58},
      {0, "labelMatrix", 410, 58},
      {0, "pageNumber", 455, 23},
      {0, "equation", 240, 160},
      {0, "productTable", 240, 160},
      // The later keyframes, once the step that moves there has played.
      {3, "pyruvate1", 460, 168.6},
      {4, "pyruvate2", 410, 133.6},
      {7, "pyruvate1", 148.8, 126.8},
      {9, "co2", -240, 83.2},
      {10, "acetylPiece", 306.8, 203.6},
      {11, "coA", 328.4, 149.2},
      {14, "nadPlus", 266, 53.8},
      {15, "hydrogen1", 266, 53.8},
      {15, "hydrogen2", 204, 99},
      {16, "nadh", 864, 240},
      {16, "hydrogen2", 720, 99},
      {17, "acetylPiece", 720, 160},
      {17, "coA", 741.6, 105.6},
      {17, "bond", 720, 124.8},
  };
  e.times = {
      {2, false, 4500},  {6, false, 1000},  {18, false, 5750}, {21, false, 500},
      {1, true, 2200},   {5, true, 200},    {17, true, 700},   {20, true, 200},
  };
  return e;
}

ExerciseExpectations pyruvateExercise() {
  ExerciseExpectations e;
  e.startStep = 0;
  e.startDelayMs = 200;
  e.firstStep = 1;
  e.endStep = 15;
  e.objects = 17;
  e.labelOffset = 20;
  e.dragSteps = {1, 3, 5, 6, 7, 10, 12, 13, 14};
  e.tapSteps = {2, 4, 8, 9, 11};
  e.forwardEvents = {{15, {SHOWENDBUTTON}}, {16, {LEARNFINISH}}};
  e.backwardEvents = {{14, {HIDEENDBUTTON}}};
  e.points = {
      {0, "background", 240, 160},
      {0, "energyBurst", 300, 220},
      {0, "enzymeComplex", 240, 160},
      {0, "pyruvate", 96, 160},
      {0, "bond", 306.8, 168.4},
      {0, "co2Part", 159.68, 82},
      {0, "acetyl", 144.8, 158.8},
      {0, "co2", 144.8, 101.2},
      {0, "coA", 85, 96},
      {0, "fad", 204, 75},
      {0, "firstH", 360, 480},
      {0, "secondH", 480, 480},
      {0, "nadPlus", 600, 160},
      {0, "fadh2", 204, 75},
      {0, "nadh", 262, 55},
      {0, "productTable", 240, 160},
      {0, "pageNumber", 455, 23},
      {2, "pyruvate", 290.8, 135},
      {3, "pyruvate", 720, 96, 2250},  // between its move off the screen and its move back
      {3, "pyruvate", 75, 135},
      {4, "pyruvate", 147, 128},
      {6, "co2", 240, -160},
      {7, "acetyl", 306.8, 203.6},
      {8, "coA", 328.4, 149.2},
      {9, "firstH", 209, 162},
      {9, "secondH", 239, 175},
      {10, "firstH", 204, 75},
      {10, "secondH", 204, 75},
      {10, "nadPlus", 441.6, 160},
      {11, "nadPlus", 262, 55},
      {12, "firstH", 262, 55},
      {13, "secondH", 240, -160},
      {14, "nadh", 600, 160},
      {15, "acetyl", 240, -160},
      {15, "coA", 261.6, -214.4},
      {15, "bond", 240, -195.2},
  };
  //        step object     left width top height outward home
  e.drops = {
      {1, "pyruvate", 150, 210, 90, 70, false, 96, 160},
      {3, "pyruvate", 114, 70, 70, 125, false, 75, 135},
      {5, "co2", 150, 160, 40, 180, true, 144.8, 101.2},
      {6, "acetyl", 270, 80, 160, 80, false, 144.8, 158.8},
      {7, "coA", 265, 95, 115, 60, false, 85, 96},
      {10, "nadPlus", 250, 130, 40, 180, false, 441.6, 160},
      {12, "secondH", 140, 195, 60, 200, true, 239, 175},
      {13, "nadh", 140, 195, 60, 200, true, 262, 55},
      {14, "acetyl", 140, 195, 60, 200, true, 306.8, 203.6},
  };
  e.times = {
      {1, false, 1000}, {3, false, 3500}, {5, false, 2000}, {12, false, 2500},
      {15, false, 1500}, {16, false, 500}, {4, true, 1000},  {14, true, 1500},
  };
  return e;
}

BankExpectations pyruvateBank() {
  return {{{"A"}, {"B"}, {"C"}, {"D"}, {"picture 2"}, {"D"}, {"A"}, {"B"}, {"B"}, {"B"}, {"D"}}};
}

// As the banks' tables print them.
BankExpectations glycolysisBank() {
  return {{{"C"}, {"A"}, {"C"}, {"picture 1", "picture 2"}, {"E"}, {"picture 2"}, {"A"}, {"D"}, {"B"}, {"A"},
           {"B"}, {"B"}, {"A"}, {"D"}}};
}

BankExpectations krebsBank() {
  return {{{"B"}, {"A"}, {"picture 5"}, {"B"}, {"C"}, {"D"}, {"C"}, {"B"}, {"picture 2"}, {"D"}, {"C"},
           {"picture 2"}, {"A"}, {"C"}, {"A"}, {"A"}, {"A"}, {"picture 5"}, {"A"}}};
}

BankExpectations etcBank() {
  return {{{"A"}, {"A"}, {"zone 1"}, {"zone 8"}, {"D"}, {"A"}, {"D"}, {"B"}, {"picture 2"}, {"zone 5"},
           {"zone 5"}, {"B"}, {"A"}, {"A"}, {"C"}, {"zone 3"}, {"D"}, {"B"}, {"D"}}};
}

const std::map<int, LessonExpectations>& lessons() {
  static const std::map<int, LessonExpectations> all = {{3, pyruvateLesson()}};
  return all;
}
const std::map<int, ExerciseExpectations>& exercises() {
  static const std::map<int, ExerciseExpectations> all = {{3, pyruvateExercise()}};
  return all;
}
const std::map<int, BankExpectations>& banks() {
  static const std::map<int, BankExpectations> all = {
      {1, glycolysisBank()}, {2, krebsBank()}, {3, pyruvateBank()}, {4, etcBank()}};
  return all;
}

template <class T>
const T* find(const std::map<int, T>& all, int topic) {
  auto it = all.find(topic);
  return it == all.end() ? nullptr : &it->second;
}

template <class Has>
std::vector<int> topicsWhere(Has has) {
  std::vector<int> out;
  for (const mirelune::TopicRow& row : mirelune::topicTable())
    if (has(row)) out.push_back(row.number);
  return out;
}

}  // namespace

const LessonExpectations* lessonExpectations(int topic) { return find(lessons(), topic); }
const ExerciseExpectations* exerciseExpectations(int topic) { return find(exercises(), topic); }
const BankExpectations* bankExpectations(int topic) { return find(banks(), topic); }

std::vector<int> topicsWithLessons() {
  return topicsWhere([](const mirelune::TopicRow& r) { return static_cast<bool>(r.lesson); });
}
std::vector<int> topicsWithExercises() {
  return topicsWhere([](const mirelune::TopicRow& r) { return static_cast<bool>(r.exercise); });
}
std::vector<int> topicsWithBanks() {
  return topicsWhere([](const mirelune::TopicRow& r) { return static_cast<bool>(r.questions); });
}

std::string topicTestName(int topic) { return mirelune::topicRow(topic).analyticsCategory; }

}  // namespace topictest
