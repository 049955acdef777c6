#include "classes/constants/fonts.h"
#include "classes/constants/screen.h"
#include "classes/etc/interact/ETCInteract.h"
#include "classes/steps/interact/TargetsBuilder.h"
#include "engine/viewport.h"

namespace mirelune::etc::exercise {

using lesson::Pt;

namespace {

Obj nth(Obj first, int k) { return static_cast<Obj>(static_cast<int>(first) + k - 1); }
std::string numbered(const char* name, int k) { return name + std::to_string(k); }

}  // namespace

// Objects that no step shows (the component numbers and labels, counters 1 to 3, NADH 3,
// FADH2 2, the scale, synthase, shuttle and pH labels, the arrow, protons 14 to 17) are not
// built: nothing would ever see them.
lesson::SceneDef etcInteractScene() {
  using enum Obj;
  constexpr double W = eng::kContentWidth;
  constexpr double H = eng::kContentHeight;
  const double cx = screen.centerX;
  const double cy = screen.centerY;
  const char* bold = kSystemBold;

  // Places several rows share.
  const Pt nadh1Kf2{0.15 * W, 0.82 * H + 15};  // the active site of complex I
  const Pt nadh2Kf1{78, 15};                   // at the shuttle
  const Pt nadh2Kf2{78, 19};
  const Pt oKf2{cx + 105, cy - 15};            // complex IV's active site
  const Pt fadh2_1Kf2{153.6, 243.2};           // at complex II
  const Pt shuttleFad{99, 94};
  const Pt closeUpFad{207, 106};
  const Pt below{240, 480};

  lesson::Scene<Obj> s;

  // 1-4: the membrane.
  s.image(CoQ, "coQ", "img2/ETC/CoensymeQ.png", 55, 54.75)
      .alpha(1)
      .kf(1, 177, 199)
      .kf(2, 105, 241.4)
      .kf(3, 204.84, 176.6);
  s.group(ComplexGroup, "complexGroup").kf(1, 0, 0);
  s.image(ComplexI, "complexI", "img2/ETC/1Enzyme.png", 64.8, 97.8)
      .inGroup(ComplexGroup).alpha(1).fixedAt(73, 244);
  s.image(ComplexII, "complexII", "img2/ETC/2Enzyme.png", 74.6, 97.6)
      .inGroup(ComplexGroup).alpha(1).fixedAt(151, 220);
  s.image(ComplexIII, "complexIII", "img2/ETC/3Enzyme.png", 82.2, 90)
      .inGroup(ComplexGroup).alpha(1).fixedAt(242, 172);
  s.image(ComplexIV, "complexIV", "img2/ETC/4Enzyme.png", 74.4, 91.4)
      .inGroup(ComplexGroup).alpha(1).fixedAt(342, 133);
  s.image(WaterActiveSite, "waterActiveSite", "img2/Shared/H2O active site.png", 19.3125, 27)
      .inGroup(ComplexGroup).alpha(1).fixedAt(358, 143);
  s.image(CytC, "cytC", "img2/ETC/CoensymeC.png", 53.25, 53).alpha(1).kf(1, 274, 131).kf(2, 312.4, 131);
  s.image(SynthaseBase, "synthaseBase", "img2/ETC/atpaseDown.png", 48, 28)
      .alpha(1)
      .kf(1, 441.6, 172.8)
      .kf(2, 240, 254);

  // 5-7: the close-ups and ATP synthase with its rotor.
  s.image(ZoomBackdrop, "zoomBackdrop", "img2/ETC/ETCBackground.png", 1.15 * W, 1.15 * H).kf(1, cx, cy);
  s.image(ComplexIICloseUp, "complexIICloseUp", "img2/Krebs/Krebs6/Enzyme.png", 134.6938775510204,
          228.16326530612244)
      .kf(1, 0.5 * W, 0.45 * H + 20);
  s.image(AtpSynthase, "atpSynthase", "img2/ETC/ATPase1.png", 58.2, 112.6)
      .alpha(1)
      .kf(1, 443, 108)
      .kf(2, 240, 190);
  for (int k = 1; k <= 4; ++k) {
    s.image(nth(RotorFrame1, k), numbered("rotorFrame", k), "img2/ETC/rotor" + std::to_string(k) + ".png",
            60.375, 66.375)
        .kf(1, 240, 219);
  }

  // 8: the succinate, parked below the screen, opaque. Its parts keep an offset from the
  // base: the first at keyframe 1, the wider one at keys 2 to 4, where the parts are shown
  // enlarged. The H atoms follow only to key 3; at key 4 both lie on FAD 2.
  s.image(SuccinateBase, "succinateBase", "img2/Shared/succinateBase.png", 48, 72)
      .alpha(1)
      .kf(1, 220, 450)
      .kf(2, 120, 220)
      .kf(3, 268, 150)
      .kf(4, 220, 450);
  s.image(VerticalBond, "verticalBond", "img2/Shared/verticalBinding.png", 2, 12)
      .alpha(1)
      .follows(SuccinateBase, {-2, 0}, 1, 1)
      .follows(SuccinateBase, {-4, 0}, 2, 4);
  s.image(HorizontalBond1, "horizontalBond1", "img2/Shared/verticalBinding.png", 13, 2)
      .alpha(1)
      .follows(SuccinateBase, {8, -10}, 1, 1)
      .follows(SuccinateBase, {15, -20}, 2, 4);
  s.image(HorizontalBond2, "horizontalBond2", "img2/Shared/verticalBinding.png", 13, 2)
      .alpha(1)
      .follows(SuccinateBase, {8, 10}, 1, 1)
      .follows(SuccinateBase, {15, 24}, 2, 4);
  s.image(HAtom1, "hAtom1", "img2/Shared/H.png", 7, 7)
      .alpha(1)
      .follows(SuccinateBase, {17, -10}, 1, 1)
      .follows(SuccinateBase, {23, -20}, 2, 3)
      .kf(4, 208, 105);
  // Key 4 is H atom 1's: step 22 moves both H atoms there.
  s.image(HAtom2, "hAtom2", "img2/Shared/H.png", 7, 7)
      .alpha(1)
      .follows(SuccinateBase, {17, 10}, 1, 1)
      .follows(SuccinateBase, {23, 25}, 2, 3)
      .follows(HAtom1, {0, 0}, 4, 4);

  // 9: electrons 1 and 2 serve the first pass, 3 and 4 the second and third; from key 4 on,
  // 3 and 4 take the chain's keys of 1 and 2.
  s.image(Electron1, "electron1", "img2/Shared/electron.png", 20, 20)
      .kf(1, nadh1Kf2)
      .kf(2, 67.2, 214)
      .kf(3, 105, 237)
      .kf(4, 204, 172)
      .kf(5, 237, 152)
      .kf(6, 272, 127)
      .kf(7, 310, 127)
      .kf(8, 327, 116)
      .kf(9, 377, 145);
  s.image(Electron2, "electron2", "img2/Shared/electron.png", 20, 20)
      .follows(Electron1, {0, 0}, 1, 9)
      .kf(2, 67.2, 262.4)
      .kf(5, 251, 181)
      .kf(8, 334, 140);
  s.image(Electron3, "electron3", "img2/Shared/electron.png", 20, 20)
      .kf(1, fadh2_1Kf2)
      .kf(2, 141, 193)
      .kf(3, 176, 198)
      .follows(Electron1, {0, 0}, 4, 9)
      .kf(12, nadh2Kf1)
      .kf(13, 83, 42)
      .kf(14, shuttleFad);
  s.image(Electron4, "electron4", "img2/Shared/electron.png", 20, 20)
      .kf(1, fadh2_1Kf2)
      .kf(2, 135, 198)
      .kf(3, 176, 198)
      .follows(Electron2, {0, 0}, 4, 9)
      .kf(12, nadh2Kf1)
      .kf(13, 95, 74)
      .kf(14, shuttleFad);

  // 10: protons 1-4 pass complex I, 5-8 complex III, 9 and 10 join the oxygen, 11 and 12
  // pass complex IV, 13 leaves the shuttle, 18-21 turn the rotor.
  auto proton = [&s](Obj p, int k) {
    return s.image(p, numbered("proton", k), "img2/ETC/enlargenedH.png", 25.5, 27);
  };
  proton(Proton1, 1).kf(1, nadh1Kf2).kf(2, 67.2, 239.6).kf(3, 74, 131).kf(4, 82, 127);
  struct TwoKeys {
    double x1, y1, x2, y2;
  };
  const TwoKeys twoKeys[] = {{62, 282, 99, 166},  {86, 283, 43, 152},  {73, 303, 74, 154},
                             {242, 232, 231, 111}, {263, 218, 202, 93}, {271, 237, 192, 128},
                             {287, 213, 210, 111}};
  for (int k = 2; k <= 8; ++k) {
    const TwoKeys& p = twoKeys[k - 2];
    proton(nth(Proton1, k), k).kf(1, p.x1, p.y1).kf(2, p.x2, p.y2);
  }
  proton(Proton9, 9).kf(1, 350, 224).kf(2, 360, 132).kf(3, 400, 500);
  proton(Proton10, 10).kf(1, 329, 247).kf(2, 366, 155).kf(3, 400, 500);
  proton(Proton11, 11).kf(1, 377, 283).kf(2, 374, 179).kf(3, 295, 81);
  proton(Proton12, 12).kf(1, 400, 233).kf(2, 339, 196).kf(3, 332, 77);
  proton(Proton13, 13).kf(1, nadh2Kf1).kf(2, 68, 30).kf(3, 68, -100);
  proton(Proton18, 18).kf(1, 200, 90).kf(2, 240, 156).kf(3, below);
  proton(Proton19, 19).kf(1, 220, 105).kf(2, 230, 156).kf(3, below);
  proton(Proton20, 20).kf(1, 240, 80).kf(2, 250, 156).kf(3, below);
  proton(Proton21, 21).kf(1, 260, 95).kf(2, 240, 156).kf(3, below);

  // 11: glow k marks the pumped place of proton k (glows 9 and 10 lie below the screen).
  for (int k = 1; k <= 12; ++k) {
    const int pumped = k == 1 || k >= 9 ? 3 : 2;
    s.image(nth(ProtonGlow1, k), numbered("protonGlow", k), "img2/ETC/H+highlight.png", 34, 36)
        .kf(1, s.kf(nth(Proton1, k), pumped));
  }

  // 14-16: the tally beside proton 1's tally spot, far enough right that a three-digit
  // "104" clears the proton; the reduced carriers.
  s.text(Counter4, "counter4", "0", bold, kLabelSize).kf(1, s.kf(Proton1, 4) + Pt{31, 2});
  s.image(Nadh1, "nadh1", "img2/Shared/NADH.png", 56, 16).kf(1, 0.52 * W + 30, 0.75 * H).kf(2, nadh1Kf2);
  s.image(Nadh2, "nadh2", "img2/Shared/NADH.png", 56, 16).kf(1, nadh2Kf1).kf(2, nadh2Kf2);
  s.image(Fadh2_1, "fadh2_1", "img2/Shared/FADH2.png", 39, 18).kf(1, 356.4, 240).kf(2, fadh2_1Kf2);
  s.image(Fadh2_3, "fadh2_3", "img2/Shared/FADH2.png", 39, 18).kf(1, shuttleFad);
  s.image(Fadh2_4, "fadh2_4", "img2/Shared/FADH2.png", 36.666666666666664, 17)
      .rotation(-18)
      .kf(1, closeUpFad);

  // 18-19: the totals, one row per label size + 2, and the yield; the leading spaces align
  // the yield's second line with the first. In the bold system font the yield is wide: the
  // block is shifted 22 left, so that "= 30 ATP" clears the next arrow and the End button,
  // and its left column 8 further still, so that "104/4" and " +4" do not run into the "="
  // beside them.
  const char* totals[] = {"Matrix NADH: 80", "Matrix FADH\u2082: 12", "Cytoplasmic NADH: 12"};
  for (int k = 1; k <= 3; ++k) {
    s.text(nth(TotalsLabel1, k), numbered("totalsLabel", k), totals[k - 1], bold, kLabelSize)
        .kf(1, 320, 260 + (kLabelSize + 2) * (k - 1));
  }
  const Pt yieldShift{-22, 0};
  const Pt leftColumn{-8, 0};
  s.text(YieldText1, "yieldText1", "104/4", bold, kLabelSize).kf(1, Pt{344, 228} + yieldShift + leftColumn);
  s.text(YieldText2, "yieldText2", "  = 26 ATP", bold, kLabelSize).kf(1, Pt{407, 228} + yieldShift);
  s.text(YieldText3, "yieldText3", " +4", bold, kLabelSize).kf(1, Pt{353, 246} + yieldShift + leftColumn);
  s.text(YieldText4, "yieldText4", "= 30 ATP", bold, kLabelSize).kf(1, Pt{411, 246} + yieldShift);

  // 20-25: oxygen, the FADs, NAD+ and water.
  s.image(O, "o", "img2/Krebs/O.png", 21.333333333333332, 21).kf(1, 279, 273).kf(2, oKf2);
  s.image(Fad1, "fad1", "img2/Shared/FAD.png", 39, 18).kf(1, fadh2_1Kf2);
  s.image(Fad2, "fad2", "img2/Shared/FAD.png", 36.666666666666664, 17).rotation(-18).kf(1, closeUpFad);
  s.image(Fad3, "fad3", "img2/Shared/FAD.png", 39, 18).kf(1, shuttleFad);
  s.image(NadPlus1, "nadPlus1", "img2/Shared/NAD.png", 56, 16).kf(1, nadh1Kf2).kf(2, below);
  s.image(NadPlus2, "nadPlus2", "img2/Shared/NAD.png", 56, 16).kf(1, nadh2Kf2).kf(2, 78, -100);
  s.image(H2O, "h2o", "img2/ETC/H2O.png", 61.8, 86.4).kf(1, oKf2).kf(2, below);

  // 26-30: the page number; ADP, the phosphate and the bond that joins them.
  s.pageNumber(PageNumber);
  const Pt pKf4{251, 258};
  const Pt pKf5{251, 480};
  s.image(AdpPBond, "adpPBond", "img2/Shared/verticalBinding.png", 13, 2)
      .kf(1, pKf4 - Pt{9, 0})
      .kf(2, pKf5 - Pt{9, 0});
  s.image(Adp, "adp", "img2/Shared/ADP.png", 75, 36.5).kf(1, 366, 193).kf(2, 199, 248).kf(3, 199, 480);
  s.image(P, "p", "img2/Shared/P.png", 13.25, 13.125)
      .kf(1, 370, 225)
      .kf(2, 240, 216)
      .kf(3, 242, 234)
      .kf(4, pKf4)
      .kf(5, pKf5);
  return s.take();
}

void etcInteractTargets(interact::ExerciseDef& def) {
  using enum Obj;
  constexpr double H = eng::kContentHeight;
  interact::Targets<Obj> t;
  //                 object  entry  left width top height homeKey
  t.drop(Nadh1, 1, {45, 55, 190, 85, 1});
  t.drop(NadPlus1, 1, {45, 55, 190, 85, 1});
  t.drop(Electron1, 1, {85, 55, 200, 70, 2});
  t.drop(Electron2, 1, {85, 55, 200, 70, 2});
  t.drop(Proton1, 1, {5, 150, 124, 60, 2});
  for (Obj p : {Proton2, Proton3, Proton4}) t.drop(p, 1, {5, 150, 124, 60, 1});
  t.drop(CoQ, 1, {160, 120, 155, 70, 2});
  t.drop(CoQ, 2, {210, 65, 136, 69, 1});
  // Into complex IV the electron must be dragged: it rests on cyt c at x 310, so the
  // rectangle starts 10 to the right of it (a press and release where it lies misses).
  for (Obj e : {Electron1, Electron3}) {
    t.drop(e, 2, {250, 50, 105, 50, 5});
    t.drop(e, 3, {320, 45, 95, 65, 7});
  }
  t.drop(CytC, 1, {284, 85, 100, 70, 1});
  t.drop(CytC, 2, {226, 70, 123, 75, 2});
  for (Obj p : {Proton5, Proton6, Proton7, Proton8}) t.drop(p, 1, {120, 150, 100, 50, 1});
  for (Obj o : {O, Proton9, Proton10}) t.drop(o, 1, {336, 63, 121, 57, 1});
  for (Obj p : {Proton11, Proton12}) t.drop(p, 1, {254, 150, 55, 70, 2});
  t.drop(SuccinateBase, 1, {236, 57, 122, 44, 2});
  t.drop(SuccinateBase, 2, {185, 140, 75, 170, 3});
  for (Obj e : {Electron3, Electron4}) t.drop(e, 1, {157, 60, 180, 50, 2});
  t.drop(NadPlus2, 1, {75, 55, 25, 30, 1});
  for (Obj o : {Adp, P}) t.drop(o, 1, {210, 50, 138, 125, 1});
  // Ends at y 160, so that the drop never leaves the proton inside step 57's lower half.
  t.drop(Proton18, 1, {220, 50, 135, 25, 1});
  t.drop(Proton18, 2, {0, eng::kContentWidth, H / 2, H / 2, 2});
  for (Obj p : {Proton19, Proton20, Proton21}) t.drop(p, 1, {220, 50, 135, 50, 1});
  t.drop(Adp, 2, {208, 72, 132, 139, 2});

  // Companion lists, and the offsets they start with; the steps change the electrons'.
  t.companions(CoQ, "otherObj1", kElectrons12);
  t.companions(CoQ, "otherObj2", kElectrons34);
  t.companions(CytC, "otherObj1", {Electron1});
  t.companions(CytC, "otherObj2", {Electron3});
  t.companions(Adp, "otherObj1", {P, AdpPBond});
  for (Obj e : {Electron1, Electron2, Electron3, Electron4}) t.offset(e, 1);
  t.offset(P, 2);
  t.offset(AdpPBond, -1);

  // The drag groups, numbered as ETCInteract.h names them; each member is tested against
  // its entry 1, inside, with no companions.
  t.group({{.object = Electron1}, {.object = Electron2}});
  t.group({{.object = Proton1}, {.object = Proton2}, {.object = Proton3}, {.object = Proton4}});
  t.group({{.object = Proton5}, {.object = Proton6}, {.object = Proton7}, {.object = Proton8}});
  t.group({{.object = O}, {.object = Proton9}, {.object = Proton10}});
  t.group({{.object = Proton11}, {.object = Proton12}});
  t.group({{.object = Electron3}, {.object = Electron4}});
  t.group({{.object = Adp}, {.object = P}});
  t.group({{.object = Proton19}, {.object = Proton20}, {.object = Proton21}});
  t.into(def);
}

}  // namespace mirelune::etc::exercise
