// Each topic's expectations. The points and times are the figures the topic's tables print
// (positions at 480 x 320), written down from there and not from the code, so that a slip
// in a table shows as a difference from what the player does.
#include "topic_expectations.h"

#include "classes/steps/lesson/StepEvents.h"
#include "classes/topics/Topics.h"

namespace topictest {

namespace {

using namespace mirelune::step_events;

// Topic 1.
LessonExpectations glycolysisLesson() {
  LessonExpectations e;
  e.lastStep = 48;
  e.objects = 81;
  e.captions = 47;
  e.emptyCaptions = {45, 47};
  e.lowSetCaptions = {44, 46};
  e.minCaptionChars = 22;
  e.maxCaptionChars = 241;
  e.firstUnlockMs = 2100;
  e.playStartMs = 500;
  e.revertStartMs = 200;
  e.forwardEvents = {{2, {TITLEREMOVE}},
                     {45, {HIDETEXT}},
                     {46, {SHOWTEXT}},
                     {47, {HIDETEXT, SHOWENDBUTTON}},
                     {48, {LEARNFINISH}}};
  e.backwardEvents = {{44, {SHOWTEXT}}, {45, {HIDETEXT}}, {46, {SHOWTEXT, HIDEENDBUTTON}}};
  e.roundTripExceptions = {
      // What step 25 sent off right is hidden where it stands.
      {25, "base"}, {25, "pi"}, {25, "oAtom"}, {25, "baseBond"}, {25, "piBond"},
      // The same for what step 31 sent off right.
      {31, "adp3"}, {31, "adp3Bond"}, {31, "pi"}, {31, "base"}, {31, "oAtom"}, {31, "upperBond"},
      {31, "minus_2"},
      // Pyruvate kinase stays at the bottom of the drawing order (the Glycolysis lesson's own
      // test goes round this step by name).
      {39, ""},
  };
  e.points = {
      // As built, every object on its keyframe 1.
      {0, "hexokinase", 240, 130},
      {0, "phosphoglucoseIsomerase", 240, 128},
      {0, "pgiActiveSite", 240, 128},
      {0, "phosphofructokinase", 240, 132},
      {0, "aldolase", 296, 117},
      {0, "triosePhosphateIsomerase", 240, 160},
      {0, "g3pDehydrogenase", 240, 130},
      {0, "phosphoglycerateKinase", 240, 110},
      {0, "phosphoglycerateMutase", 240, 130},
      {0, "enolase", 290, 160},
      {0, "pyruvateKinase", 240, 140},
      {0, "cell", 142, 144},
      {0, "glucose1", 339, 202},
      {0, "glucose2", 400, 172},
      {0, "glucose3", 305, 92},
      {0, "glucose4", 417, 90},
      {0, "glucose5", 361, 43},
      {0, "membrane", 240, 160},
      {0, "carrier1", 240, 160},
      {0, "carrier2", 240, 160},
      {0, "carrier3", 240, 160},
      {0, "glucoseLabel", 361, 123},
      {0, "outsideLabel", 270, 38},
      {0, "insideLabel", 413, 215},
      {0, "dhapLabel", 71, 75},
      {0, "g3pLabel", 404, 137},
      {0, "reducedLabel", 240, 209},  // swapped: each label by its own molecule
      {0, "oxidizedLabel", 240, 37},
      {0, "glucoseRing", 82, 141},
      {0, "g6p", 285, 86},
      {0, "f6p", 239, 128},
      {0, "f16bp", 296, 97},
      {0, "dhap", 308, 92},
      {0, "g3p1", 380, 199},
      {0, "smallG3p", 408, 80},
      {0, "g3p2", 244, 137},
      {0, "base", 72, 160},
      {0, "2pg", 277, 122},
      {0, "water", 339, 153},
      {0, "pep", 317, 147},
      {0, "pyruvate", 237, 94},
      {0, "equation", 240, 160},
      {0, "productTable", 240, 160},
      {0, "adp1", 120, 80},
      {0, "p1", 160, 88},
      {0, "bond1", 150, 88},
      {0, "adp2", 83, 153},
      {0, "p2", 159, 170},
      {0, "bond2", 145, 170},
      {0, "upperBond", 55, 98},
      {0, "hAtom", 55, 90},
      {0, "oAtom", 147, 192},
      {0, "pi", 120, 192},
      {0, "piBond", 182, 59},
      {0, "baseBond", 207, 59},
      {0, "minus_2", 203, 22},
      {0, "nadPlus", 360, 160},
      {0, "nadh", 267, 181},
      {0, "zoomH", 360, 160},
      {0, "electron", 345, 160},
      {0, "hPlus", 360, 160},
      {0, "adp3", 390, 160},
      {0, "adp3Bond", 334, 177},
      {0, "adp4", 96, 200},
      {0, "pepPhosphate", 300, 98},
      {0, "adp4Bond", 310, 216},
      {0, "kinaseH", 164, 217},
      {0, "copyBase", 255, 160},
      {0, "copyPi", 185, 109},
      {0, "oxy_222", 210, 109},
      {0, "copyBaseBond", 225, 109},
      {0, "copyPiBond", 200, 109},
      {0, "vbinding_222", 203, 98},
      {0, "minus_222", 210, 78},
      {0, "hplus_222", 420, 160},
      {0, "nadh_222", 420, 200},
      {0, "adp_222", 360, 120},
      {0, "twopg_222", 384, 150},
      {0, "pep_222", 432, 160},
      {0, "copyPyruvate", 404, 96},
      {0, "pageNumber", 455, 23},
      // The later keyframes, once the step that moves there has played; a few on the way.
      {2, "glucose1", 151, 141},
      {3, "glucose2", 270, 125, 500},  // halfway: its move starts with the step
      {3, "glucose2", 140, 78},
      {3, "glucose3", 80, 34},
      {3, "glucose4", 363, 72},
      {3, "glucose5", 410, 33},
      {5, "glucoseRing", 285, 86},
      {5, "adp1", 268, 204},
      {5, "p1", 308, 212},
      {5, "bond1", 298, 212},
      {6, "p1", 235, 56},
      {7, "adp1", 720, 160},
      {7, "g6p", 120, 96},
      {8, "g6p", 247, 117},
      {10, "f6p", 96, 160},
      {11, "f6p", 308, 97},
      {11, "adp2", 302, 189},
      {11, "p2", 378, 206},
      {11, "bond2", 364, 206},
      {12, "p2", 402, 56},
      {12, "bond2", 390, 56},
      {13, "adp2", 600, 160},
      {13, "f16bp", 227, 128},
      {13, "p2", 333, 87},
      {13, "bond2", 321, 87},
      {14, "f16bp", 324, 73},
      {14, "p2", 430, 32},
      {14, "bond2", 418, 32},
      {16, "dhap", 72, 160},
      {17, "dhap", 244, 137},
      {19, "g3p2", 72, 160},
      {19, "smallG3p", 121, 69},
      {20, "base", 237, 110},
      {20, "upperBond", 220, 48},
      {20, "hAtom", 220, 40},
      {20, "nadPlus", 267, 181},
      {21, "hAtom", 295, 181},
      {23, "electron", 267, 181},
      {24, "piBond", 133, 192, 750},  // set between the free Pi and the O atom
      {24, "oAtom", 192, 59},
      {24, "pi", 167, 59},
      {24, "piBond", 182, 59},
      {25, "base", 720, 160},
      {25, "pi", 650, 109},
      {25, "oAtom", 675, 109},
      {25, "baseBond", 690, 109},
      {25, "piBond", 665, 109},
      {25, "nadh", 360, 200},
      {26, "smallG3p", 237, 110, 1000},  // grown onto the second G3P's place in GDH
      {26, "base", 120, 160},
      {26, "pi", 50, 109},
      {26, "oAtom", 75, 109},
      {26, "baseBond", 90, 109},
      {26, "piBond", 65, 109},
      {26, "copyBase", 255, 160},
      {26, "nadh", 360, 200},
      // The BPG copy waits where the first BPG waited, (120, 160), not 5 left and 5 lower as
      // printed, so that step 32 swaps them without a jump.
      {28, "copyBase", 120, 160},
      {28, "copyPi", 50, 109},
      {28, "oxy_222", 75, 109},
      {28, "copyBaseBond", 90, 109},
      {28, "copyPiBond", 65, 109},
      {28, "base", 213, 104},
      {28, "pi", 143, 53},
      {28, "oAtom", 168, 53},
      {28, "baseBond", 183, 53},
      {28, "piBond", 158, 53},
      {28, "adp3", 272, 160},
      {29, "pi", 348, 177},
      {29, "oAtom", 196, 34},
      {29, "upperBond", 196, 42},
      {29, "minus_2", 203, 22},
      {29, "adp3Bond", 334, 177},
      {31, "adp3", 720, 160},
      {31, "adp3Bond", 782, 177},
      {31, "pi", 796, 177},
      {31, "base", 720, 160},
      {31, "oAtom", 703, 90},
      {31, "upperBond", 703, 98},
      {31, "minus_2", 710, 78},
      {32, "adp3", 360, 190},
      {32, "adp3Bond", 422, 207},
      {32, "pi", 436, 207},
      {32, "base", 72, 160},
      {32, "oAtom", 55, 90},
      {32, "upperBond", 55, 98},
      {32, "minus_2", 62, 78},
      {32, "copyBase", 220, 160},
      {32, "oxy_222", 203, 90},
      {32, "copyPi", 436, 137},
      {32, "copyBaseBond", 432, 137},
      {34, "copyBase", 72, 160},
      {34, "oxy_222", 55, 90},
      {34, "minus_222", 62, 78},
      {34, "vbinding_222", 55, 98},
      {34, "base", 281, 144},
      {34, "oAtom", 264, 74},
      {34, "minus_2", 271, 62},
      {34, "upperBond", 264, 82},
      {35, "2pg", 86, 150},
      {35, "twopg_222", 384, 150},
      {36, "twopg_222", 86, 150},
      {36, "2pg", 294, 147},
      {37, "water", 228, 233, 1500},  // below ENO before it leaves
      {37, "water", 720, 160},
      {37, "pep", 432, 160},
      {38, "pep", 144, 160},
      {38, "pep_222", 432, 160},
      {39, "pep", 96, 96},
      {39, "pep_222", 124, 190},
      {40, "pep", 262, 96},
      {40, "pep_222", 96, 96},
      {40, "adp4", 250, 200},
      {40, "kinaseH", 316, 217},
      {41, "kinaseH", 264, 130},
      {41, "adp4", 394, 200},
      {41, "pepPhosphate", 472, 216},
      {41, "adp4Bond", 454, 216},
      {42, "pyruvate", 404, 96},
      {42, "adp_222", 394, 200},
      // The ATP copy's phosphate and bond where ADP 4's stood (printed: (470, 217), (462, 217)).
      {42, "copyPi", 472, 216},
      {42, "copyBaseBond", 454, 216},
      {43, "pep", 179, 96, 750},  // halfway into PK from where pep_222 stood
      {43, "adp4", 250, 200},
      {43, "pepPhosphate", 328, 216},
      {43, "adp4Bond", 310, 216},
      {43, "pyruvate", 237, 94},
  };
  e.times = {
      {1, false, 2000},  {5, false, 5000},  {10, false, 1500}, {26, false, 9000}, {30, false, 500},
      {32, false, 6500}, {43, false, 5000}, {48, false, 500},  {1, true, 200},    {31, true, 200},
      {42, true, 200},   {43, true, 0},     {44, true, 200},   {45, true, 0},     {46, true, 200},
  };
  return e;
}

// Topic 2.
LessonExpectations krebsLesson() {
  LessonExpectations e;
  e.lastStep = 42;
  e.objects = 87;
  e.captions = 41;
  e.emptyCaptions = {39, 41};
  e.minCaptionChars = 40;
  e.maxCaptionChars = 220;
  e.firstUnlockMs = 3700;
  e.playStartMs = 100;
  e.revertStartMs = 0;
  // Steps 1, 2 and 37 send theirs from a timer at the end of the step, just before the unlock.
  e.forwardEvents = {{1, {TITLEREMOVE, MOVETEXTUP}},
                     {2, {MOVETEXTDOWN}},
                     {37, {MOVETEXTUP}},
                     {38, {MOVETEXTDOWN}},
                     {39, {HIDETEXT}},
                     {40, {SHOWTEXT}},
                     {41, {HIDETEXT, SHOWENDBUTTON}},
                     {42, {LEARNFINISH}}};
  e.backwardEvents = {{1, {MOVETEXTUP}},  {36, {MOVETEXTDOWN}},
                      {37, {MOVETEXTUP}}, {38, {SHOWTEXT}},
                      {39, {HIDETEXT}},   {40, {SHOWTEXT, HIDEENDBUTTON}}};
  // No round-trip exceptions: the one difference the tables name (the way back to step 18
  // leaves the water where step 19 left it) is of a hidden object, and the title, which is
  // never brought back, is the host's.
  e.points = {
      // As built, every object on its keyframe 1.
      {0, "membraneBackground", 240, 160},
      {0, "enzyme1", 240, 128},
      {0, "enzyme3", 288, 128},
      {0, "enzyme4", 240, 169.6},
      {0, "enzyme5", 240, 96},
      {0, "enzyme6", 240, 144},
      {0, "enzyme8", 288, 128},
      {0, "membraneSpaceLabel", 169.6, 25.6},  // 16 points right, clear of the menu button
      {0, "matrixLabel", 379.2, 192},
      {0, "water", 90, 160},
      {0, "waterSite", 218, 80},
      {0, "hPlusImage", 260, 130},
      {0, "oxaloacetateImage", 347, 124},
      {0, "equation", 240, 160},
      {0, "productTable", 240, 160},
      {0, "nadPlus1", 297.6, 480},
      {0, "nadh1", 297.6, 216},
      {0, "nadPlus2", 240, 480},
      {0, "nadh2", 336, 182.4},
      {0, "nadPlus3", 249.6, 512},
      {0, "nadh3", 249.6, 192},
      {0, "co21", 417.6, 82.88},
      {0, "co22", 262.56, 155.2},
      {0, "minusSign", 147.6, 86.4},
      {0, "sCoA2", 720, 240},
      {0, "coAH", 684, 236},
      {0, "protonH2", 240, 233.6},
      {0, "protonH3", 381, 106},
      {0, "phosphate", 480, 0},
      {0, "phosphateBond", 187.2, 73.6},
      {0, "gdp", 0, 0},
      {0, "adp", 0, 320},
      {0, "fad", 206.4, 96},
      {0, "fadh2", 206.4, 96},
      {0, "cycleDiagram", 240, 128},
      {0, "highlightRing", 220, 35},
      {0, "pageNumber", 455, 23},
      {0, "acetylBase", -240, 0},
      {0, "sCoA1", -216.96, -48},
      {0, "coABond", -240, -32},
      {0, "acetylH", -240, 40},
      {0, "oxaloacetateBase", -240, 160},
      {0, "oxaloacetateC", -242.4, 100.8},
      {0, "oxaloacetateOMinus", -213.6, 97.6},
      {0, "citrateBase", 254.4, 131.2},
      {0, "citrateHA", 175.2, 131.2},
      {0, "citrateHB", 206.4, 169.6},
      {0, "isocitrateBase", 75.6, 124.8},
      {0, "isocitrateCarboxyl", 123.6, 118.4},
      {0, "isocitrateLowerHRight", 110.88, 161.28},
      {0, "alphaKetoglutarateBase", 369.6, 89.28},
      {0, "alphaKetoglutarateCarboxyl", 369.6, 175.68},
      {0, "succinateBase", 268.8, 94.4},
      {0, "succinateUpperH", 302.4, 76.8},
      {0, "malateBase", 268.8, 129.6},
      {0, "malateHydroxylO", -240, 160},
      // The later keyframes, once the step that moves there has played.
      {3, "acetylBase", 266.4, 71.36},
      {3, "sCoA1", 289.44, 23.36},
      {3, "oxaloacetateBase", 240, 192},
      {3, "oxaloacetateUpperO", 209.76, 132.8},
      {3, "water", 218, 80},
      {4, "water", 252, 62},
      {4, "sCoA1", 720, 23.36},
      {6, "citrateBase", 86.4, 131.2},
      // Aconitase has moved the hydroxyl group and an H to the other row.
      {7, "citrateBase", 86.4, 124.8},
      {7, "citrateO", 38.4, 163.2},
      {7, "citrateHA", 38.4, 124.8},
      {7, "citrateHB", 7.2, 163.2},
      {7, "citrateBondB", 26.4, 163.2},
      {8, "isocitrateBase", 369.6, 89.28},
      {8, "isocitrateLowerO", 332.88, 125.76},
      {8, "minusSign", 441.6, 50.88},
      {9, "co21", 897.6, 82.88},
      {10, "nadPlus1", 297.6, 216},
      {11, "isocitrateLeavingH", 297.6, 216},
      {11, "nadh1", 297.6, 480},
      {11, "hPlusImage", 260, 480},
      {12, "alphaKetoglutarateBase", 72, 128},
      {13, "alphaKetoglutarateBase", 262.56, 68.8},
      {13, "nadPlus2", 336, 182.4},
      {13, "sCoA2", 321.6, 214.4},
      {13, "coAH", 285.6, 210.4},
      {14, "coAH", 336, 182.4},
      {14, "nadh2", 816, 182.4},
      {14, "protonH2", 816, 233.6},
      {16, "co22", 742.56, 155.2},
      {17, "sCoA2", 91.2, 217.6},
      {17, "alphaKetoglutarateBase", 72, 128},
      {17, "alphaKetoglutarateBond", 69.6, 200},
      {18, "sCoA2", 283.2, 185.6},
      {18, "alphaKetoglutarateBase", 264, 96},
      {19, "water", 90, 160, 50},  // set at once onto its keyframe 1
      {19, "water", 190, 110},
      {20, "sCoA2", 801.6, 534.4},
      {20, "phosphate", 261.6, 185.6},
      {21, "gdp", 129.6, 57.6},
      {21, "phosphate", 206.4, 73.6},
      {23, "adp", 129.6, 121.6},
      {23, "phosphate", 206.4, 137.6},
      {23, "phosphateBond", 187.2, 137.6},
      {25, "gdp", -240, 0},
      {25, "adp", -240, 320},
      {25, "phosphate", -163.2, 336},
      {25, "phosphateBond", -182.4, 336},
      {25, "succinateBase", 96, 128},
      {27, "succinateBase", 268.8, 129.6},
      {27, "succinateLowerH", 302.4, 147.2},
      {28, "succinateUpperH", 206.4, 96},
      {28, "succinateLowerH", 206.4, 96},
      {29, "fadh2", 230.4, 48},
      {29, "malateBase", 96, 128},
      {30, "malateBase", 288, 128},
      {30, "water", 218, 80},
      // The water's atoms, set at once where the water stands, then joined to the fumarate.
      {31, "malateHydroxylO", 206.4, 81.6, 50},
      {31, "malateHydroxylH", 170.4, 81.6, 50},
      {31, "malateAddedH", 242.4, 81.6, 50},
      {31, "malateBase", 288, 128, 1100},
      {31, "malateHydroxylO", 244.8, 107.2, 1100},
      {31, "malateBase", 96, 128},
      {31, "malateHydroxylO", 52.8, 107.2},
      {31, "malateAddedH", 134.4, 150.4},
      {31, "malateHydroxylHBond", 36, 107.2},
      {32, "malateBase", 345.6, 124.8},
      {32, "malateAddedH", 384, 147.2},
      {33, "nadPlus3", 249.6, 192},
      {34, "malateHydroxylH", 249.6, 192},
      {34, "nadh3", 249.6, 512},
      {34, "protonH3", 249.6, 480},
      {36, "highlightRing", 208, 75},
      {37, "highlightRing", 220, 35},
  };
  e.times = {
      {1, false, 3600},  {3, false, 4100}, {7, false, 3600},  {24, false, 600},
      {36, false, 2000}, {37, false, 3600}, {39, false, 100}, {42, false, 100},
      {1, true, 1000},   {2, true, 1000},  {3, true, 500},    {18, true, 500},
      {30, true, 2000},  {35, true, 2500}, {38, true, 0},     {40, true, 0},
  };
  return e;
}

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

// Topic 1, its exercise.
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
  static const std::map<int, LessonExpectations> all = {
      {1, glycolysisLesson()}, {2, krebsLesson()}, {3, pyruvateLesson()}, {4, etcLesson()}};
  return all;
}
const std::map<int, ExerciseExpectations>& exercises() {
  static const std::map<int, ExerciseExpectations> all = {
      {1, glycolysisExercise()}, {2, krebsExercise()}, {3, pyruvateExercise()}, {4, etcExercise()}};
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
