#include "classes/constants/fonts.h"
#include "classes/constants/screen.h"
#include "classes/etc/learning/ETCLearn.h"
#include "engine/viewport.h"

namespace mirelune::etc {

using lesson::Pt;

namespace {

Obj nth(Obj first, int k) { return static_cast<Obj>(static_cast<int>(first) + k - 1); }
std::string numbered(const char* name, int k) { return name + std::to_string(k); }

}  // namespace

lesson::SceneDef etcLearnScene() {
  using enum Obj;
  constexpr double W = eng::kContentWidth;
  constexpr double H = eng::kContentHeight;
  const double cx = screen.centerX;
  const double cy = screen.centerY;
  const char* roboto = kRobotoBold;
  const char* system = kSystemBold;

  // Places several rows share.
  const Pt coqKf1{177, 199};
  const Pt cytcKf1{274, 131};
  const Pt matrixNadhKf1{0.52 * W + 30, 0.75 * H};
  const Pt matrixNadhKf2{0.15 * W, 0.82 * H + 15};
  const Pt cytoplasmicNadhKf1{81, 19};
  const Pt matrixFadh2Kf1{0.68 * W + 30, 0.75 * H};
  const Pt matrixFadh2Kf2{cx - 100, cy + 35};
  const Pt oxygenKf1{279, 273};
  const Pt oxygenKf2{cx + 105, cy - 15};
  const Pt closeUpFad{cx - 30, cy - 52};
  const Pt pKf4{251, 258};
  const Pt pKf5{251, 1.5 * H};
  const Pt low{cx - 20, cy + 130};
  const Pt electronegativity{cx + 75, cy + 100};

  lesson::Scene<Obj> s;

  // 1. The close-up of succinate dehydrogenase.
  s.image(CloseUpBackground, "closeUpBackground", "img2/ETC/ETCBackground.png", 1.15 * W, 1.15 * H)
      .kf(1, 0.5 * W, 0.4 * H + 20);
  s.image(CloseUpEnzyme, "closeUpEnzyme", "img2/Krebs/Krebs6/Enzyme.png", 134.694, 228.163)
      .kf(1, 0.5 * W, 0.45 * H + 20);
  s.image(CloseUpFad, "closeUpFad", "img2/Shared/FAD.png", 36.667, 17).rotation(-18).kf(1, closeUpFad);
  s.image(CloseUpFadh2, "closeUpFadh2", "img2/Shared/FADH2.png", 36.667, 17)
      .rotation(-18)
      .kf(1, closeUpFad);

  // 2. The membrane and its carriers, in view from the start.
  s.image(CoQ, "coQ", "img2/ETC/CoensymeQ.png", 55, 54.75)
      .alpha(1)
      .kf(1, coqKf1)
      .kf(2, coqKf1 + Pt{-0.15 * W, 0.07 * H + 20})
      .kf(3, coqKf1 + Pt{0.058 * W, -0.07 * H});
  s.group(ComplexGroup, "complexGroup").kf(1, 0, 0);
  s.image(NadhDehydrogenase, "nadhDehydrogenase", "img2/ETC/1Enzyme.png", 64.8, 97.8)
      .inGroup(ComplexGroup).alpha(1).fixedAt(73, 244);
  s.image(SuccinateDehydrogenase, "succinateDehydrogenase", "img2/ETC/2Enzyme.png", 74.6, 97.6)
      .inGroup(ComplexGroup).alpha(1).fixedAt(151, 220);
  s.image(CytochromeBC1Complex, "cytochromeBC1Complex", "img2/ETC/3Enzyme.png", 82.2, 90)
      .inGroup(ComplexGroup).alpha(1).fixedAt(242, 172);
  s.image(CytochromeOxidaseComplex, "cytochromeOxidaseComplex", "img2/ETC/4Enzyme.png", 74.4, 91.4)
      .inGroup(ComplexGroup).alpha(1).fixedAt(342, 133);
  s.image(WaterActiveSite, "waterActiveSite", "img2/Shared/H2O active site.png", 19.3125, 27)
      .inGroup(ComplexGroup).alpha(1).fixedAt(358, 143);
  s.image(CytC, "cytC", "img2/ETC/CoensymeC.png", 53.25, 53)
      .alpha(1)
      .kf(1, cytcKf1)
      .kf(2, cytcKf1 + Pt{0.08 * W, 0});

  // 3. ATP synthase, with the rotor frames over its upper part.
  s.image(AtpSynthaseLowerPart, "atpSynthaseLowerPart", "img2/ETC/atpaseDown.png", 48, 28)
      .alpha(1)
      .kf(1, 0.92 * W, 0.54 * H)
      .kf(2, 0.5 * W, 0.4 * H + 126);
  s.image(AtpSynthaseUpperPart, "atpSynthaseUpperPart", "img2/ETC/ATPase1.png", 58.2, 112.6)
      .alpha(1)
      .kf(1, 443, 106)
      .kf(2, 0.5 * W, 0.5 * H + 30);
  for (int k = 1; k <= 4; ++k) {
    s.image(nth(RotorFrame1, k), numbered("rotorFrame", k), "img2/ETC/rotor" + std::to_string(k) + ".png",
            60.375, 66.375)
        .kf(1, 0.5 * W, 0.5 * H + 59);
  }

  // 4. Highlights over the complexes, the succinate, electrons, protons and their glows.
  s.image(ComplexHighlight1, "complexHighlight1", "img2/ETC/e4.png", 93, 114.25).kf(1, 73, 244);
  s.image(ComplexHighlight2, "complexHighlight2", "img2/ETC/e1.png", 81, 122.25).kf(1, 151, 220);
  s.image(ComplexHighlight3, "complexHighlight3", "img2/ETC/e3.png", 102.75, 112.5).kf(1, 242, 172);
  s.image(ComplexHighlight4, "complexHighlight4", "img2/ETC/e2.png", 93, 114.25).kf(1, 342, 133);

  // The succinate waits below the screen, opaque; its parts keep their offsets from the
  // base, wider at kf 3, where they are shown enlarged.
  const Pt baseKf1{220, 450};
  s.image(SuccinateBase, "succinateBase", "img2/Shared/succinateBase.png", 48, 72)
      .alpha(1)
      .kf(1, baseKf1)
      .kf(2, 120, 275)
      .kf(3, cx + 26, cy - 12)
      .kf(4, baseKf1);
  s.image(SuccinateVerticalBond, "succinateVerticalBond", "img2/Shared/verticalBinding.png", 2, 12)
      .alpha(1)
      .follows(SuccinateBase, {-2, 0}, 1, 4)
      .follows(SuccinateBase, {-4, 0}, 3, 3);
  s.image(SuccinateUpperBond, "succinateUpperBond", "img2/Shared/verticalBinding.png", 13, 2)
      .alpha(1)
      .follows(SuccinateBase, {8, -10}, 1, 4)
      .follows(SuccinateBase, {15, -20}, 3, 3);
  s.image(SuccinateLowerBond, "succinateLowerBond", "img2/Shared/verticalBinding.png", 13, 2)
      .alpha(1)
      .follows(SuccinateBase, {8, 10}, 1, 4)
      .follows(SuccinateBase, {15, 24}, 3, 3);
  s.image(SuccinateUpperH, "succinateUpperH", "img2/Shared/H.png", 7, 7)
      .alpha(1)
      .follows(SuccinateBase, {17, -10}, 1, 3)
      .follows(SuccinateBase, {23, -20}, 3, 3)
      .kf(4, closeUpFad);
  s.image(SuccinateLowerH, "succinateLowerH", "img2/Shared/H.png", 7, 7)
      .alpha(1)
      .follows(SuccinateBase, {17, 10}, 1, 3)
      .follows(SuccinateBase, {23, 25}, 3, 3)
      .follows(SuccinateUpperH, {0, 0}, 4, 4);

  // Electrons 1 and 2 come from the matrix NADH, 3 and 4 from the FADH2 and later from
  // the cytoplasmic NADH; 3 and 4 take the chain's keyframes 4 to 8 from 1 and 2.
  s.image(Electron1, "electron1", "img2/Shared/electron.png", 20, 20)
      .kf(1, matrixNadhKf2)
      .kf(2, 0.14 * W, 0.6 * H + 22)
      .kf(3, 105, 237)
      .kf(4, 204, 172)
      .kf(5, 237, 152)
      .kf(6, 272, 127)
      .kf(7, 310, 127)
      .kf(8, 327, 106);
  s.image(Electron2, "electron2", "img2/Shared/electron.png", 20, 20)
      .kf(1, matrixNadhKf2)
      .kf(2, 0.14 * W, 0.77 * H + 16)
      .kf(3, 105, 237)
      .kf(4, 204, 172)
      .kf(5, 251, 181)
      .kf(6, 272, 127)
      .kf(7, 310, 127)
      .kf(8, 334, 125);
  s.image(Electron3, "electron3", "img2/Shared/electron.png", 20, 20)
      .kf(1, matrixFadh2Kf2)
      .kf(2, 141, 175)
      .kf(3, 176, 198)
      .follows(Electron1, {0, 0}, 4, 8)
      .kf(12, cytoplasmicNadhKf1)
      .kf(13, 83, 42)
      .kf(14, 99, 94);
  s.image(Electron4, "electron4", "img2/Shared/electron.png", 20, 20)
      .kf(1, matrixFadh2Kf2)
      .kf(2, 147, 214)
      .kf(3, 176, 198)
      .follows(Electron2, {0, 0}, 4, 8)
      .kf(12, cytoplasmicNadhKf1)
      .kf(13, 95, 74)
      .kf(14, 99, 94);

  // Protons 14 to 17 are never shown.
  struct ProtonRow {
    int k;
    Pt kf1, kf2;
  };
  auto proton = [&s](int k) {
    return s.image(nth(Proton1, k), numbered("proton", k), "img2/Shared/H+.png", 17, 18);
  };
  proton(1).kf(1, matrixNadhKf2).kf(2, 0.14 * W, 0.68 * H + 22).kf(3, 74, 131).kf(4, 82, 127);
  for (const ProtonRow& p : {ProtonRow{2, {62, 282}, {99, 166}}, ProtonRow{3, {86, 283}, {43, 152}},
                             ProtonRow{4, {73, 303}, {74, 154}}, ProtonRow{5, {242, 232}, {231, 111}},
                             ProtonRow{6, {263, 218}, {202, 93}}, ProtonRow{7, {271, 237}, {192, 128}},
                             ProtonRow{8, {287, 213}, {210, 111}}}) {
    proton(p.k).kf(1, p.kf1).kf(2, p.kf2);
  }
  proton(9).kf(1, 350, 224).kf(2, oxygenKf2 + Pt{15, -10}).kf(3, 400, 500);
  proton(10).kf(1, 329, 247).kf(2, oxygenKf2 + Pt{18, 10}).kf(3, 400, 500);
  proton(11).kf(1, 377, 283).kf(2, 374, 179).kf(3, 285, 76);
  proton(12).kf(1, 400, 233).kf(2, 339, 196).kf(3, 317, 69);
  proton(13).kf(1, cytoplasmicNadhKf1).kf(2, 68, 30).kf(3, 68, -100);
  for (int k = 14; k <= 17; ++k) proton(k);
  const Pt synthaseEntry{cx, cy - 10};
  const Pt belowSynthase{240, 1.25 * H};
  proton(18).kf(1, 200, 90).kf(2, synthaseEntry).kf(3, belowSynthase);
  proton(19).kf(1, 220, 105).kf(2, synthaseEntry).kf(3, belowSynthase);
  proton(20).kf(1, 240, 80).kf(2, synthaseEntry).kf(3, belowSynthase);
  proton(21).kf(1, 260, 95).kf(2, synthaseEntry).kf(3, belowSynthase);

  // Glow k stands where proton k ends up once pumped.
  for (int k = 1; k <= 12; ++k) {
    const int pumped = k == 1 || k >= 9 ? 3 : 2;
    s.image(nth(ProtonGlow1, k), numbered("protonGlow", k), "img2/ETC/H+highlight.png", 34, 36)
        .kf(1, s.kf(nth(Proton1, k), pumped));
  }

  // 5. Numbers and labels, counters, the reduced carriers, the scale, totals and yield.
  const Pt numberCorners[] = {{0.132 * W, 0.625 * H + 22}, {0.29 * W, 0.62 * H},
                              {0.354 * W, 0.58 * H - 1},   {0.494 * W, 0.476 * H},
                              {0.543 * W + 6, 0.338 * H + 5}, {0.68 * W, 0.37 * H}};
  for (int k = 1; k <= 6; ++k) {
    s.text(nth(ComponentNumber1, k), numbered("componentNumber", k), std::to_string(k), system, kLabelSize)
        .anchor(0, 0)
        .kf(1, numberCorners[k - 1]);
  }
  const char* componentLabels[] = {"1. NADH dehydrogenase",       "2. Succinate dehydrogenase",
                                   "3. Ubiquinone (CoQ)",         "4. Cytochrome b-c1 complex",
                                   "5. Cytochrome C (CytC)",      "6. Cytochrome oxidase complex"};
  for (int k = 1; k <= 6; ++k) {
    s.text(nth(ComponentLabel1, k), numbered("componentLabel", k), componentLabels[k - 1], roboto, 12)
        .anchor(0, 0.5)
        .kf(1, cx + 22, cy + 88 + 12 * (k - 1));
  }
  // Each counter is given its number before it is first shown.
  s.text(Counter1, "counter1", "0", system, kLabelSize).kf(1, matrixNadhKf1 + Pt{36, 0});
  s.text(Counter2, "counter2", "0", system, kLabelSize).kf(1, cytoplasmicNadhKf1 + Pt{36, 0});
  s.text(Counter3, "counter3", "0", system, kLabelSize).kf(1, matrixFadh2Kf1 + Pt{32, 0});
  // Beside proton 1's tally place, so that the two read together.
  s.text(Counter4, "counter4", "0", system, kLabelSize).kf(1, s.kf(Proton1, 4) + Pt{25, 2});
  s.image(MatrixNadh, "matrixNadh", "img2/Shared/NADH.png", 56, 16).kf(1, matrixNadhKf1).kf(2, matrixNadhKf2);
  s.image(CytoplasmicNadh, "cytoplasmicNadh", "img2/Shared/NADH.png", 56, 16).kf(1, cytoplasmicNadhKf1);
  s.image(MatrixFadh2, "matrixFadh2", "img2/Shared/FADH2.png", 39, 18)
      .kf(1, matrixFadh2Kf1)
      .kf(2, matrixFadh2Kf2);
  s.image(ShuttleFadh2, "shuttleFadh2", "img2/Shared/FADH2.png", 39, 18).kf(1, 99, 94);
  s.text(ScaleLabel1, "scaleLabel1", "Low", roboto, 16).kf(1, low);
  s.text(ScaleLabel2, "scaleLabel2", "High", roboto, 16).kf(1, cx + 170, cy + 130);
  s.text(ScaleLabel3, "scaleLabel3", "Electronegativity", roboto, 16).kf(1, electronegativity);
  const char* totals[] = {"Matrix NADH: 80", "Matrix FADH\u2082: 12", "Cytoplasmic NADH: 12"};
  for (int k = 1; k <= 3; ++k) {
    s.text(nth(TotalsLabel1, k), numbered("totalsLabel", k), totals[k - 1], roboto, 16)
        .kf(1, 320, 260 + (kLabelSize + 2) * (k - 1));
  }
  // Two lines, "104/4 = 26 ATP" over " +4 = 30 ATP", 8 to the left of where the tables were
  // laid out, so that "ATP" is not cut by the screen's right edge in the system bold font.
  const Pt yieldShift{-8, 0};
  s.text(YieldText1, "yieldText1", "104/4", system, kLabelSize).kf(1, Pt{360, 208} + yieldShift);
  s.text(YieldText2, "yieldText2", "= 26 ATP", system, kLabelSize).kf(1, Pt{436, 207} + yieldShift);
  s.text(YieldText3, "yieldText3", " +4", system, kLabelSize).kf(1, Pt{370, 227} + yieldShift);
  s.text(YieldText4, "yieldText4", "= 30 ATP", system, kLabelSize).kf(1, Pt{436, 227} + yieldShift);

  // 6. The bond of the new ATP, labels, the FADs, NAD+, the arrow, oxygen and water, the
  // page number, the pH labels, ADP and P.
  s.image(AdpPBond, "adpPBond", "img2/Shared/verticalBinding.png", 13, 2)
      .kf(1, pKf4 + Pt{-7, 0})
      .kf(2, pKf5 + Pt{-7, 0});
  // Under the synthase at the right end: at (0.87 W, 0.35 H), over the synthase, the label
  // runs off the screen's right edge and over the cytochrome oxidase complex.
  s.text(AtpSynthaseLabel, "atpSynthaseLabel", "ATP Synthase", system, kLabelSize)
      .kf(1, 0.87 * W - 12, 0.54 * H + 30);
  s.text(G3pShuttleLabel, "g3pShuttleLabel", "G3P Shuttle", system, kLabelSize).kf(1, 112, 91);
  s.image(ComplexIIFad, "complexIIFad", "img2/Shared/FAD.png", 27, 13).kf(1, matrixFadh2Kf2);
  s.image(ShuttleFad, "shuttleFad", "img2/Shared/FAD.png", 39, 18).kf(1, 99, 94);
  s.image(MatrixNadPlus, "matrixNadPlus", "img2/Shared/NAD.png", 56, 16)
      .kf(1, matrixNadhKf2)
      .kf(2, 0.5 * W, 1.5 * H);
  s.image(ElectronegativityArrow, "electronegativityArrow", "img2/Shared/arrow.png", 130, 16.128)
      .kf(1, electronegativity.x, low.y);
  s.image(Oxygen, "oxygen", "img2/Krebs/O.png", 21.333, 21).kf(1, oxygenKf1).kf(2, oxygenKf2);
  s.image(Water, "water", "img2/ETC/H2O.png", 61.8, 86.4).kf(1, oxygenKf2).kf(2, oxygenKf1);
  s.pageNumber(PageNumber);
  s.text(PhLabel1, "phLabel1", "pH 6.9", system, kLabelSize).kf(1, 100, 0.4 * H);
  s.text(PhLabel2, "phLabel2", "pH 7.8", system, kLabelSize).kf(1, 376, 0.7 * H + 34);
  s.image(Adp, "adp", "img2/Shared/ADP.png", 75, 36.5)
      .kf(1, 0.3 * W, 1.5 * H)
      .kf(2, 199, 248)
      .kf(3, 199, 1.5 * H);
  s.image(P, "p", "img2/Shared/P.png", 13.25, 13.125)
      .kf(1, 0.7 * W, 1.5 * H)
      .kf(2, 240, 216)
      .kf(3, 242, 230)
      .kf(4, pKf4)
      .kf(5, pKf5);

  // 7. Last, over everything.
  s.image(CytoplasmicNadPlus, "cytoplasmicNadPlus", "img2/Shared/NAD.png", 56, 16)
      .kf(1, cytoplasmicNadhKf1)
      .kf(2, 81, -100);
  return s.take();
}

}  // namespace mirelune::etc
