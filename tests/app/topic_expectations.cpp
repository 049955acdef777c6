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

// Topic 1.
ExerciseExpectations glycolysisExercise() {
  ExerciseExpectations e;
  e.startStep = 0;
  e.startDelayMs = 200;
  e.firstStep = 1;
  e.endStep = 59;
  e.objects = 59;
  e.labelOffset = 20;
  e.dragSteps = {1,  3,  4,  5,  7,  8,  9,  10, 12, 13, 14, 16, 17, 18, 19, 21,
                 22, 23, 28, 31, 32, 41, 43, 44, 45, 47, 48, 49, 50, 52, 53, 54};
  e.groupSteps = {26, 30, 33, 34, 40, 55};
  e.tapSteps = {2, 6, 11, 15, 20, 24, 25, 27, 29, 36, 38, 42, 46, 51};
  e.infoSteps = {56, 57, 58};
  e.autoSteps = {35, 37, 39};
  e.emptyInstructions = {35, 37, 39, 57, 59};
  e.forwardEvents = {{56, {UNLOCKNEXT}},
                     {57, {HIDETEXT, UNLOCKNEXT}},
                     {58, {SHOWTEXT, UNLOCKNEXT}},
                     {59, {HIDETEXT, SHOWENDBUTTON, UNLOCKNEXT}},
                     {60, {LEARNFINISH}}};
  e.backwardEvents = {{55, {LOCKNEXT}}, {56, {SHOWTEXT}}, {57, {HIDETEXT}}, {58, {SHOWTEXT, HIDEENDBUTTON}}};
  // Forward, these wait off the right edge, out of sight, still shown; the ways back onto
  // 32 and 47 leave them hidden instead (back to 32 puts the NADH and H+ back at their
  // start, hidden, as step 33 does).
  e.roundTripExceptions = {{32, "nadh"}, {32, "hPlus"}, {47, "water"}};
  e.points = {
      // As built, every object on its keyframe 1.
      {0, "hexokinase", 240, 130},
      {0, "phosphoglucoseIsomerase", 240, 128},
      {0, "pgiActiveSite", 240, 128},
      {0, "phosphofructokinase", 240, 132},
      {0, "aldolase", 315, 112},
      {0, "triosePhosphateIsomerase", 240, 160},
      {0, "g3pDehydrogenase", 240, 130},
      {0, "phosphoglycerateKinase", 240, 110},
      {0, "phosphoglycerateMutase", 240, 130},
      {0, "enolase", 290, 160},
      {0, "pyruvateKinase", 258, 136},
      {0, "membrane", 240, 160},
      {0, "transportProtein", 237, 167},
      {0, "carrier", 235, 160},
      {0, "glucose", 330, 52},
      {0, "glucoseRing", 82, 141},
      {0, "glucoseRingWithoutH", 284, 85},
      {0, "g6p", 284, 85},
      {0, "f6p", 239, 128},
      {0, "dhap", 305, 92},
      {0, "g3p1", 362, 199},
      {0, "g3p2", 245, 170},
      {0, "base", 72, 175},
      {0, "bpgCopy", 90, 50},
      {0, "3pgCopy", 393, 82},
      {0, "2pg", 280, 121},
      {0, "2pgCopy", 416, 181},
      {0, "water", 295, 205},
      {0, "pep", 307, 155},
      {0, "pepCopy", 402, 190},
      {0, "pepWithoutPhosphate", 240, 96},
      {0, "pyruvate", 220, 96},
      {0, "highlight", 245, 55},
      {0, "equation", 240, 160},
      {0, "productTable", 240, 160},
      {0, "adp1", 120, 80},
      {0, "p1", 160, 88},
      {0, "bond1", 150, 88},
      {0, "adp2", 83, 153},
      {0, "p2", 159, 170},
      {0, "bond2", 145, 170},
      {0, "upperBond", 55, 113},
      {0, "hAtom", 55, 105},
      {0, "zoomH", 360, 161},
      {0, "nadPlus", 360, 160},
      {0, "electron", 350, 151},
      {0, "nadh", 267, 181},
      {0, "hPlus", 360, 161},
      {0, "oAtom", 147, 192},
      {0, "pi", 120, 192},
      {0, "piBond", 182, 59},
      {0, "baseBond", 207, 59},
      {0, "adp3", 390, 160},
      {0, "adp3Bond", 334, 177},
      {0, "adp4", 120, 210},
      {0, "pepPhosphate", 267, 100},
      {0, "adp4Bond", 343, 210},
      {0, "kinaseH", 186, 226},
      {0, "pageNumber", 455, 23},
      // The later keyframes, once the step that moves there has played.
      {2, "glucose", 237, 100},
      {3, "transportProtein", 237, 150},
      {3, "glucose", 237, 220},
      {5, "glucoseRing", 284, 85},
      {6, "adp1", 268, 204},
      {6, "p1", 308, 212},
      {6, "bond1", 298, 212},
      {8, "p1", 238, 56},
      {9, "g6p", 110, 96},
      {10, "adp1", 720, 160},
      {11, "g6p", 247, 117},
      {13, "f6p", 96, 160},
      {14, "f6p", 305, 97},
      {15, "adp2", 302, 189},
      {15, "p2", 378, 206},
      {15, "bond2", 364, 206},
      {16, "highlight", 381, 58},
      {17, "p2", 387, 56},
      {17, "bond2", 369, 56},
      {18, "adp2", 600, 160},
      {19, "f6p", 96, 160},
      {19, "p2", 178, 119},
      {19, "bond2", 160, 119},
      {20, "f6p", 352, 73},
      {20, "p2", 434, 32},
      {20, "bond2", 416, 32},
      {22, "dhap", 72, 160},
      {23, "g3p1", 430, 72},
      {24, "dhap", 245, 170},
      {26, "g3p2", 72, 160},
      {27, "base", 237, 110},
      {27, "upperBond", 220, 48},
      {27, "hAtom", 220, 40},
      {27, "nadPlus", 267, 181},
      {29, "hAtom", 295, 181},
      {30, "electron", 267, 181},
      {31, "hPlus", 720, 160},
      {31, "nadh", 720, 160},
      {31, "piBond", 133, 192},
      {32, "pi", 167, 59},
      {32, "oAtom", 192, 59},
      {32, "piBond", 182, 59},
      {33, "g3p1", 56, 187},
      {33, "base", 72, 175},
      {33, "bpgCopy", 90, 50},
      {33, "nadPlus", 360, 160},
      {33, "piBond", 133, 192},
      {34, "base", 120, 160},
      {34, "pi", 50, 109},
      {34, "oAtom", 75, 109},
      {34, "baseBond", 90, 109},
      {34, "piBond", 65, 109},
      {34, "nadh", 720, 160},
      {34, "hPlus", 720, 160},
      {36, "base", 213, 104},
      {36, "pi", 143, 53},
      {36, "oAtom", 168, 53},
      {36, "baseBond", 183, 53},
      {36, "piBond", 158, 53},
      {36, "adp3", 272, 160},
      {38, "pi", 348, 177},
      {38, "oAtom", 196, 34},
      {38, "upperBond", 196, 42},
      {40, "3pgCopy", 393, 82},
      {40, "bpgCopy", 103, 161},
      {40, "adp3", 390, 160},
      {40, "base", 120, 160},
      {40, "pi", 50, 109},
      {41, "base", 72, 160},
      {41, "oAtom", 55, 90},
      {41, "upperBond", 55, 98},
      {41, "adp3", 720, 160},
      {41, "adp3Bond", 782, 177},
      {41, "pi", 796, 177},
      {42, "base", 281, 144},
      {42, "oAtom", 264, 74},
      {42, "upperBond", 264, 82},
      {44, "2pg", 416, 181},
      {44, "3pgCopy", 72, 145},
      {44, "base", 72, 160},
      {45, "2pg", 99, 150},
      {45, "2pgCopy", 140, 47},
      {46, "2pg", 298, 148},
      {47, "water", 720, 205},
      {48, "pep", 402, 190},
      {48, "2pgCopy", 99, 150},
      {48, "2pg", 99, 150},
      {49, "pep", 120, 96},
      {49, "pepCopy", 39, 165},
      {50, "pep", 240, 96},
      {51, "adp4", 275, 194},
      {51, "kinaseH", 341, 211},
      {53, "pepPhosphate", 353, 210},
      {53, "kinaseH", 250, 130},
      {54, "pyruvate", 720, 96},
      {55, "pep", 120, 96},
      {55, "pepCopy", 120, 96},
      {55, "adp4", 120, 210},
      {55, "kinaseH", 186, 226},
      {55, "pepPhosphate", 267, 100},
      {55, "adp4Bond", 343, 210},
      {55, "pyruvate", 220, 96},
      {56, "pep", 240, 96},
      {56, "pyruvate", 720, 96},
      {56, "adp4", 720, 176},
      {56, "pepPhosphate", 798, 192},
      {56, "adp4Bond", 788, 192},
  };
  //        step object     left width top height outward home
  e.drops = {
      {1, "glucose", 181, 121, 62, 78, false, 330, 52},
      {3, "glucose", 3, 472, 6, 200, true, 237, 220},
      {4, "glucoseRing", 246, 73, 51, 67, false, 82, 141},
      {5, "adp1", 228, 70, 175, 50, false, 120, 80},
      {7, "p1", 217, 60, 37, 32, false, 308, 212},
      {8, "g6p", 219, 90, 46, 125, true, 284, 85},
      {9, "adp1", 228, 70, 175, 50, true, 268, 204},
      {10, "g6p", 200, 86, 60, 140, false, 110, 96},
      {12, "f6p", 190, 105, 49, 156, true, 239, 128},
      {13, "f6p", 190, 130, 30, 130, false, 96, 160},
      {14, "adp2", 239, 100, 163, 65, false, 83, 153},
      {16, "p2", 347, 76, 29, 61, false, 378, 206},
      {17, "adp2", 155, 180, 38, 200, true, 302, 189},
      {18, "f6p", 190, 130, 30, 130, true, 305, 97},
      {19, "f6p", 267, 140, 25, 110, false, 96, 160},
      {21, "dhap", 250, 140, 40, 140, true, 305, 92},
      {22, "g3p1", 250, 140, 40, 140, true, 362, 199},
      {23, "dhap", 170, 140, 110, 100, false, 72, 160},
      {26, "base", 175, 110, 63, 120, false, 72, 175},
      {26, "nadPlus", 238, 50, 150, 40, false, 360, 160},
      {28, "hAtom", 241, 68, 163, 38, false, 220, 40},
      {30, "nadh", 175, 110, 63, 120, true, 267, 181},
      {30, "hPlus", 175, 110, 63, 120, true, 360, 161},
      {31, "pi", 175, 110, 63, 120, false, 120, 192},
      {32, "base", 175, 110, 63, 110, true, 237, 110},
      {33, "base", 175, 110, 63, 120, false, 72, 175},
      {33, "nadPlus", 238, 50, 150, 40, false, 360, 160},
      {34, "base", 165, 90, 50, 100, false, 120, 160},
      {34, "adp3", 205, 100, 125, 50, false, 390, 160},
      {40, "base", 165, 90, 50, 100, false, 120, 160},
      {40, "adp3", 205, 100, 125, 50, false, 390, 160},
      {41, "base", 207, 100, 65, 135, false, 72, 160},
      {43, "2pg", 165, 150, 72, 120, true, 280, 121},
      {44, "base", 207, 100, 65, 135, false, 72, 160},
      {45, "2pg", 228, 143, 105, 106, false, 99, 150},
      {47, "pep", 240, 100, 120, 75, true, 307, 155},
      {48, "2pg", 228, 143, 105, 106, false, 99, 150},
      {49, "pep", 100, 200, 50, 150, false, 120, 96},
      {50, "adp4", 162, 199, 24, 206, false, 120, 210},
      {52, "pepPhosphate", 214, 118, 161, 78, false, 267, 100},
      {53, "pyruvate", 100, 200, 50, 150, true, 220, 96},
      {54, "adp4", 100, 200, 50, 150, true, 275, 194},
      {55, "pep", 100, 200, 50, 150, false, 120, 96},
      {55, "adp4", 162, 199, 24, 206, false, 120, 210},
  };
  e.times = {
      {1, false, 1000},  {33, false, 2500}, {34, false, 8000}, {36, false, 1000}, {41, false, 6500},
      {45, false, 3500}, {49, false, 3500}, {55, false, 2250}, {56, false, 5500}, {58, false, 1000},
      {60, false, 500},  {1, true, 500},    {32, true, 1000},  {34, true, 500},   {38, true, 2000},
      {43, true, 2000},  {55, true, 2000},  {56, true, 0},     {58, true, 0},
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
  static const std::map<int, ExerciseExpectations> all = {{1, glycolysisExercise()}, {3, pyruvateExercise()}};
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
