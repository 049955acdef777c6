#include "classes/constants/fonts.h"
#include "classes/constants/screen.h"
#include "classes/glycolysis/learning/GlycolysisLearn.h"
#include "engine/viewport.h"

namespace mirelune::glycolysis {

using lesson::Pt;

lesson::SceneDef glycolysisLearnScene() {
  using enum Obj;
  constexpr double W = eng::kContentWidth;
  constexpr double H = eng::kContentHeight;
  const Pt centre{screen.centerX, screen.centerY};
  const Pt offRight{1.5 * W, 0.5 * H};  // where a molecule goes when it leaves a scene

  const char* const hBond = "img2/Shared/horizontalBinding.png";
  const char* const vBond = "img2/Shared/verticalBinding.png";
  constexpr double hBondW = 18.2, hBondH = 3.8;

  lesson::Scene<Obj> s;

  // Enzymes, one keyframe each.
  s.image(HK, "hexokinase", "img2/Glycolysis/1Step/EnzymeHexokinase.png", 165.8, 222).kf(1, 240, 130);
  s.image(PGI, "phosphoglucoseIsomerase", "img2/Glycolysis/2Step/enzymeIsomerase.png", 138.1667, 185)
      .kf(1, 240, 128);
  s.image(PFK, "phosphofructokinase", "img2/Glycolysis/3Step/Enzyme.png", 198, 215.2).kf(1, 240, 132);
  s.image(ALD, "aldolase", "img2/Glycolysis/4Step/enzyme.png", 230, 215).kf(1, 296, 117);
  s.image(TPI, "triosePhosphateIsomerase", "img2/Glycolysis/5Step/Enzyme.png", 195.6, 131.8).kf(1, 240, 160);
  s.image(GDH, "g3pDehydrogenase", "img2/Glycolysis/6Step/Enzyme.png", 157.2, 163.2).kf(1, 240, 130);
  s.image(PGK, "phosphoglycerateKinase", "img2/Glycolysis/7Step/Enzyme.png", 175.3333, 130.8889)
      .kf(1, 240, 110);
  s.image(PGM, "phosphoglycerateMutase", "img2/Glycolysis/8Step/Enzyme.png", 176.2, 154.4).kf(1, 240, 130);
  s.image(ENO, "enolase", "img2/Glycolysis/1.1.13/enolaze.png", 126.6667, 106.1333).kf(1, 290, 160);

  // Bonds of the real molecules. Each follows what it joins; a bond that joins later runs
  // one keyframe behind its base.
  s.image(Bond1, "bond1", hBond, 9.1, 1.9).follows(P1, {-10, 0}, 1, 2);
  s.image(Bond2, "bond2", hBond, hBondW, hBondH).follows(Adp2, {62, 17}, 1, 2).follows(P2, {-12, 0}, 3, 5);
  s.image(BaseBond, "baseBond", hBond, hBondW, hBondH).follows(Base, {-30, -51}, 1, 7, 1);
  s.image(PiBond, "piBond", hBond, hBondW, hBondH).follows(Base, {-55, -51}, 1, 7, 1).kf(8, 133, 192);
  s.image(Adp3Bond, "adp3Bond", hBond, hBondW, hBondH).follows(Adp3, {62, 17}, 1, 3, 1);
  s.image(Adp4Bond, "adp4Bond", hBond, hBondW, hBondH).follows(Adp4, {60, 16}, 1, 2, 1);
  s.image(UpperBond, "upperBond", vBond, 3.8, 18.2).follows(Base, {-17, -62}, 1, 8);

  // The transport scene (steps 1 to 5).
  s.image(PGIActiveSite, "pgiActiveSite", "img2/Glycolysis/2Step/activeSite.png", 89.4286, 60.8571)
      .kf(1, 240, 128);
  s.image(Cell, "cell", "img2/Glycolysis/1.1.1/cell.png", 243, 198).kf(1, 142, 144);
  const char* const glucose = "img2/Glycolysis/1.1.1/glucose2.png";
  s.image(Glucose1, "glucose1", glucose, 58.25, 45.75).kf(1, 339, 202).kf(2, 151, 141);
  s.image(Glucose2, "glucose2", glucose, 58.25, 45.75).kf(1, 400, 172).kf(2, 140, 78);
  s.image(Glucose3, "glucose3", glucose, 58.25, 45.75).kf(1, 305, 92).kf(2, 80, 34);
  s.image(Glucose4, "glucose4", glucose, 58.25, 45.75).kf(1, 417, 90).kf(2, 363, 72);
  s.image(Glucose5, "glucose5", glucose, 58.25, 45.75).kf(1, 361, 43).kf(2, 410, 33);
  s.text(GlucoseLabel, "glucoseLabel", "Glucose", kRobotoBold, kLabelSize).kf(1, 361, 123);
  const double membraneW = 1.2 * W;
  s.image(Membrane, "membrane", "img2/Glycolysis/1.1.1/membrane.png", membraneW, membraneW * 128 / 570)
      .kf(1, centre);
  s.image(Carrier1, "carrier1", "img2/Glycolysis/1.1.1/stage1.png", 91, 148.75).kf(1, centre);
  s.image(Carrier2, "carrier2", "img2/Glycolysis/1.1.1/stage2.png", 91, 148.75).kf(1, centre);
  s.image(Carrier3, "carrier3", "img2/Glycolysis/1.1.1/stage3.png", 91, 148.75).kf(1, centre);
  s.text(OutsideLabel, "outsideLabel", "Extracellular space (outside the cell)", kRobotoBold, 15, 160)
      .kf(1, 270, 38);
  s.text(InsideLabel, "insideLabel", "Intracellular space (inside the cell)", kRobotoBold, 15, 160)
      .kf(1, 413, 215);

  // ADPs and phosphates. An ATP is an ADP with a phosphate and a bond on its right.
  const char* const adp = "img2/Shared/ADP.png";
  const char* const phosphate = "img2/Shared/P.png";
  s.image(Adp1, "adp1", adp, 60, 29.2).kf(1, 120, 80).kf(2, 268, 204).kf(3, offRight);
  s.image(Adp2, "adp2", adp, 120, 58.4).kf(1, 83, 153).kf(2, 302, 189).kf(3, 600, 160);
  s.image(Adp3, "adp3", adp, 120, 58.4).kf(1, 390, 160).kf(2, 272, 160).kf(3, offRight).kf(4, 360, 190);
  s.image(Adp4, "adp4", adp, 120, 58.4).kf(1, 96, 200).kf(2, 250, 200).kf(3, 394, 200);
  s.image(P1, "p1", phosphate, 10.6, 10.5).follows(Adp1, {40, 8}, 1, 2).kf(3, 235, 56);
  s.image(P2, "p2", phosphate, 21.2, 21).follows(Adp2, {76, 17}, 1, 2).follows(F16BP, {106, -41}, 3, 5, -2);
  s.image(Pi, "pi", phosphate, 21.2, 21)
      .kf(1, 120, 192)
      .follows(Base, {-70, -51}, 2, 5)
      .follows(Adp3, {76, 17}, 6, 8, -4);
  s.image(PepPhosphate, "pepPhosphate", phosphate, 21.2, 21)
      .kf(1, 300, 98)
      .follows(Adp4, {78, 16}, 2, 3);

  // The sugars, the three-carbon bodies and the carriers of electrons.
  s.image(F6P, "f6p", "img2/Glycolysis/3Step/Base1.png", 200, 119.2)
      .kf(1, 239, 128)
      .kf(3, 96, 160)
      .kf(4, 308, 97);
  s.image(F16BP, "f16bp", "img2/Glycolysis/3Step/Base2.png", 177.2, 119.2)
      .kf(1, 296, 97)
      .kf(2, 227, 128)
      .kf(3, 324, 73);
  s.image(DHAP, "dhap", "img2/Glycolysis/4Step/Chain/topBase.png", 132.8, 140)
      .kf(1, 308, 92)
      .kf(2, 72, 160)
      .kf(3, 244, 137);
  s.text(DhapLabel, "dhapLabel", "DHAP", kRobotoBold, 15).kf(1, 71, 75);
  s.image(Base, "base", "img2/Glycolysis/6Step/Base.png", 112.4, 119)
      .kf(1, 72, 160)
      .kf(2, 237, 110)
      .kf(3, offRight)
      .kf(4, 120, 160)
      .kf(5, 213, 104)
      .kf(6, offRight)
      .kf(7, 72, 160)
      .kf(8, 281, 144);
  const char* const g3p = "img2/Glycolysis/5Step/Transformanted.png";
  s.image(SmallG3P, "smallG3p", g3p, 56.2, 74.1).kf(1, 408, 80).kf(2, 121, 69);
  s.image(G3P1, "g3p1", g3p, 112.4, 148.2).kf(1, 380, 199);
  s.image(G3P2, "g3p2", g3p, 112.4, 148.2).follows(DHAP, {0, 0}, 1, 1, 2).follows(DHAP, {0, 0}, 2, 2);
  s.image(OAtom, "oAtom", "img2/Krebs/O.png", 12.8, 12.6)
      .kf(1, 147, 192)
      .follows(Base, {-45, -51}, 2, 5)
      .follows(Base, {-17, -70}, 6, 9, -1);
  s.image(NadPlus, "nadPlus", "img2/Shared/NAD.png", 55.6, 15.6).kf(1, 360, 160).kf(2, 267, 181);
  s.image(HAtom, "hAtom", "img2/Shared/H.png", 12, 12).follows(Base, {-17, -70}, 1, 2).kf(3, 295, 181);
  s.image(ZoomH, "zoomH", "img2/Shared/H.png", 12, 12).kf(1, 360, 160);
  s.image(KinaseH, "kinaseH", "img2/Shared/H.png", 12, 12)
      .scale(1.5)
      .kf(1, 164, 217)
      .kf(2, 316, 217)
      .kf(3, 264, 130);
  s.image(Nadh, "nadh", "img2/Shared/NADH.png", 55.6, 15.6).kf(1, 267, 181).kf(2, 360, 200);
  s.image(HPlus, "hPlus", "img2/Shared/H+.png", 12, 12).kf(1, 360, 160);

  s.text(G3pLabel, "g3pLabel", "G3P", kRobotoBold, 15).kf(1, 404, 137);
  s.image(TwoPG, "2pg", "img2/Glycolysis/2pg.png", 112.4, 172.6)
      .kf(1, 277, 122)
      .kf(2, 384, 150)
      .kf(3, 86, 150)
      .kf(4, 294, 147);
  s.image(GlucoseRing, "glucoseRing", "img2/Glycolysis/1.1.2/full.png", 106.6, 83.4)
      .kf(1, 82, 141)
      .kf(2, 285, 86);
  s.image(G6P, "g6p", "img2/Glycolysis/1.1.2/phosphorylated.png", 106.6, 83.4)
      .kf(1, 285, 86)
      .kf(2, 82, 141)
      .kf(3, 120, 96)
      .kf(4, 247, 117);
  // G3P, above, is the one oxidised and NAD+, below, the one reduced: each label stands by
  // its own molecule (the two places swapped against the table, which had them crossed).
  s.text(ReducedLabel, "reducedLabel", "Reduced", kSystemBold, kLabelSize).kf(1, 240, 209);
  s.text(OxidizedLabel, "oxidizedLabel", "Oxidized", kSystemBold, kLabelSize).kf(1, 240, 37);
  s.image(Electron, "electron", "img2/Shared/electron.png", 12, 12)
      .kf(1, 345, 160)
      .kf(2, 267, 181);
  s.image(Water, "water", "img2/ETC/H2O.png", 44.1429, 61.7143)
      .kf(1, 339, 153)
      .kf(2, offRight)
      .kf(3, 228, 233)
      .kf(4, offRight);
  s.image(PEP, "pep", "img2/Glycolysis/PEP.png", 147.7143, 182)
      .kf(1, 317, 147)
      .kf(2, 432, 160)
      .kf(3, 96, 96)
      .kf(4, 262, 96)
      .kf(5, 144, 160);
  s.image(PK, "pyruvateKinase", "img2/Glycolysis/KINASE.png", 229.2, 226.4).kf(1, 240, 140);
  s.image(Pyruvate, "pyruvate", "img2/Glycolysis/pyruvate.png", 70, 136.8)
      .kf(1, 237, 94)
      .kf(2, 404, 96);

  s.pageNumber(PageNumber);

  // The replay copies: the BPG copy, the 3PG copy and the ATP copy share some of their parts,
  // at different keyframes. A copy is swapped for its twin at one place, so that nothing
  // jumps: the BPG copy waits where the first BPG waited (the base's keyframe 4), and the ATP
  // copy that takes ADP 4's place at the right has ATP 4's own offsets.
  s.image(CopyBaseBond, "copyBaseBond", hBond, hBondW, hBondH)
      .follows(CopyBase, {-30, -51}, 1, 1)
      .follows(Adp222, {72, 17}, 2, 2, -1)
      .follows(Adp222, {60, 16}, 3, 3, -1)
      .follows(CopyBase, {-30, -51}, 4, 4);
  s.image(CopyPiBond, "copyPiBond", hBond, hBondW, hBondH)
      .follows(CopyBase, {-55, -51}, 1, 1)
      .follows(CopyBase, {-55, -51}, 2, 2, 2);
  s.image(VBinding222, "vbinding_222", vBond, 3.8, 18.2).follows(CopyBase, {-17, -62}, 1, 2, 1);
  s.image(CopyBase, "copyBase", "img2/Glycolysis/6Step/Base.png", 112.4, 119)
      .kf(1, 255, 160)
      .kf(2, 220, 160)
      .kf(3, 72, 160)
      .kf(4, 120, 160);
  s.image(CopyPi, "copyPi", phosphate, 21.2, 21)
      .follows(CopyBase, {-70, -51}, 1, 1)
      .follows(Adp222, {76, 17}, 2, 2, -1)
      .follows(Adp222, {78, 16}, 3, 3, -1)
      .follows(CopyBase, {-70, -51}, 4, 4);
  s.image(Minus2, "minus_2", "img2/Glycolysis/minus.png", 13.6, 7.8).follows(OAtom, {7, -12}, 1, 4, 5);
  s.image(Minus222, "minus_222", "img2/Glycolysis/minus.png", 13.6, 7.8).follows(Oxy222, {7, -12}, 1, 2, 1);
  s.image(Oxy222, "oxy_222", "img2/Krebs/O.png", 12.8, 12.6)
      .follows(CopyBase, {-45, -51}, 1, 1)
      .follows(CopyBase, {-17, -70}, 2, 3)
      .follows(CopyBase, {-45, -51}, 4, 4);
  s.image(HPlus222, "hplus_222", "img2/Shared/H+.png", 36, 36).kf(1, 420, 160);
  s.image(Nadh222, "nadh_222", "img2/Shared/NADH.png", 55.6, 15.6).kf(1, 420, 200);
  s.image(Adp222, "adp_222", adp, 120, 58.4).kf(1, 360, 120).kf(2, 394, 200);
  s.image(TwoPG222, "twopg_222", "img2/Glycolysis/2pg.png", 112.4, 172.6).follows(TwoPG, {0, 0}, 1, 2, 1);
  s.image(Pep222, "pep_222", "img2/Glycolysis/PEP.png", 147.7143, 182)
      .follows(PEP, {0, 0}, 1, 2, 1)
      .kf(3, 124, 190);
  s.image(CopyPyruvate, "copyPyruvate", "img2/Glycolysis/pyruvate.png", 70, 136.8).kf(1, 404, 96);

  // The summary pictures cover the whole screen.
  s.image(Equation, "equation", "img2/Glycolysis/GlycolysisEquation.png", 570, 360).kf(1, centre);
  s.image(ProductTable, "productTable", "img2/Glycolysis/GlycolysisProductsTable.png", 570, 360)
      .kf(1, centre);
  return s.take();
}

}  // namespace mirelune::glycolysis
