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

// Topic 4.
ExerciseExpectations etcExercise() {
  ExerciseExpectations e;
  e.startStep = 1;
  e.startDelayMs = 50;
  e.firstStep = 2;
  e.endStep = 64;
  e.objects = 74;
  e.labelOffset = 20;
  e.dragSteps = {2, 4, 7, 9, 10, 11, 12, 20, 22, 24, 26, 27, 28, 29, 38, 41, 43, 44, 45, 46, 56, 57, 59};
  e.groupSteps = {5, 6, 13, 14, 16, 23, 30, 31, 33, 47, 48, 50, 55, 58};
  e.tapSteps = {3, 8, 15, 19, 21, 25, 32, 36, 39, 40, 42, 49, 54};
  e.infoSteps = {17, 18, 34, 35, 51, 52, 53, 60, 61, 62, 63};
  e.autoSteps = {37};
  e.unlocksAfterFinish = false;
  e.shownAtBuild = {"coQ",
                    "complexGroup",
                    "complexGroup/complexI",
                    "complexGroup/complexII",
                    "complexGroup/complexIII",
                    "complexGroup/complexIV",
                    "complexGroup/waterActiveSite",
                    "cytC",
                    "synthaseBase",
                    "atpSynthase",
                    "succinateBase",
                    "verticalBond",
                    "horizontalBond1",
                    "horizontalBond2",
                    "hAtom1",
                    "hAtom2"};
  e.forwardEvents = {{3, {MOVETEXTUP}},
                     {17, {UNLOCKNEXT}},
                     {18, {LOCKNEXT, UNLOCKNEXT}},
                     {19, {LOCKNEXT}},
                     {34, {UNLOCKNEXT}},
                     {35, {UNLOCKNEXT}},
                     {36, {MOVETEXTDOWN}},
                     {42, {MOVETEXTUP}},
                     {51, {LOCKNEXT, UNLOCKNEXT}},
                     {52, {UNLOCKNEXT}},
                     {53, {UNLOCKNEXT}},
                     {60, {UNLOCKNEXT}},
                     {61, {UNLOCKNEXT}},
                     {62, {UNLOCKNEXT}},
                     {63, {UNLOCKNEXT}},
                     {64, {SHOWENDBUTTON}},
                     {65, {LEARNFINISH}}};
  e.backwardEvents = {{2, {MOVETEXTDOWN}},
                      {16, {LOCKNEXT}},
                      {17, {LOCKNEXT, UNLOCKNEXT}},
                      {18, {UNLOCKNEXT}},
                      {33, {LOCKNEXT}},
                      {34, {LOCKNEXT, UNLOCKNEXT}},
                      {35, {MOVETEXTUP, UNLOCKNEXT}},
                      {41, {LOCKNEXT, MOVETEXTDOWN}},
                      {50, {LOCKNEXT}},
                      {51, {LOCKNEXT, UNLOCKNEXT}},
                      {52, {LOCKNEXT, UNLOCKNEXT}},
                      {53, {UNLOCKNEXT}},
                      {59, {LOCKNEXT}},
                      {60, {LOCKNEXT, UNLOCKNEXT}},
                      {61, {LOCKNEXT, UNLOCKNEXT}},
                      {62, {LOCKNEXT, UNLOCKNEXT}},
                      {63, {HIDEENDBUTTON, UNLOCKNEXT}}};
  e.points = {
      // As built, every object on its keyframe 1 (the complexes at their fixed points).
      {0, "coQ", 177, 199},
      {0, "complexI", 73, 244},
      {0, "complexII", 151, 220},
      {0, "complexIII", 242, 172},
      {0, "complexIV", 342, 133},
      {0, "waterActiveSite", 358, 143},
      {0, "cytC", 274, 131},
      {0, "synthaseBase", 441.6, 172.8},
      {0, "zoomBackdrop", 240, 160},
      {0, "complexIICloseUp", 240, 164},
      {0, "atpSynthase", 443, 108},
      {0, "rotorFrame1", 240, 219},
      {0, "rotorFrame4", 240, 219},
      {0, "succinateBase", 220, 450},
      {0, "verticalBond", 218, 450},
      {0, "horizontalBond1", 228, 440},
      {0, "horizontalBond2", 228, 460},
      {0, "hAtom1", 237, 440},
      {0, "hAtom2", 237, 460},
      {0, "electron1", 72, 277.4},
      {0, "electron2", 72, 277.4},
      {0, "electron3", 153.6, 243.2},
      {0, "electron4", 153.6, 243.2},
      {0, "proton1", 72, 277.4},
      {0, "proton2", 62, 282},
      {0, "proton4", 73, 303},
      {0, "proton5", 242, 232},
      {0, "proton8", 287, 213},
      {0, "proton9", 350, 224},
      {0, "proton10", 329, 247},
      {0, "proton11", 377, 283},
      {0, "proton12", 400, 233},
      {0, "proton13", 78, 15},
      {0, "proton18", 200, 90},
      {0, "proton19", 220, 105},
      {0, "proton20", 240, 80},
      {0, "proton21", 260, 95},
      {0, "protonGlow1", 74, 131},
      {0, "protonGlow3", 43, 152},
      {0, "protonGlow6", 202, 93},
      {0, "protonGlow9", 400, 500},
      {0, "protonGlow11", 295, 81},
      {0, "protonGlow12", 332, 77},
      {0, "counter4", 113, 129},  // printed (107, 129): moved to clear the proton
      {0, "nadh1", 279.6, 240},
      {0, "nadh2", 78, 15},
      {0, "fadh2_1", 356.4, 240},
      {0, "fadh2_3", 99, 94},
      {0, "fadh2_4", 207, 106},
      {0, "totalsLabel1", 320, 260},
      {0, "totalsLabel3", 320, 300},
      // Printed (344, 228), (407, 228), (353, 246), (411, 246): moved to clear each other and
      // the arrow in the bold system font.
      {0, "yieldText1", 314, 228},
      {0, "yieldText2", 385, 228},
      {0, "yieldText3", 323, 246},
      {0, "yieldText4", 389, 246},
      {0, "o", 279, 273},
      {0, "fad1", 153.6, 243.2},
      {0, "fad2", 207, 106},
      {0, "fad3", 99, 94},
      {0, "nadPlus1", 72, 277.4},
      {0, "nadPlus2", 78, 19},
      {0, "h2o", 345, 145},
      {0, "pageNumber", 455, 23},
      {0, "adpPBond", 242, 258},
      {0, "adp", 366, 193},
      {0, "p", 370, 225},
      // The later keyframes, once the step that moves there has played.
      {3, "nadh1", 72, 277.4},
      {4, "proton1", 67.2, 239.6},
      {4, "electron1", 67.2, 214},
      {4, "electron2", 67.2, 262.4},
      {5, "nadPlus1", 240, 480},
      {5, "coQ", 105, 241.4},
      {6, "electron1", 105, 237},
      {7, "proton1", 74, 131},
      {7, "proton3", 43, 152},
      {8, "coQ", 204.84, 176.6},
      {8, "electron2", 204, 172},
      {9, "electron1", 237, 152},
      {9, "electron2", 251, 181},
      {9, "coQ", 177, 199},
      {10, "electron1", 272, 127},
      {11, "cytC", 312.4, 131},
      {11, "electron1", 310, 127},
      {12, "electron1", 327, 116},
      {13, "electron2", 334, 140},
      {13, "cytC", 274, 131},
      {13, "cytC", 312.4, 131, 2000},  // the second electron's own trip, at complex IV
      {13, "electron2", 310, 127, 2000},
      {15, "o", 345, 145},
      {15, "proton9", 360, 132},
      {15, "proton10", 366, 155},
      {16, "electron1", 377, 145},
      {16, "h2o", 240, 480},
      {16, "proton12", 339, 196},
      {17, "proton9", 400, 500},
      {17, "proton11", 295, 81},
      {18, "proton1", 82, 127},
      {20, "succinateBase", 120, 220},
      {20, "verticalBond", 116, 220},
      {20, "horizontalBond2", 135, 244},
      {20, "hAtom2", 143, 245},
      {21, "succinateBase", 268, 150},
      {21, "hAtom1", 291, 130},
      {22, "hAtom1", 208, 105},
      {22, "hAtom2", 208, 105},
      {23, "succinateBase", 220, 450},
      {23, "verticalBond", 216, 450},
      {23, "horizontalBond1", 235, 430},
      {23, "fadh2_1", 153.6, 243.2},
      {23, "electron3", 141, 193},
      {23, "electron4", 135, 198},
      {24, "electron3", 176, 198},
      {25, "electron4", 204, 172},
      {26, "electron4", 251, 181},
      {30, "electron4", 334, 140},
      {33, "electron3", 377, 145},
      {36, "nadh2", 78, 19},
      {36, "electron3", 78, 15},
      {38, "nadPlus2", 78, 19},
      {38, "electron3", 83, 42},
      {38, "electron4", 95, 74},
      {38, "proton13", 68, 30},
      {39, "nadPlus2", 78, -100},
      {39, "proton13", 68, -100},
      {40, "electron3", 99, 94},
      {40, "electron4", 99, 94},
      {41, "electron4", 176, 198},
      {55, "atpSynthase", 240, 190},
      {55, "synthaseBase", 240, 254},
      {56, "adp", 199, 248},
      {56, "p", 240, 216},
      {58, "proton18", 240, 480},
      {58, "p", 242, 234},
      {59, "p", 246.5, 246, 2500},  // halfway onto ADP, a six-unit slide
      {59, "proton20", 250, 156, 1999},
      {59, "p", 251, 258},
      {59, "proton21", 240, 480},
      {60, "adp", 199, 480},
      {60, "p", 251, 480},
      {60, "adpPBond", 242, 480},
      {60, "atpSynthase", 443, 108},
      {60, "synthaseBase", 441.6, 172.8},
  };
  // Two records differ from the printed ones: electron 1's and 3's entry 3 starts at x 320
  // (printed 305), so that the electron resting at x 310 must be dragged; proton 18's entry 1
  // is 25 high (printed 50), so that its drop never lands inside step 57's lower half.
  //        step object     left width top height outward home
  e.drops = {
      {2, "nadh1", 45, 55, 190, 85, false, 279.6, 240},
      {4, "nadPlus1", 45, 55, 190, 85, true, 72, 277.4},
      {5, "electron1", 85, 55, 200, 70, false, 67.2, 214},
      {5, "electron2", 85, 55, 200, 70, false, 67.2, 262.4},
      {6, "proton1", 5, 150, 124, 60, false, 67.2, 239.6},
      {6, "proton3", 5, 150, 124, 60, false, 86, 283},
      {7, "coQ", 160, 120, 155, 70, false, 105, 241.4},
      {9, "electron1", 250, 50, 105, 50, false, 237, 152},
      {10, "cytC", 284, 85, 100, 70, false, 274, 131},
      {11, "electron1", 320, 45, 95, 65, false, 310, 127},
      {12, "cytC", 226, 70, 123, 75, false, 312.4, 131},
      {13, "proton6", 120, 150, 100, 50, false, 263, 218},
      {14, "o", 336, 63, 121, 57, false, 279, 273},
      {14, "proton10", 336, 63, 121, 57, false, 329, 247},
      {16, "proton11", 254, 150, 55, 70, false, 374, 179},
      {20, "succinateBase", 236, 57, 122, 44, false, 120, 220},
      {22, "succinateBase", 185, 140, 75, 170, true, 268, 150},
      {23, "electron3", 157, 60, 180, 50, false, 141, 193},
      {24, "coQ", 210, 65, 136, 69, false, 177, 199},
      {28, "electron3", 320, 45, 95, 65, false, 310, 127},
      {31, "proton9", 336, 63, 121, 57, false, 350, 224},
      {38, "nadPlus2", 75, 55, 25, 30, true, 78, 19},
      {41, "coQ", 210, 65, 136, 69, false, 177, 199},
      {46, "cytC", 226, 70, 123, 75, false, 312.4, 131},
      {55, "adp", 210, 50, 138, 125, false, 366, 193},
      {55, "p", 210, 50, 138, 125, false, 370, 225},
      {56, "proton18", 220, 50, 135, 25, false, 200, 90},
      {57, "proton18", 0, 480, 160, 160, false, 240, 156},
      {58, "proton20", 220, 50, 135, 50, false, 240, 80},
      {59, "adp", 208, 72, 132, 139, true, 199, 248},
  };
  // What a way back leaves otherwise than its forward step did, all of it out of view: proton 1
  // shows again beneath glow 1 (the tables say so); the water, the succinate and the protons
  // that went below the screen are faded there; proton 18 comes back to its key 2 from
  // wherever step 56 dropped it.
  e.roundTripExceptions = {
      {17, "proton1"},         {17, "h2o"},      {19, "succinateBase"}, {19, "verticalBond"},
      {19, "horizontalBond1"}, {19, "horizontalBond2"}, {19, "hAtom1"}, {19, "hAtom2"},
      {57, "proton18"},        {59, "proton18"}, {59, "proton19"},      {59, "proton20"},
      {59, "proton21"},
  };
  e.times = {
      {2, false, 1000},  {7, false, 2500},  {13, false, 3500}, {16, false, 2500}, {24, false, 1000},
      {33, false, 3000}, {38, false, 1500}, {41, false, 2000}, {50, false, 3500}, {59, false, 4500},
      {60, false, 3000}, {64, false, 500},  {2, true, 1000},   {5, true, 1500},   {12, true, 1000},
      {36, true, 1500},  {46, true, 2000},  {54, true, 2000},  {59, true, 2000},  {63, true, 0},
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
  static const std::map<int, ExerciseExpectations> all = {{3, pyruvateExercise()}, {4, etcExercise()}};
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
