#include "classes/constants/screen.h"
#include "classes/krebs/interact/KrebsInteract.h"
#include "classes/steps/interact/TargetsBuilder.h"
#include "engine/viewport.h"

namespace mirelune::krebs::exercise {

using lesson::Pt;

lesson::SceneDef krebsInteractScene() {
  using enum Obj;
  constexpr double W = eng::kContentWidth;
  constexpr double H = eng::kContentHeight;
  const double cx = screen.centerX;
  const double cy = screen.centerY;

  const char* const vBond = "img2/Shared/verticalBinding.png";
  const char* const hBond = "img2/Shared/horizontalBinding.png";
  const char* const dBond = "img2/Krebs/doubleHorizontalBinding.png";
  const char* const hAtom = "img2/Shared/H.png";
  const char* const oAtom = "img2/Krebs/O.png";

  // Keyframes of bases that parts and other objects are placed from.
  const Pt acetylKf1{0.1 * W, 0.5 * H};
  const Pt acetylKf2{0.555 * W, 0.223 * H};
  const Pt citrateKf5{0.18 * W, 0.39 * H};
  const Pt isocitrateKf1{citrateKf5.x - 0.0225 * W, citrateKf5.y};
  const Pt isocitrateKf2{0.77 * W, 0.279 * H};
  const Pt akgKf3{0.547 * W, 0.215 * H};
  const Pt akgKf5{0.55 * W, 0.3 * H};
  const Pt nadPlus1Kf2{0.62 * W, 0.675 * H};
  const Pt nadPlus2Kf2{0.7 * W, 0.57 * H};
  const Pt nadPlus3Kf2{254, 191};
  const Pt gdpKf2{0.27 * W, 0.18 * H};
  const Pt adpKf2 = gdpKf2 + Pt{0, 0.2 * H};
  const Pt adpKf3{0.5 * W, 1.5 * H};
  const Pt fadPlace{203, 73};

  // Offsets of parts from their base (or from another part), as the molecules' rows give them.
  const Pt firstCoAOnAcetyl{0.048 * W, -0.15 * H};
  const Pt secondCoAOnAkg{0.04 * W, 0.28 * H};
  const Pt coAHOnSecondCoA{-36, -4};
  const Pt isocitrateCarboxylOnBase{0.1 * W, -0.02 * H};
  const Pt isocitrateHydrideHOnBase{-0.075 * W, 0};
  const Pt minusOnCarboxyl{0.05 * W, -0.1 * H};
  const Pt phosphateOnP{0.16 * W, 0.05 * H};  // beside the GDP or the ADP
  // Oxaloacetate.
  const Pt oaC{-0.005 * W, -0.185 * H};
  const Pt oaLowerO{-0.063 * W, -0.095 * H};
  const Pt oaUpperO{oaLowerO.x, oaC.y};
  const Pt oaOMinus{0.055 * W, oaC.y - 0.01 * H};
  const Pt oaVerticalBond{-0.005 * W, oaC.y + 0.05 * H};
  // Citrate: the hydroxyl group on the base's row (keyframes 1 to 3) or one row lower (4, 5).
  const Pt lowerRow{0, 0.12 * H};
  const Pt citrateO{-0.1 * W, 0};
  const Pt citrateOHBond{-0.125 * W, 0};
  const Pt citrateHydroxylH{-0.165 * W, 0};
  const Pt citrateBond{-0.065 * W, 0};
  // Isocitrate's lower row, 0.114 H below its base.
  const double isoRow = 0.114 * H;
  // Malate: its six parts are built off-screen to the left, the hydroxyl O at (-0.5 W, 0.5 H).
  const Pt malateO{-0.09 * W, -0.065 * H};
  const Pt malateAddedH{0.08 * W, 0.07 * H};
  const Pt malateBuiltAt = Pt{-0.5 * W, 0.5 * H} - malateO;  // where its base would be

  lesson::Scene<Obj> s;
  s.image(MembraneBackdrop, "membraneBackdrop", "img2/ETC/ETCBackground.png", 1.15 * W, 1.15 * H)
      .kf(1, 0.5 * W, 0.5 * H);
  s.image(Mitochondrion, "mitochondrion", "img2/ETC/mitochondrium.png", 320, 200)
      .kf(1, 0.5 * W, 0.4 * H);
  s.image(CycleDiagram, "cycleDiagram", "img2/Krebs/krebsCycle.png", 203.83, 217.6)
      .kf(1, 0.5 * W, 0.4 * H);
  s.image(Enzyme1, "enzyme1", "img2/Krebs/Krebs1/Enzyme.png", 197, 211).kf(1, 0.5 * W, 0.4 * H);
  s.image(Enzyme2, "enzyme2", "img2/Krebs/Krebs2/Enzyme.png", 216.8, 236.6)
      .kf(1, 0.5 * W, 0.4 * H);
  s.image(Enzyme3, "enzyme3", "img2/Krebs/Krebs3/Enzyme.png", 260.6, 235)
      .kf(1, 0.6 * W, 0.4 * H);
  s.image(Enzyme4, "enzyme4", "img2/Krebs/Krebs4/Enzyme.png", 247.4, 246.6)
      .kf(1, 0.5 * W, 0.53 * H);
  s.image(Enzyme5, "enzyme5", "img2/Krebs/Krebs5/Enzyme.png", 248.8, 152.4)
      .kf(1, 0.5 * W, 0.3 * H);
  s.image(Enzyme6, "enzyme6", "img2/Krebs/Krebs6/Enzyme.png", 132, 223.6)
      .kf(1, 0.5 * W, 0.45 * H);
  s.image(Enzyme7, "enzyme7", "img2/Krebs/Krebs7/Enzyme.png", 174, 231.6)
      .kf(1, 0.5 * W, 0.4 * H);
  s.image(Enzyme8, "enzyme8", "img2/Krebs/Krebs8/Enzyme.png", 271.4, 186.6)
      .kf(1, 0.6 * W, 0.4 * H);
  s.image(ActiveSiteMarker, "activeSiteMarker", "img2/Shared/H2O active site.png", 44.143, 61.714)
      .kf(1, cx - 22, cy - 80);

  // Vertical bonds.
  s.image(CoABond, "coABond", vBond, 4, 19).follows(FirstCoA, {-0.048 * W, 0.05 * H}, 1, 2);
  s.image(OxaloacetateVerticalBond, "oxaloacetateVerticalBond", vBond, 4, 19)
      .follows(OxaloacetateBase, oaVerticalBond, 1, 2);
  s.image(AcetylBond, "acetylBond", vBond, 4, 19).follows(AcetylBase, {0, 0.1 * H}, 1, 2);
  s.image(AlphaKetoglutarateBond, "alphaKetoglutarateBond", vBond, 4, 19)
      .follows(AlphaKetoglutarateBase, {-0.005 * W, 0.225 * H}, 1, 5);
  s.image(SuccinateBond, "succinateBond", vBond, 4, 19)
      .follows(SuccinateBase, {-0.01 * W, 0.005 * H}, 1, 3);

  // Horizontal bonds.
  s.image(OxaloacetateUpperBond, "oxaloacetateUpperBond", hBond, 26, 5)
      .follows(OxaloacetateOMinus, {-0.035 * W, 0}, 1, 2);
  s.image(OxaloacetateLowerBond, "oxaloacetateLowerBond", hBond, 26, 5)
      .follows(OxaloacetateBase, {oaOMinus.x - 0.035 * W, oaLowerO.y}, 1, 2);
  s.image(CitrateUpperBond, "citrateUpperBond", hBond, 26, 5).follows(CitrateBase, citrateBond, 1, 5);
  s.image(CitrateOHBond, "citrateOHBond", hBond, 26, 5)
      .follows(CitrateBase, citrateOHBond, 1, 3)
      .follows(CitrateBase, citrateOHBond + lowerRow, 4, 5);
  s.image(CitrateLowerBond, "citrateLowerBond", hBond, 26, 5)
      .follows(CitrateBase, citrateBond + lowerRow, 1, 5);
  s.image(IsocitrateHydrideBond, "isocitrateHydrideBond", hBond, 26, 5)
      .follows(IsocitrateBase, {-0.04 * W, 0}, 1, 2);
  s.image(IsocitrateLowerRowLeftBond, "isocitrateLowerRowLeftBond", hBond, 26, 5)
      .follows(IsocitrateBase, {-0.11 * W, isoRow}, 1, 2);
  s.image(IsocitrateLowerRowMiddleBond, "isocitrateLowerRowMiddleBond", hBond, 26, 5)
      .follows(IsocitrateBase, {-0.035 * W, isoRow}, 1, 2);
  s.image(IsocitrateLowerRowRightBond, "isocitrateLowerRowRightBond", hBond, 26, 5)
      .follows(IsocitrateBase, {0.035 * W, isoRow}, 1, 2);
  s.image(IsocitrateCarboxylBond, "isocitrateCarboxylBond", hBond, 26, 5)
      .follows(IsocitrateBase, {0.035 * W, 0}, 1, 2);
  // Beside the phosphate, wherever it sits by a GDP or an ADP: its keyframe n is the
  // phosphate's n + 2.
  s.image(PhosphateBond, "phosphateBond", hBond, 26, 5).follows(Phosphate, {-0.04 * W, 0}, 1, 4, 2);
  s.image(SuccinateLowerBond, "succinateLowerBond", hBond, 26, 5)
      .follows(SuccinateBase, {0.035 * W, 0.059 * H}, 1, 3);
  s.image(SuccinateUpperBond, "succinateUpperBond", hBond, 26, 5)
      .follows(SuccinateBase, {0.035 * W, -0.059 * H}, 1, 3);
  const Pt malateOBond{0.04 * W, 0};
  s.image(MalateOBond, "malateOBond", hBond, 26, 5)
      .kf(1, malateBuiltAt + malateO + malateOBond)
      .follows(MalateHydroxylO, malateOBond, 3, 5);
  const Pt malateHydroxylBond{0.04 * W, 0};
  const Pt malateHydroxylH = malateO + Pt{-0.075 * W, 0};
  s.image(MalateHydroxylBond, "malateHydroxylBond", hBond, 26, 5)
      .kf(1, malateBuiltAt + malateHydroxylH + malateHydroxylBond)
      .follows(MalateHydroxylH, malateHydroxylBond, 3, 5);
  const Pt malateHBond{-0.04 * W, 0};
  s.image(MalateHBond, "malateHBond", hBond, 26, 5)
      .kf(1, malateBuiltAt + malateAddedH + malateHBond)
      .follows(MalateAddedH, malateHBond, 3, 5);

  // Double bonds.
  const Pt oaLowerDouble = oaLowerO + Pt{0.03 * W, 0};
  s.image(OxaloacetateLowerDoubleBond, "oxaloacetateLowerDoubleBond", dBond, 27, 7.5)
      .follows(OxaloacetateBase, oaLowerDouble, 1, 2);
  s.image(OxaloacetateUpperDoubleBond, "oxaloacetateUpperDoubleBond", dBond, 27, 7.5)
      .follows(OxaloacetateBase, {oaLowerDouble.x, oaUpperO.y}, 1, 2);

  // O atoms.
  s.image(OxaloacetateLowerO, "oxaloacetateLowerO", oAtom, 15, 15).follows(OxaloacetateBase, oaLowerO, 1, 2);
  s.image(OxaloacetateUpperO, "oxaloacetateUpperO", oAtom, 15, 15).follows(OxaloacetateBase, oaUpperO, 1, 2);
  s.image(CitrateHydroxylO, "citrateHydroxylO", oAtom, 15, 15)
      .follows(CitrateBase, citrateO, 1, 3)
      .follows(CitrateBase, citrateO + lowerRow, 4, 5);
  s.image(IsocitrateLowerRowO, "isocitrateLowerRowO", oAtom, 15, 15)
      .follows(IsocitrateBase, {-0.0765 * W, isoRow}, 1, 2);
  s.image(MalateHydroxylO, "malateHydroxylO", oAtom, 15, 15)
      .kf(1, -0.5 * W, 0.5 * H)
      .follows(FumarateBase, malateO, 3, 5);

  // NAD+ and NADH in turn; each NADH appears where its NAD+ was reduced.
  s.image(NadPlus1, "nadPlus1", "img2/Shared/NAD.png", 55.6, 15.6)
      .kf(1, 0.25 * W, 0.5 * H)
      .kf(2, nadPlus1Kf2);
  s.image(Nadh1, "nadh1", "img2/Shared/NADH.png", 55.6, 15.6).kf(1, nadPlus1Kf2).kf(2, 0.5 * W, 2 * H);
  s.image(NadPlus2, "nadPlus2", "img2/Shared/NAD.png", 55.6, 15.6).kf(1, 410, 70).kf(2, nadPlus2Kf2);
  s.image(Nadh2, "nadh2", "img2/Shared/NADH.png", 55.6, 15.6)
      .kf(1, nadPlus2Kf2)
      .kf(2, nadPlus2Kf2 + Pt{W, 0});
  s.image(NadPlus3, "nadPlus3", "img2/Shared/NAD.png", 55.6, 15.6).kf(1, 423, 205).kf(2, nadPlus3Kf2);
  s.image(Nadh3, "nadh3", "img2/Shared/NADH.png", 55.6, 15.6).kf(1, nadPlus3Kf2).kf(2, 0.5 * W, 1.5 * H);
  s.image(Fad, "fad", "img2/Shared/FAD.png", 36.667, 17).rotation(-20).kf(1, fadPlace);
  s.image(Fadh2, "fadh2", "img2/Shared/FADH2.png", 36.667, 17).rotation(-20).kf(1, fadPlace);

  // H atoms, then the H+ ion.
  s.image(OxaloacetateH, "oxaloacetateH", hAtom, 14, 14)
      .follows(OxaloacetateBase, {oaOMinus.x, oaLowerO.y}, 1, 2);
  s.image(AcetylH, "acetylH", hAtom, 14, 14).follows(AcetylBase, {0, 0.125 * H}, 1, 2);
  s.image(CitrateHydroxylH, "citrateHydroxylH", hAtom, 14, 14)
      .follows(CitrateBase, citrateHydroxylH, 1, 3)
      .follows(CitrateBase, citrateHydroxylH + lowerRow, 4, 5);
  s.image(CitrateMovingH, "citrateMovingH", hAtom, 14, 14)
      .follows(CitrateBase, citrateO + lowerRow, 1, 3)
      .follows(CitrateBase, citrateO, 4, 5)
      .kf(6, 193, 162);
  s.image(IsocitrateHydrideH, "isocitrateHydrideH", hAtom, 14, 14)
      .follows(IsocitrateBase, isocitrateHydrideHOnBase, 1, 2);
  s.image(IsocitrateLowerRowLeftH, "isocitrateLowerRowLeftH", hAtom, 14, 14)
      .follows(IsocitrateBase, {-0.145 * W, isoRow}, 1, 2);
  s.image(IsocitrateLowerRowRightH, "isocitrateLowerRowRightH", hAtom, 14, 14)
      .follows(IsocitrateBase, {0.0735 * W, isoRow}, 1, 2);
  s.image(CoAH, "coAH", hAtom, 14, 14).follows(SecondCoA, coAHOnSecondCoA, 1, 2).kf(3, nadPlus2Kf2);
  s.image(FirstProton, "firstProton", hAtom, 14, 14)
      .kf(1, 0.5 * W, 0.73 * H)
      .kf(2, nadPlus2Kf2.x + W, 0.73 * H);
  s.image(SuccinateUpperH, "succinateUpperH", hAtom, 14, 14)
      .follows(SuccinateBase, {0.07 * W, -0.055 * H}, 1, 3)
      .kf(4, fadPlace);
  s.image(SuccinateLowerH, "succinateLowerH", hAtom, 14, 14)
      .follows(SuccinateBase, {0.07 * W, 0.055 * H}, 1, 3)
      .kf(4, fadPlace);
  s.image(MalateAddedH, "malateAddedH", hAtom, 14, 14)
      .kf(1, malateBuiltAt + malateAddedH)
      .follows(FumarateBase, malateAddedH, 3, 5);
  s.image(MalateHydroxylH, "malateHydroxylH", hAtom, 14, 14)
      .kf(1, malateBuiltAt + malateHydroxylH)
      .follows(MalateHydroxylO, {-0.075 * W, 0}, 3, 5)
      .kf(6, nadPlus3Kf2);
  s.image(HPlusIon, "hPlusIon", "img2/Shared/H+.png", 20, 20)
      .kf(1, cx + 141, cy - 54)
      .kf(2, 0.52 * W, 1.5 * H);

  // The two CO2 appear where their carboxyl group was split off, and leave to the right.
  const Pt co21Kf1 = isocitrateKf2 + isocitrateCarboxylOnBase;
  s.image(Co21, "co21", "img2/Shared/CO2.png", 74, 18.8).kf(1, co21Kf1).kf(2, co21Kf1 + Pt{W, 0});
  const Pt co22Kf1 = akgKf3 + Pt{0, 0.27 * H};
  s.image(Co22, "co22", "img2/Shared/CO2.png", 74, 18.8).kf(1, co22Kf1).kf(2, co22Kf1 + Pt{W, 0});
  s.image(MinusSign, "minusSign", "img2/Shared/minus.png", 8, 3)
      .follows(IsocitrateCarboxyl, minusOnCarboxyl, 1, 2)
      .kf(3, isocitrateKf2 + isocitrateHydrideHOnBase + Pt{0.015 * W, -0.025 * H});
  s.image(FirstCoA, "firstCoA", "img2/Shared/S-CoA.png", 63, 20)
      .follows(AcetylBase, firstCoAOnAcetyl, 1, 2)
      .kf(4, 2.5 * W, (acetylKf2 + firstCoAOnAcetyl).y);
  s.image(SecondCoA, "secondCoA", "img2/Shared/S-CoA.png", 63, 20)
      .kf(1, 410, 215)
      .kf(2, 0.67 * W, 0.67 * H)
      .follows(AlphaKetoglutarateBase, secondCoAOnAkg, 3, 5)
      .kf(6, akgKf5 + secondCoAOnAkg + Pt{0.1 * W, 0})
      .kf(7, 0.5 * W, 2 * H);
  s.image(IsocitrateCarboxyl, "isocitrateCarboxyl", "img2/Krebs/Krebs3/COO.png", 44.2, 42.4)
      .follows(IsocitrateBase, isocitrateCarboxylOnBase, 1, 2);
  s.image(AlphaKetoglutarateCarboxyl, "alphaKetoglutarateCarboxyl", "img2/Krebs/Krebs4/COO.png", 81, 20)
      .follows(AlphaKetoglutarateBase, {0, 0.27 * H}, 1, 3);
  s.image(OxaloacetateC, "oxaloacetateC", "img2/Krebs/Krebs1/C.png", 18, 18).follows(OxaloacetateBase, oaC, 1, 2);
  s.image(OxaloacetateOMinus, "oxaloacetateOMinus", "img2/Krebs/O-.png", 17, 17)
      .follows(OxaloacetateBase, oaOMinus, 1, 2);
  s.image(Phosphate, "phosphate", "img2/Shared/P.png", 21.2, 21.2)
      .kf(1, 0.25 * W, 0.55 * H)
      .kf(2, akgKf5 + secondCoAOnAkg + Pt{-0.045 * W, 0})
      .kf(3, gdpKf2 + phosphateOnP)
      .kf(4, adpKf2 + phosphateOnP)
      .kf(5, adpKf3 + phosphateOnP)
      .kf(6, 0.5 * W, 1.5 * H);
  s.image(Gdp, "gdp", "img2/Krebs/Krebs5/GDP.png", 120, 58.4)
      .kf(1, 0.25 * W, 0.65 * H)
      .kf(2, gdpKf2)
      .kf(3, 0.5 * W, 1.5 * H);
  s.image(Adp, "adp", "img2/Shared/ADP.png", 120, 58.4)
      .kf(1, 0.25 * W, 0.65 * H)
      .kf(2, adpKf2)
      .kf(3, adpKf3);

  // The bases, above their own atoms and bonds.
  s.image(AlphaKetoglutarateBase, "alphaKetoglutarateBase", "img2/Krebs/Krebs4/Base.png", 81.167, 127.5)
      .kf(1, isocitrateKf2)
      .kf(2, 0.15 * W, 0.4 * H)
      .kf(3, akgKf3)
      .kf(4, 0.15 * W, 0.4 * H)
      .kf(5, akgKf5);
  s.image(CitrateBase, "citrateBase", "img2/Krebs/Krebs2/Base.png", 108.2, 164.4)
      .kf(1, 0.53 * W, 0.41 * H)
      .kf(2, 0.18 * W, 0.41 * H)
      .kf(3, 0.63 * W, 0.39 * H)
      .kf(4, 0.63 * W, 0.39 * H)
      .kf(5, citrateKf5);
  s.image(IsocitrateBase, "isocitrateBase", "img2/Krebs/Krebs3/Base.png", 81.6, 164.4)
      .kf(1, isocitrateKf1)
      .kf(2, isocitrateKf2);
  s.image(OxaloacetateBase, "oxaloacetateBase", "img2/Krebs/Krebs1/oxyloacetateBase.png", 71.4, 73.1)
      .kf(1, 0.8 * W, 0.5 * H)
      .kf(2, 0.5 * W, 0.6 * H);
  s.image(AcetylBase, "acetylBase", "img2/Krebs/Krebs1/AcetyloCoABase.png", 72, 49)
      .kf(1, acetylKf1)
      .kf(2, acetylKf2);
  s.image(SuccinateBase, "succinateBase", "img2/Krebs/Krebs6/Base.png", 95.6, 144)
      .kf(1, 0.56 * W, 0.295 * H)
      .kf(2, 0.2 * W, 0.4 * H)
      .kf(3, 268, 127);
  s.image(FumarateBase, "fumarateBase", "img2/Krebs/Krebs7/Base.png", 98.2, 155)
      .kf(1, 268, 127)  // the succinate's keyframe 3
      .kf(2, 0.2 * W, 0.4 * H)
      .kf(3, 0.6 * W, 0.4 * H)
      .kf(4, 0.2 * W, 0.4 * H)
      .kf(5, 0.72 * W, 0.39 * H);
  s.image(Water, "water", "img2/ETC/H2O.png", 44.143, 61.714)
      .kf(1, cx - 120, cy - 90)
      .kf(2, cx - 22, cy - 80)  // the marker's keyframe 1
      .kf(4, 85, 184)
      .kf(5, 281, 187);
  s.image(Highlight, "highlight", "img2/Shared/highLight.png", 80, 50)
      .kf(1, 240, 127)
      .kf(2, 254, 127)
      .kf(3, 421, 86)
      .kf(4, 334, 92)
      .kf(5, 263, 156)
      .kf(6, 280, 187)
      .kf(7, 138, 60)
      .kf(8, 138, 127)
      .kf(9, 206, 75)
      .kf(10, 303, 125)
      .kf(11, 266, 106)
      .kf(12, 222, 36);
  s.image(NewOxaloacetate, "newOxaloacetate", "img2/Krebs/Krebs1/oxyloacetate.png", 90, 141.8)
      .kf(1, cx + 107, cy - 36)
      .kf(2, 0.5 * W, 1.5 * H);
  s.image(ProductTable, "productTable", "img2/Krebs/KrebsProductTable.png", 570, 360)
      .kf(1, 0.5 * W, 0.5 * H);
  s.pageNumber(PageNumber);
  return s.take();
}

void krebsInteractTargets(interact::ExerciseDef& def) {
  using enum Obj;
  interact::Targets<Obj> t;
  //          object                 entry  left width top height homeKey   step, test
  t.drop(Water, 1, {178, 87, 37, 80, 1});                     // 3 (group), 39
  t.drop(Water, 2, {228, 98, 3, 94, 2});                      // 4
  t.drop(Water, 3, {235, 97, 153, 69, 4});                    // 25
  t.drop(AcetylBase, 1, {224, 87, 8, 112, 1});                // 3 (group)
  t.drop(AcetylBase, 2, {188, 106, 116, 115, 2});             // 6
  t.drop(OxaloacetateBase, 1, {194, 99, 120, 111, 1});        // 3 (group)
  t.drop(FirstCoA, 1, {171, 140, 46, 173, 2});                // 5, out
  t.drop(CitrateBase, 1, {171, 140, 46, 173, 1});             // 7, out
  t.drop(CitrateBase, 2, {211, 100, 31, 150, 2});             // 8
  t.drop(CitrateBase, 3, {211, 100, 31, 150, 4});             // 11, out
  t.drop(CitrateHydroxylO, 1, {239, 40, 149, 40, 3});         // 9
  t.drop(CitrateMovingH, 1, {229, 43, 101, 42, 6});           // 10
  t.drop(IsocitrateBase, 1, {234, 163, 42, 163, 1});          // 12
  t.drop(NadPlus1, 1, {276, 40, 200, 40, 1});                 // 14
  t.drop(IsocitrateHydrideH, 1, {276, 40, 200, 40, 2});       // 15
  t.drop(Nadh1, 1, {276, 40, 200, 40, 1});                    // 16, out
  t.drop(AlphaKetoglutarateBase, 1, {234, 163, 42, 163, 1});  // 17, out
  t.drop(AlphaKetoglutarateBase, 2, {223, 80, 71, 110, 2});   // 18 (group)
  t.drop(AlphaKetoglutarateBase, 3, {148, 193, 79, 170, 3});  // 23, out
  t.drop(AlphaKetoglutarateBase, 4, {220, 80, 35, 140, 4});   // 24
  t.drop(SecondCoA, 1, {283, 68, 201, 30, 1});                // 18 (group)
  t.drop(SecondCoA, 2, {230, 70, 135, 40, 2});                // 22
  t.drop(SecondCoA, 3, {223, 80, 71, 110, 6});                // 27, out
  t.drop(NadPlus2, 1, {314, 40, 160, 40, 1});                 // 18 (group)
  t.drop(Nadh2, 1, {148, 193, 79, 170, 1});                   // 20 (group), out
  t.drop(FirstProton, 1, {148, 193, 79, 170, 1});             // 20 (group), out
  t.drop(Phosphate, 1, {240, 70, 170, 40, 1});                // 26
  t.drop(Phosphate, 2, {171, 50, 50, 40, 2});                 // 29
  t.drop(Phosphate, 3, {175, 60, 115, 40, 3});                // 32
  t.drop(Gdp, 1, {69, 135, 20, 83, 1});                       // 28
  t.drop(Gdp, 2, {120, 70, 60, 100, 2});                      // 33 (group), out
  t.drop(Adp, 1, {120, 70, 60, 100, 1});                      // 31
  t.drop(Adp, 2, {120, 70, 60, 100, 2});                      // 33 (group), out
  t.drop(SuccinateBase, 1, {195, 85, 65, 170, 2});            // 34
  // The two hydrogen atoms share one rectangle, over the FAD.
  t.drop(SuccinateUpperH, 1, {165, 71, 47, 48, 3});           // 35 (group)
  t.drop(SuccinateLowerH, 1, {165, 71, 47, 48, 3});           // 35 (group)
  t.drop(FumarateBase, 1, {195, 85, 65, 170, 1});             // 37, out
  t.drop(FumarateBase, 2, {175, 150, 50, 177, 2});            // 38
  t.drop(FumarateBase, 3, {175, 150, 50, 177, 3});            // 42 (the malate), out
  t.drop(FumarateBase, 4, {185, 200, 65, 130, 4});            // 43 (group, the malate)
  t.drop(NadPlus3, 1, {185, 200, 65, 130, 1});                // 43 (group)
  t.drop(MalateHydroxylH, 1, {220, 70, 165, 45, 5});          // 44
  t.drop(Nadh3, 1, {185, 200, 65, 130, 1});                   // 45 (group), out
  t.drop(HPlusIon, 1, {185, 200, 65, 130, 1});                // 45 (group), out
  t.drop(NewOxaloacetate, 1, {185, 200, 65, 130, 1});         // 46, out

  t.companions(AcetylBase, "otherObj", kAcetyl);
  t.companions(IsocitrateBase, "otherObj", kIsocitrateWithMinus);
  t.companions(IsocitrateHydrideH, "otherObj", kHydride);
  t.companions(AlphaKetoglutarateBase, "otherObj", kSuccinylCoARest);
  t.companions(Adp, "otherObj", kGtpPhosphate);
  // As the ADP's companion the phosphate goes with the ADP's keyframes 2 and 3 to its own
  // 4 and 5.
  t.offset(Phosphate, 2);

  // In arming order, numbered as DragGroup: the groups of steps 3, 18, 20, 33, 35, 43 and 45.
  t.group({{.object = Water},
               {.object = AcetylBase, .with = kAcetylCoA},
               {.object = OxaloacetateBase, .with = kOxaloacetate}});
  t.group({{.object = AlphaKetoglutarateBase, .targetIndex = 2, .with = kAlphaKetoglutarate},
               {.object = SecondCoA, .with = {CoAH}},
               {.object = NadPlus2}});
  t.group({{.object = Nadh2, .invertHit = true}, {.object = FirstProton, .invertHit = true}});
  t.group({{.object = Gdp, .targetIndex = 2, .invertHit = true},
               {.object = Adp, .targetIndex = 2, .invertHit = true, .withField = "otherObj"}});
  t.group({{.object = SuccinateUpperH}, {.object = SuccinateLowerH}});
  t.group({{.object = FumarateBase, .targetIndex = 4, .with = kMalate}, {.object = NadPlus3}});
  t.group({{.object = Nadh3, .invertHit = true}, {.object = HPlusIon, .invertHit = true}});
  t.into(def);
}

}  // namespace mirelune::krebs::exercise
