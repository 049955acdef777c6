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
LessonExpectations etcLesson() {
  LessonExpectations e;
  e.lastStep = 84;
  e.objects = 105;
  e.captions = 83;  // step 84, the finish step, has none
  e.minCaptionChars = 43;
  e.maxCaptionChars = 198;
  e.captionLengthInBytes = true;
  e.boundedCaptions = 19;
  e.firstUnlockMs = 1100;
  e.playStartMs = 500;
  e.revertStartMs = 0;
  e.forwardEvents = {{2, {TITLEREMOVE, MOVETEXTUP}}, {7, {MOVETEXTDOWN}}, {12, {MOVETEXTUP}},
                     {50, {MOVETEXTDOWN}},           {54, {MOVETEXTUP}},  {83, {SHOWENDBUTTON}},
                     {84, {LEARNFINISH}}};
  e.backwardEvents = {{1, {MOVETEXTDOWN}},  {6, {MOVETEXTUP}},  {11, {MOVETEXTDOWN}},
                      {49, {MOVETEXTUP}},   {53, {MOVETEXTDOWN}}, {82, {HIDEENDBUTTON}}};
  // The flashes of steps 30, 48 and 63 fade protons 9 and 10 in below the screen, where
  // the ways back onto 29, 47 and 62 leave them.
  e.roundTripExceptions = {{29, "proton9"}, {29, "proton10"}, {47, "proton9"},
                           {47, "proton10"}, {62, "proton9"}, {62, "proton10"}};
  // The membrane, its carriers and ATP synthase; the succinate is opaque below the screen.
  e.shownAtBuild = {"coQ",
                    "complexGroup/nadhDehydrogenase",
                    "complexGroup/succinateDehydrogenase",
                    "complexGroup/cytochromeBC1Complex",
                    "complexGroup/cytochromeOxidaseComplex",
                    "complexGroup/waterActiveSite",
                    "cytC",
                    "atpSynthaseLowerPart",
                    "atpSynthaseUpperPart",
                    "succinateBase",
                    "succinateVerticalBond",
                    "succinateUpperBond",
                    "succinateLowerBond",
                    "succinateUpperH",
                    "succinateLowerH"};
  e.points = {
      // As built.
      {0, "complexGroup", 0, 0},
      {0, "nadhDehydrogenase", 73, 244},
      {0, "waterActiveSite", 358, 143},
      {0, "coQ", 177, 199},
      {0, "cytC", 274, 131},
      {0, "atpSynthaseUpperPart", 443, 106},
      {0, "atpSynthaseLowerPart", 441.6, 172.8},
      {0, "rotorFrame1", 240, 219},
      {0, "complexHighlight2", 151, 220},
      {0, "componentNumber5", 266.64, 113.16},
      {0, "componentLabel6", 262, 308},
      {0, "electronegativityArrow", 315, 290},
      {0, "scaleLabel3", 315, 260},
      {0, "matrixNadh", 279.6, 240},
      {0, "counter1", 315.6, 240},
      {0, "counter3", 388.4, 240},
      {0, "counter4", 107, 129},
      {0, "totalsLabel3", 320, 300},
      {0, "yieldText2", 428, 207},  // 8 to the left, to stay on the screen
      {0, "atpSynthaseLabel", 405.6, 202.8},  // under the synthase, to stay on the screen
      {0, "electron1", 72, 277.4},
      {0, "electron3", 140, 195},
      {0, "protonGlow1", 74, 131},
      {0, "protonGlow9", 400, 500},
      {0, "protonGlow12", 317, 69},
      {0, "oxygen", 279, 273},
      {0, "water", 345, 145},
      {0, "adpPBond", 244, 258},
      {0, "phLabel2", 376, 258},
      {0, "closeUpBackground", 240, 148},
      {0, "closeUpEnzyme", 240, 164},
      {0, "closeUpFad", 210, 108},
      {0, "succinateBase", 220, 450},
      {0, "succinateUpperH", 237, 440},
      {0, "cytoplasmicNadPlus", 81, 19},
      // CoQ shows its moves: at NADH dehydrogenase, then at the cytochrome b-c1 complex,
      // then home.
      {4, "coQ", 105, 241.4, 1500},
      {4, "coQ", 204.84, 176.6, 2000},
      {4, "coQ", 177, 199},
      {13, "matrixNadh", 72, 277.4},
      {14, "electron1", 67.2, 214},
      {14, "electron2", 67.2, 262.4},
      {14, "proton1", 67.2, 239.6},
      {15, "matrixNadPlus", 240, 480},
      {18, "coQ", 105, 241.4},
      {18, "electron1", 105, 237},
      {19, "proton1", 74, 131},
      {19, "proton4", 74, 154},
      {20, "coQ", 204.84, 176.6},
      {20, "electron2", 204, 172},
      {21, "electron2", 251, 181},
      {24, "cytC", 293.2, 131, 750},
      {24, "electron1", 310, 127, 1000},
      {24, "electron1", 327, 106},
      {24, "electron2", 334, 125},
      {26, "oxygen", 345, 145},
      {27, "proton9", 360, 135},
      {27, "proton10", 363, 155},
      {28, "water", 279, 273},
      {28, "proton11", 374, 179},
      {29, "proton9", 400, 500},
      {29, "proton12", 317, 69},
      {31, "proton1", 82, 127},
      {33, "succinateBase", 120, 275},
      {33, "succinateLowerBond", 128, 285},
      {34, "succinateBase", 266, 148},
      {34, "succinateVerticalBond", 262, 148},
      {34, "succinateUpperBond", 281, 128},
      {34, "succinateLowerBond", 281, 172},
      {34, "succinateUpperH", 289, 128},
      {34, "succinateLowerH", 289, 173},
      {36, "succinateUpperH", 210, 108},
      {36, "succinateLowerH", 210, 108},
      {37, "succinateBase", 220, 450},
      {37, "succinateVerticalBond", 218, 450},
      {38, "electron4", 147, 214, 2500},
      {38, "matrixFadh2", 140, 195},
      {38, "electron3", 176, 198},
      {39, "electron3", 204, 172},
      {42, "electron3", 327, 106},
      {42, "electron4", 334, 125},
      {46, "water", 279, 273},
      {51, "electron3", 81, 19},
      {52, "electron4", 95, 74},
      {52, "proton13", 68, -100},
      {52, "cytoplasmicNadPlus", 81, -100},
      {53, "electron4", 99, 94, 1500},
      {53, "electron3", 176, 198},
      {54, "electron4", 204, 172},
      {54, "coQ", 204.84, 176.6},
      {66, "atpSynthaseUpperPart", 240, 190},
      {66, "atpSynthaseLowerPart", 240, 254},
      {72, "adp", 199, 248},
      {72, "p", 240, 216},
      {73, "proton18", 240, 150},
      {74, "proton18", 240, 275, 1250},  // halfway through its 3-unit move
      {74, "proton18", 240, 400},
      {75, "p", 242, 230},
      {76, "p", 246.5, 244, 3500},  // halfway through its 10-unit move, from kf 3
      {76, "proton20", 240, 150, 2750},
      {76, "p", 251, 258},
      {76, "proton21", 240, 400},
      {77, "adp", 199, 480},
      {77, "p", 251, 480},
      {77, "adpPBond", 244, 480},
      {78, "atpSynthaseUpperPart", 443, 106},
  };
  e.times = {
      {1, false, 1000},  {2, false, 4000},  {22, false, 500},  {24, false, 3500},
      {74, false, 1750}, {76, false, 6250}, {83, false, 500},  {84, false, 500},
      {1, true, 500},    {20, true, 1000},  {21, true, 0},     {53, true, 2500},
      {80, true, 1000},  {82, true, 0},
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
  static const std::map<int, LessonExpectations> all = {{3, pyruvateLesson()}, {4, etcLesson()}};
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
