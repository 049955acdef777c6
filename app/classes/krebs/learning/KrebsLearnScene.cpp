#include "classes/constants/fonts.h"
#include "classes/constants/screen.h"
#include "classes/krebs/learning/KrebsLearn.h"
#include "engine/viewport.h"

namespace mirelune::krebs {

using lesson::Pt;

namespace {

constexpr double W = eng::kContentWidth;
constexpr double H = eng::kContentHeight;

// A place or an offset written as fractions of the content width and height.
constexpr Pt f(double x, double y) { return {x * W, y * H}; }

// The atom and bond pictures.
constexpr const char* kH = "img2/Shared/H.png";
constexpr const char* kO = "img2/Krebs/O.png";
constexpr const char* kOMinus = "img2/Krebs/O-.png";
constexpr const char* kC = "img2/Krebs/Krebs1/C.png";
constexpr const char* kVertical = "img2/Shared/verticalBinding.png";
constexpr const char* kHorizontal = "img2/Shared/horizontalBinding.png";
constexpr const char* kDouble = "img2/Krebs/doubleHorizontalBinding.png";
constexpr const char* kSCoA = "img2/Shared/S-CoA.png";

}  // namespace

lesson::SceneDef krebsLearnScene() {
  using enum Obj;
  const double cx = screen.centerX;
  const double cy = screen.centerY;

  // Places several rows share.
  const Pt acetylKf2 = f(0.555, 0.223);
  const Pt fadPlace = f(0.43, 0.3);
  const Pt nadPlus1Kf2 = f(0.62, 0.675);
  const Pt nadPlus3Kf2 = f(0.52, 0.6);
  const Pt atPlace{0, 0};  // a keyframe that is another object's keyframe

  // Offsets of the members from their base, the same at every keyframe unless widened.
  // Acetyl-CoA.
  const Pt coaBondOffset = f(0, -0.1);
  const Pt sCoA1Offset = f(0.048, -0.15);
  const Pt acetylHBondOffset = f(0, 0.1);
  const Pt acetylHOffset = f(0, 0.125);
  // Oxaloacetate.
  const Pt oxaloCOffset = f(-0.005, -0.185);
  const Pt oxaloLowerOOffset = f(-0.063, -0.095);
  const Pt oxaloUpperOOffset = f(-0.063, -0.185);
  const Pt oxaloLowerDoubleOffset = f(-0.033, -0.095);
  const Pt oxaloUpperDoubleOffset = f(-0.033, -0.185);
  const Pt oxaloOMinusOffset = f(0.055, -0.195);
  const Pt oxaloHorizontalOffset = f(0.02, -0.195);
  const Pt oxaloVerticalOffset = f(-0.005, -0.135);
  // Citrate: at keyframes 4 and 5 the hydroxyl group has changed rows (aconitase).
  const double citrateLowerRow = 0.12;
  // Isocitrate.
  const double isoLowerRow = 0.114;
  // Succinate.
  const Pt succinateBondOffset = f(-0.01, 0.005);
  // Malate, from keyframe 3 on; at keyframes 1 and 2 its atoms are still a water.
  const Pt malateOOffset = f(-0.09, -0.065);
  const Pt malateAddedHOffset = f(0.08, 0.07);
  const Pt waterOKf1 = f(-0.5, 0.5);     // off the left edge
  const Pt waterOKf2 = f(0.43, 0.255);   // fumarase's active site
  const Pt hydroxylHBeside = f(-0.075, 0);  // the hydroxyl H beside the O
  const Pt addedHBeside = f(0.075, 0);      // the added H beside the O, as a water
  const Pt bondRight = f(0.04, 0);
  const Pt bondLeft = f(-0.04, 0);
  // The phosphate beside GDP and ADP, and its bond beside it.
  const Pt besideNucleotide = f(0.16, 0.05);

  lesson::Scene<Obj> s;
  s.image(MembraneBackground, "membraneBackground", "img2/ETC/ETCBackground.png", 1.15 * W, 1.15 * H)
      .kf(1, f(0.5, 0.5));

  s.image(Enzyme1, "enzyme1", "img2/Krebs/Krebs1/Enzyme.png", 197, 211).kf(1, f(0.5, 0.4));
  s.image(Enzyme2, "enzyme2", "img2/Krebs/Krebs2/Enzyme.png", 216.8, 236.6).kf(1, f(0.5, 0.4));
  s.image(Enzyme3, "enzyme3", "img2/Krebs/Krebs3/Enzyme.png", 260.6, 235).kf(1, f(0.6, 0.4));
  s.image(Enzyme4, "enzyme4", "img2/Krebs/Krebs4/Enzyme.png", 247.4, 246.6).kf(1, f(0.5, 0.53));
  s.image(Enzyme5, "enzyme5", "img2/Krebs/Krebs5/Enzyme.png", 248.8, 152.4).kf(1, f(0.5, 0.3));
  s.image(Enzyme6, "enzyme6", "img2/Krebs/Krebs6/Enzyme.png", 149.2, 195.2).kf(1, f(0.5, 0.45));
  s.image(Enzyme7, "enzyme7", "img2/Krebs/Krebs7/Enzyme.png", 174, 231.6).kf(1, f(0.5, 0.4));
  s.image(Enzyme8, "enzyme8", "img2/Krebs/Krebs8/Enzyme.png", 271.4, 186.6).kf(1, f(0.6, 0.4));

  // Vertical bonds.
  s.image(AcetylHBond, "acetylHBond", kVertical, 4, 19).follows(AcetylBase, acetylHBondOffset, 1, 2);
  s.image(CoABond, "coABond", kVertical, 4, 19).follows(AcetylBase, coaBondOffset, 1, 2);
  s.image(OxaloacetateVerticalBond, "oxaloacetateVerticalBond", kVertical, 4, 19)
      .follows(OxaloacetateBase, oxaloVerticalOffset, 1, 2);
  s.image(AlphaKetoglutarateBond, "alphaKetoglutarateBond", kVertical, 4, 19)
      .follows(AlphaKetoglutarateBase, f(-0.005, 0.225), 1, 5);
  s.image(SuccinateBond, "succinateBond", kVertical, 4, 19).follows(SuccinateBase, succinateBondOffset, 1, 3);

  // Horizontal bonds.
  s.image(OxaloacetateHorizontalBond, "oxaloacetateHorizontalBond", kHorizontal, 26, 5)
      .follows(OxaloacetateBase, oxaloHorizontalOffset, 1, 2);
  s.image(CitrateBondA, "citrateBondA", kHorizontal, 26, 5).follows(CitrateBase, f(-0.065, 0), 1, 5);
  s.image(CitrateBondB, "citrateBondB", kHorizontal, 26, 5)
      .follows(CitrateBase, f(-0.125, 0), 1, 3)
      .follows(CitrateBase, f(-0.125, citrateLowerRow), 4, 5);
  s.image(CitrateBondC, "citrateBondC", kHorizontal, 26, 5)
      .follows(CitrateBase, f(-0.065, citrateLowerRow), 1, 5);
  s.image(IsocitrateHBond, "isocitrateHBond", kHorizontal, 26, 5).follows(IsocitrateBase, f(-0.04, 0), 1, 2);
  s.image(IsocitrateLowerBond1, "isocitrateLowerBond1", kHorizontal, 26, 5)
      .follows(IsocitrateBase, f(-0.11, isoLowerRow), 1, 2);
  s.image(IsocitrateLowerBond2, "isocitrateLowerBond2", kHorizontal, 26, 5)
      .follows(IsocitrateBase, f(-0.035, isoLowerRow), 1, 2);
  s.image(IsocitrateLowerBond3, "isocitrateLowerBond3", kHorizontal, 26, 5)
      .follows(IsocitrateBase, f(0.035, isoLowerRow), 1, 2);
  s.image(IsocitrateCarboxylBond, "isocitrateCarboxylBond", kHorizontal, 26, 5)
      .follows(IsocitrateBase, f(0.035, 0), 1, 2);
  s.image(SuccinateLowerBond, "succinateLowerBond", kHorizontal, 26, 5)
      .follows(SuccinateBase, f(0.035, 0.059), 1, 3);
  s.image(SuccinateUpperBond, "succinateUpperBond", kHorizontal, 26, 5)
      .follows(SuccinateBase, f(0.035, -0.059), 1, 3);
  s.image(MalateOBond, "malateOBond", kHorizontal, 26, 5)
      .kf(1, waterOKf1 + bondRight)
      .kf(2, waterOKf2 + bondRight)
      .follows(MalateBase, malateOOffset + bondRight, 3, 5);
  s.image(MalateAddedHBond, "malateAddedHBond", kHorizontal, 26, 5)
      .kf(1, waterOKf1 + addedHBeside + bondLeft)
      .kf(2, waterOKf2 + addedHBeside + bondLeft)
      .follows(MalateBase, malateAddedHOffset + bondLeft, 3, 5);
  s.image(MalateHydroxylHBond, "malateHydroxylHBond", kHorizontal, 26, 5)
      .kf(1, waterOKf1 + hydroxylHBeside + bondRight)
      .kf(2, waterOKf2 + hydroxylHBeside + bondRight)
      .follows(MalateBase, malateOOffset + hydroxylHBeside + bondRight, 3, 5);
  s.image(PhosphateBond, "phosphateBond", kHorizontal, 26, 5).follows(Phosphate, f(-0.04, 0), 1, 3, 2);

  // Double bonds.
  s.image(OxaloacetateLowerDoubleBond, "oxaloacetateLowerDoubleBond", kDouble, 27, 7.5)
      .follows(OxaloacetateBase, oxaloLowerDoubleOffset, 1, 2);
  s.image(OxaloacetateUpperDoubleBond, "oxaloacetateUpperDoubleBond", kDouble, 27, 7.5)
      .follows(OxaloacetateBase, oxaloUpperDoubleOffset, 1, 2);

  // O atoms.
  s.image(OxaloacetateLowerO, "oxaloacetateLowerO", kO, 15, 15).follows(OxaloacetateBase, oxaloLowerOOffset, 1, 2);
  s.image(OxaloacetateUpperO, "oxaloacetateUpperO", kO, 15, 15).follows(OxaloacetateBase, oxaloUpperOOffset, 1, 2);
  s.image(CitrateO, "citrateO", kO, 15, 15)
      .follows(CitrateBase, f(-0.1, 0), 1, 3)
      .follows(CitrateBase, f(-0.1, citrateLowerRow), 4, 5);
  s.image(IsocitrateLowerO, "isocitrateLowerO", kO, 15, 15).follows(IsocitrateBase, f(-0.0765, isoLowerRow), 1, 2);
  s.image(MalateHydroxylO, "malateHydroxylO", kO, 15, 15)
      .kf(1, waterOKf1)
      .kf(2, waterOKf2)
      .follows(MalateBase, malateOOffset, 3, 5);

  // The NAD+ and NADH pairs: each NADH stands where its NAD+ is reduced.
  s.image(NadPlus1, "nadPlus1", "img2/Shared/NAD.png", 55.6, 15.6).kf(1, f(0.62, 1.5)).kf(2, nadPlus1Kf2);
  s.image(Nadh1, "nadh1", "img2/Shared/NADH.png", 55.6, 15.6)
      .follows(NadPlus1, atPlace, 1, 1, 1)
      .follows(NadPlus1, atPlace, 2, 2, -1);
  s.image(NadPlus2, "nadPlus2", "img2/Shared/NAD.png", 55.6, 15.6).kf(1, f(0.5, 1.5)).kf(2, f(0.7, 0.57));
  s.image(Nadh2, "nadh2", "img2/Shared/NADH.png", 55.6, 15.6)
      .follows(NadPlus2, atPlace, 1, 1, 1)
      .follows(NadPlus2, Pt{W, 0}, 2, 2);
  s.image(NadPlus3, "nadPlus3", "img2/Shared/NAD.png", 55.6, 15.6).kf(1, f(0.52, 1.6)).kf(2, nadPlus3Kf2);
  s.image(Nadh3, "nadh3", "img2/Shared/NADH.png", 55.6, 15.6)
      .follows(NadPlus3, atPlace, 1, 1, 1)
      .follows(NadPlus3, atPlace, 2, 2, -1);

  s.image(Fad, "fad", "img2/Shared/FAD.png", 110.0 / 3, 17).rotation(-30).kf(1, fadPlace);
  s.image(Fadh2, "fadh2", "img2/Shared/FADH2.png", 110.0 / 3, 17)
      .rotation(-30)
      .kf(1, fadPlace)
      .kf(2, f(0.48, 0.15));

  // H atoms.
  s.image(AcetylH, "acetylH", kH, 14, 14).follows(AcetylBase, acetylHOffset, 1, 2);
  s.image(CitrateHA, "citrateHA", kH, 14, 14)
      .follows(CitrateBase, f(-0.165, 0), 1, 3)
      .follows(CitrateBase, f(-0.1, 0), 4, 5);
  s.image(CitrateHB, "citrateHB", kH, 14, 14)
      .follows(CitrateBase, f(-0.1, citrateLowerRow), 1, 3)
      .follows(CitrateBase, f(-0.165, citrateLowerRow), 4, 5);
  s.image(IsocitrateLowerHLeft, "isocitrateLowerHLeft", kH, 14, 14)
      .follows(IsocitrateBase, f(-0.145, isoLowerRow), 1, 2);
  s.image(IsocitrateLowerHRight, "isocitrateLowerHRight", kH, 14, 14)
      .follows(IsocitrateBase, f(0.0735, isoLowerRow), 1, 2);
  s.image(IsocitrateLeavingH, "isocitrateLeavingH", kH, 14, 14)
      .follows(IsocitrateBase, f(-0.075, 0), 1, 2)
      .kf(3, nadPlus1Kf2);
  s.image(SuccinateUpperH, "succinateUpperH", kH, 14, 14)
      .follows(SuccinateBase, f(0.07, -0.055), 1, 3)
      .kf(4, fadPlace);
  s.image(SuccinateLowerH, "succinateLowerH", kH, 14, 14)
      .follows(SuccinateBase, f(0.07, 0.055), 1, 3)
      .kf(4, fadPlace);
  s.image(MalateAddedH, "malateAddedH", kH, 14, 14)
      .kf(1, waterOKf1 + addedHBeside)
      .kf(2, waterOKf2 + addedHBeside)
      .follows(MalateBase, malateAddedHOffset, 3, 5);
  s.image(MalateHydroxylH, "malateHydroxylH", kH, 14, 14)
      .kf(1, waterOKf1 + hydroxylHBeside)
      .kf(2, waterOKf2 + hydroxylHBeside)
      .follows(MalateBase, malateOOffset + hydroxylHBeside, 3, 5)
      .kf(6, nadPlus3Kf2);
  s.image(CoAH, "coAH", kH, 14, 14).follows(SCoA2, Pt{-36, -4}, 1, 2).follows(NadPlus2, atPlace, 3, 3, -1);
  s.image(ProtonH2, "protonH2", kH, 14, 14).kf(1, f(0.5, 0.73)).kf(2, f(1.7, 0.73));
  s.image(ProtonH3, "protonH3", kH, 14, 14).kf(1, cx + 141, cy - 54).kf(2, f(0.52, 1.5));

  // The CO2 of each decarboxylation starts where its carboxyl group was and leaves one
  // content width to the right.
  s.image(Co2_1, "co21", "img2/Shared/CO2.png", 74, 18.8)
      .follows(IsocitrateCarboxyl, atPlace, 1, 1, 1)
      .follows(IsocitrateCarboxyl, Pt{W, 0}, 2, 2);
  s.image(Co2_2, "co22", "img2/Shared/CO2.png", 74, 18.8)
      .follows(AlphaKetoglutarateCarboxyl, atPlace, 1, 1, 2)
      .follows(AlphaKetoglutarateCarboxyl, Pt{W, 0}, 2, 2, 1);
  s.image(MinusSign, "minusSign", "img2/Shared/minus.png", 8, 3)
      .follows(IsocitrateCarboxyl, f(0.05, -0.1), 1, 2);

  s.image(SCoA1, "sCoA1", kSCoA, 63, 20)
      .follows(AcetylBase, sCoA1Offset, 1, 2)
      .kf(4, 1.5 * W, acetylKf2.y + sCoA1Offset.y);
  s.image(SCoA2, "sCoA2", kSCoA, 63, 20)
      .kf(1, f(1.5, 0.75))
      .kf(2, f(0.67, 0.67))
      .follows(AlphaKetoglutarateBase, f(0.04, 0.28), 3, 5)
      .kf(6, f(1.67, 1.67));

  s.image(IsocitrateCarboxyl, "isocitrateCarboxyl", "img2/Krebs/Krebs3/COO.png", 44.2, 42.4)
      .follows(IsocitrateBase, f(0.1, -0.02), 1, 2);
  s.image(AlphaKetoglutarateCarboxyl, "alphaKetoglutarateCarboxyl", "img2/Krebs/Krebs4/COO.png", 81, 20)
      .follows(AlphaKetoglutarateBase, f(0, 0.27), 1, 3);

  s.image(OxaloacetateC, "oxaloacetateC", kC, 18, 18).follows(OxaloacetateBase, oxaloCOffset, 1, 2);
  s.image(OxaloacetateOMinus, "oxaloacetateOMinus", kOMinus, 17, 17)
      .follows(OxaloacetateBase, oxaloOMinusOffset, 1, 2);

  s.image(Phosphate, "phosphate", "img2/Shared/P.png", 21.2, 21.2)
      .kf(1, W, 0)  // the top right corner
      .follows(SCoA2, f(-0.045, 0), 2, 2, 3)
      .follows(Gdp, besideNucleotide, 3, 3, -1)
      .follows(Adp, besideNucleotide, 4, 5, -2);
  s.image(Gdp, "gdp", "img2/Krebs/Krebs5/GDP.png", 120, 58.4).kf(1, f(0, 0)).kf(2, f(0.27, 0.18)).kf(3, f(-0.5, 0));
  s.image(Adp, "adp", "img2/Shared/ADP.png", 120, 58.4).kf(1, f(0, 1)).kf(2, f(0.27, 0.38)).kf(3, f(-0.5, 1));

  s.image(AlphaKetoglutarateBase, "alphaKetoglutarateBase", "img2/Krebs/Krebs4/Base.png", 487.0 / 6, 127.5)
      .kf(1, f(0.77, 0.279))  // the isocitrate's keyframe 2
      .kf(2, f(0.15, 0.4))
      .kf(3, f(0.547, 0.215))
      .kf(4, f(0.15, 0.4))
      .kf(5, f(0.55, 0.3));
  s.image(WaterSite, "waterSite", "img2/Shared/H2O active site.png", 309.0 / 7, 432.0 / 7).kf(1, cx - 22, cy - 80);
  s.image(CitrateBase, "citrateBase", "img2/Krebs/Krebs2/Base.png", 108.2, 164.4)
      .kf(1, f(0.53, 0.41))
      .kf(2, f(0.18, 0.41))
      .kf(3, f(0.63, 0.39))
      .kf(4, f(0.63, 0.39))
      .kf(5, f(0.18, 0.39));
  s.image(IsocitrateBase, "isocitrateBase", "img2/Krebs/Krebs3/Base.png", 81.6, 164.4)
      .kf(1, f(0.1575, 0.39))  // the citrate base's keyframe 5 less 0.0225 cw
      .kf(2, f(0.77, 0.279));
  s.image(OxaloacetateBase, "oxaloacetateBase", "img2/Krebs/Krebs1/oxyloacetateBase.png", 71.4, 73.1)
      .kf(1, f(-0.5, 0.5))
      .kf(2, f(0.5, 0.6));
  s.image(AcetylBase, "acetylBase", "img2/Krebs/Krebs1/AcetyloCoABase.png", 72, 49)
      .kf(1, f(-0.5, 0))
      .kf(2, acetylKf2);
  s.image(SuccinateBase, "succinateBase", "img2/Krebs/Krebs6/Base.png", 95.6, 144)
      .kf(1, f(0.56, 0.295))
      .kf(2, f(0.2, 0.4))
      .kf(3, f(0.56, 0.405));
  s.image(MalateBase, "malateBase", "img2/Krebs/Krebs7/Base.png", 98.2, 155)
      .follows(SuccinateBase, atPlace, 1, 1, 2)
      .kf(2, f(0.2, 0.4))
      .kf(3, f(0.6, 0.4))
      .kf(4, f(0.2, 0.4))
      .kf(5, f(0.72, 0.39));

  // The space between the two membranes is the intermembrane space; the label stands 16
  // points right of (0.32, 0.08) so that the menu button does not hide its first letter.
  s.text(MembraneSpaceLabel, "membraneSpaceLabel", "Intermembrane Space", kSystemBold, kLabelSize)
      .kf(1, f(0.32, 0.08) + Pt{16, 0});
  s.text(MatrixLabel, "matrixLabel", "Matrix", kSystemBold, kLabelSize).kf(1, f(0.79, 0.6));
  s.pageNumber(PageNumber);

  s.image(CycleDiagram, "cycleDiagram", "img2/Krebs/krebsCycle.png", 203.83, 217.6).kf(1, f(0.5, 0.4));
  s.circle(HighlightRing, "highlightRing", 25)
      .fill({1, 1, 1, 0})
      .stroke({1, 1, 0, 1}, 5)
      .kf(1, cx - 20, cy - 125)
      .kf(2, cx - 32, cy - 85);
  s.image(Water, "water", "img2/ETC/H2O.png", 309.0 / 7, 432.0 / 7)
      .kf(1, cx - 150, cy)
      .follows(WaterSite, atPlace, 2, 2, -1)
      .kf(3, cx + 12, cy - 98)
      .kf(4, cx - 50, cy - 50);
  s.image(HPlusImage, "hPlusImage", "img2/Shared/H+.png", 24, 24).kf(1, cx + 20, cy - 30).kf(2, cx + 20, cy + H);
  s.image(OxaloacetateImage, "oxaloacetateImage", "img2/Krebs/Krebs1/oxyloacetate.png", 90, 141.8)
      .kf(1, cx + 107, cy - 36);
  s.image(Equation, "equation", "img2/Krebs/KrebsEquation.png", 570, 360).kf(1, f(0.5, 0.5));
  s.image(ProductTable, "productTable", "img2/Krebs/KrebsProductTable.png", 570, 360).kf(1, f(0.5, 0.5));
  return s.take();
}

}  // namespace mirelune::krebs
