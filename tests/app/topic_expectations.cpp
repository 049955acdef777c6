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

// Topic 2.
ExerciseExpectations krebsExercise() {
  ExerciseExpectations e;
  e.startStep = 0;
  e.startDelayMs = 200;
  e.firstStep = 1;
  e.endStep = 49;
  e.objects = 86;
  e.labelOffset = 30;
  e.dragSteps = {4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 22, 23,
                 24, 25, 26, 27, 28, 29, 31, 32, 34, 37, 38, 39, 42, 44, 46};
  e.groupSteps = {3, 18, 20, 33, 35, 43, 45};
  e.tapSteps = {2, 13, 19, 21, 40};
  e.infoSteps = {1, 47, 48};
  e.autoSteps = {30, 36, 41};
  e.emptyInstructions = {41, 49};
  e.leadingBreaks = {{48, 2}};  // it stands lower in the panel, beside the product table
  e.forwardEvents = {{1, {UNLOCKNEXT}},
                     {47, {UNLOCKNEXT}},
                     {48, {UNLOCKNEXT}},
                     {49, {HIDETEXT, SHOWENDBUTTON}},
                     {50, {LEARNFINISH}}};
  e.backwardEvents = {{1, {UNLOCKNEXT}}, {46, {LOCKNEXT}}, {48, {HIDEENDBUTTON, SHOWTEXT, UNLOCKNEXT}}};
  e.points = {
      // As built, every object on its keyframe 1 (parts by their rule from their base).
      {0, "membraneBackdrop", 240, 160},
      {0, "mitochondrion", 240, 128},
      {0, "cycleDiagram", 240, 128},
      {0, "enzyme1", 240, 128},
      {0, "enzyme2", 240, 128},
      {0, "enzyme3", 288, 128},
      {0, "enzyme4", 240, 169.6},
      {0, "enzyme5", 240, 96},
      {0, "enzyme6", 240, 144},
      {0, "enzyme7", 240, 128},
      {0, "enzyme8", 288, 128},
      {0, "activeSiteMarker", 218, 80},
      {0, "water", 120, 70},
      {0, "highlight", 240, 127},
      {0, "newOxaloacetate", 347, 124},
      {0, "productTable", 240, 160},
      {0, "nadPlus1", 120, 160},
      {0, "nadh1", 297.6, 216},
      {0, "nadPlus2", 410, 70},
      {0, "nadh2", 336, 182.4},
      {0, "firstProton", 240, 233.6},
      {0, "nadPlus3", 423, 205},
      {0, "nadh3", 254, 191},
      {0, "hPlusIon", 381, 106},
      {0, "co21", 417.6, 82.88},
      {0, "co22", 262.56, 155.2},
      {0, "secondCoA", 410, 215},
      {0, "coAH", 374, 211},
      {0, "gdp", 120, 208},
      {0, "adp", 120, 208},
      {0, "phosphate", 120, 176},
      {0, "phosphateBond", 187.2, 73.6},
      {0, "fad", 203, 73},
      {0, "fadh2", 203, 73},
      {0, "acetylBase", 48, 160},
      {0, "acetylBond", 48, 192},
      {0, "acetylH", 48, 200},
      {0, "firstCoA", 71.04, 112},
      {0, "coABond", 48, 128},
      {0, "oxaloacetateBase", 384, 160},
      {0, "oxaloacetateC", 381.6, 100.8},
      {0, "oxaloacetateOMinus", 410.4, 97.6},
      {0, "oxaloacetateUpperBond", 393.6, 97.6},
      {0, "oxaloacetateH", 410.4, 129.6},
      {0, "citrateBase", 254.4, 131.2},
      {0, "citrateHydroxylH", 175.2, 131.2},
      {0, "citrateMovingH", 206.4, 169.6},
      {0, "isocitrateBase", 75.6, 124.8},
      {0, "isocitrateLowerRowRightH", 110.88, 161.28},
      {0, "minusSign", 147.6, 86.4},
      {0, "alphaKetoglutarateBase", 369.6, 89.28},
      {0, "alphaKetoglutarateCarboxyl", 369.6, 175.68},
      {0, "succinateBase", 268.8, 94.4},
      {0, "succinateUpperH", 302.4, 76.8},
      {0, "fumarateBase", 268, 127},
      {0, "malateHydroxylO", -240, 160},
      {0, "pageNumber", 455, 23},
      // The later keyframes, once the step that moves there has played.
      {4, "acetylBase", 266.4, 71.36},
      {4, "firstCoA", 289.44, 23.36},
      {4, "oxaloacetateBase", 240, 192},
      {4, "water", 218, 80},
      {6, "firstCoA", 1200, 23.36},
      {8, "citrateBase", 86.4, 131.2},
      {9, "citrateBase", 302.4, 124.8},
      {9, "citrateMovingH", 193, 162},
      {10, "citrateHydroxylO", 254.4, 163.2},
      {11, "citrateMovingH", 254.4, 124.8},
      {12, "citrateBase", 86.4, 124.8},
      {13, "isocitrateBase", 369.6, 89.28},
      {13, "minusSign", 441.6, 50.88},
      {13, "highlight", 421, 86},
      {14, "co21", 897.6, 82.88},
      {14, "minusSign", 340.8, 81.28},
      {15, "nadPlus1", 297.6, 216},
      {15, "highlight", 334, 92},
      {17, "nadh1", 240, 640},
      {18, "alphaKetoglutarateBase", 72, 128},
      {18, "alphaKetoglutarateCarboxyl", 72, 214.4},
      {19, "nadPlus2", 336, 182.4},
      {19, "secondCoA", 321.6, 214.4},
      {19, "coAH", 285.6, 210.4},
      {19, "alphaKetoglutarateBase", 262.56, 68.8},
      {20, "coAH", 336, 182.4},
      {21, "nadh2", 816, 182.4},
      {21, "firstProton", 816, 233.6},
      {21, "highlight", 263, 156},
      {22, "co22", 742.56, 155.2},
      {23, "secondCoA", 281.76, 158.4},
      {24, "alphaKetoglutarateBase", 72, 128},
      {24, "alphaKetoglutarateBond", 69.6, 200},
      {24, "secondCoA", 91.2, 217.6},
      {25, "alphaKetoglutarateBase", 264, 96},
      {25, "secondCoA", 283.2, 185.6},
      {25, "water", 85, 184},
      {25, "highlight", 280, 187},
      {26, "water", 281, 187},
      {27, "phosphate", 261.6, 185.6},
      {27, "secondCoA", 331.2, 185.6},
      {28, "secondCoA", 240, 640},
      {28, "highlight", 138, 60},
      {29, "gdp", 129.6, 57.6},
      {31, "phosphate", 206.4, 73.6},
      {31, "highlight", 138, 127},
      {32, "adp", 129.6, 121.6},
      {32, "highlight", 206, 75},
      {33, "phosphate", 206.4, 137.6},
      {33, "phosphateBond", 187.2, 137.6},
      {34, "phosphate", 240, 480},
      {34, "phosphateBond", 220.8, 480},
      {34, "adp", 240, 480},
      {34, "gdp", 240, 480},
      {34, "succinateBase", 96, 128},
      {35, "succinateBase", 268, 127},
      {35, "succinateUpperH", 301.6, 109.4},
      {35, "highlight", 303, 125},
      {37, "succinateUpperH", 203, 73},
      {37, "succinateLowerH", 203, 73},
      {38, "fumarateBase", 96, 128},
      {39, "fumarateBase", 288, 128},
      {39, "water", 120, 70},
      {40, "water", 218, 80},
      {42, "malateHydroxylO", 244.8, 107.2},
      {42, "malateAddedH", 326.4, 150.4},
      {42, "water", 281, 187},
      {43, "fumarateBase", 96, 128},
      {44, "fumarateBase", 345.6, 124.8},
      {44, "nadPlus3", 254, 191},
      {44, "malateHydroxylH", 266.4, 104},
      {44, "highlight", 266, 106},
      {45, "malateHydroxylH", 254, 191},
      {46, "nadh3", 240, 480},
      {46, "hPlusIon", 249.6, 480},
      {47, "newOxaloacetate", 240, 480},
      {47, "highlight", 222, 36},
  };
  //        step object     left width top height outward home
  e.drops = {
      {3, "water", 178, 87, 37, 80, false, 120, 70},
      {3, "acetylBase", 224, 87, 8, 112, false, 48, 160},
      {3, "oxaloacetateBase", 194, 99, 120, 111, false, 384, 160},
      {4, "water", 228, 98, 3, 94, false, 218, 80},
      {5, "firstCoA", 171, 140, 46, 173, true, 289.44, 23.36},
      {6, "acetylBase", 188, 106, 116, 115, false, 266.4, 71.36},
      {7, "citrateBase", 171, 140, 46, 173, true, 254.4, 131.2},
      {8, "citrateBase", 211, 100, 31, 150, false, 86.4, 131.2},
      {9, "citrateHydroxylO", 239, 40, 149, 40, false, 254.4, 124.8},
      {10, "citrateMovingH", 229, 43, 101, 42, false, 193, 162},
      {11, "citrateBase", 211, 100, 31, 150, true, 302.4, 124.8},
      {12, "isocitrateBase", 234, 163, 42, 163, false, 75.6, 124.8},
      {14, "nadPlus1", 276, 40, 200, 40, false, 120, 160},
      {15, "isocitrateHydrideH", 276, 40, 200, 40, false, 333.6, 89.28},
      {16, "nadh1", 276, 40, 200, 40, true, 297.6, 216},
      {17, "alphaKetoglutarateBase", 234, 163, 42, 163, true, 369.6, 89.28},
      {18, "alphaKetoglutarateBase", 223, 80, 71, 110, false, 72, 128},
      {18, "secondCoA", 283, 68, 201, 30, false, 410, 215},
      {18, "nadPlus2", 314, 40, 160, 40, false, 410, 70},
      {20, "nadh2", 148, 193, 79, 170, true, 336, 182.4},
      {20, "firstProton", 148, 193, 79, 170, true, 240, 233.6},
      {22, "secondCoA", 230, 70, 135, 40, false, 321.6, 214.4},
      {23, "alphaKetoglutarateBase", 148, 193, 79, 170, true, 262.56, 68.8},
      {24, "alphaKetoglutarateBase", 220, 80, 35, 140, false, 72, 128},
      {25, "water", 235, 97, 153, 69, false, 85, 184},
      {26, "phosphate", 240, 70, 170, 40, false, 120, 176},
      {27, "secondCoA", 223, 80, 71, 110, true, 331.2, 185.6},
      {28, "gdp", 69, 135, 20, 83, false, 120, 208},
      {29, "phosphate", 171, 50, 50, 40, false, 261.6, 185.6},
      {31, "adp", 120, 70, 60, 100, false, 120, 208},
      {32, "phosphate", 175, 60, 115, 40, false, 206.4, 73.6},
      {33, "gdp", 120, 70, 60, 100, true, 129.6, 57.6},
      {33, "adp", 120, 70, 60, 100, true, 129.6, 121.6},
      {34, "succinateBase", 195, 85, 65, 170, false, 96, 128},
      {35, "succinateUpperH", 165, 71, 47, 48, false, 301.6, 109.4},
      {35, "succinateLowerH", 165, 71, 47, 48, false, 301.6, 144.6},
      {37, "fumarateBase", 195, 85, 65, 170, true, 268, 127},
      {38, "fumarateBase", 175, 150, 50, 177, false, 96, 128},
      {39, "water", 178, 87, 37, 80, false, 120, 70},
      {42, "fumarateBase", 175, 150, 50, 177, true, 288, 128},
      {43, "fumarateBase", 185, 200, 65, 130, false, 96, 128},
      {43, "nadPlus3", 185, 200, 65, 130, false, 423, 205},
      {44, "malateHydroxylH", 220, 70, 165, 45, false, 266.4, 104},
      {45, "nadh3", 185, 200, 65, 130, true, 254, 191},
      {45, "hPlusIon", 185, 200, 65, 130, true, 381, 106},
      {46, "newOxaloacetate", 185, 200, 65, 130, true, 347, 124},
  };
  e.times = {
      {1, false, 1000},  {9, false, 2500},  {14, false, 2500}, {18, false, 2500},
      {31, false, 1500}, {35, false, 2000}, {49, false, 500},  {50, false, 500},
      {1, true, 500},    {12, true, 1500},  {33, true, 1000},  {35, true, 2500},
      {45, true, 0},     {48, true, 0},
      // Printed 0; armed once the GDP and the water are back at their keyframe 1.
      {28, true, 1000},  {39, true, 1000},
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
  static const std::map<int, ExerciseExpectations> all = {{2, krebsExercise()}, {3, pyruvateExercise()}};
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
