#include "classes/pyruvate/learning/PyruvateLearn.h"

#include "classes/constants/screen.h"
#include "engine/viewport.h"

namespace mirelune::pyruvate {

using lesson::Pt;

lesson::SceneDef pyruvateLearnScene() {
  using enum Obj;
  constexpr double W = eng::kContentWidth;
  constexpr double H = eng::kContentHeight;
  const double cx = screen.centerX;
  const double cy = screen.centerY;

  // Places several rows share.
  const Pt pyruvate1Kf1{0.3 * W - 55, 0.48 * H + 15};
  const Pt activeSite{0.31 * W, 0.34 * H + 18};  // the first enzyme's
  const Pt acetylKf2{0.66 * W - 10, 0.33 * H + 98};  // the second enzyme
  const Pt acetylKf3{1.5 * W, 0.5 * H};              // off the right edge
  const Pt fad{0.5 * W - 36, 0.5 * H - 85};
  const Pt nadPlusKf2{0.7 * W - 70, 0.54 * H - 119};
  const Pt bondOffset{0, -0.11 * H};
  const Pt coaOffset{0.045 * W, -0.17 * H};

  lesson::Scene<Obj> s;
  s.image(Cell, "cell", "img2/Pyruvate/cell.png", 486, 396).scale(0.5).kf(1, 0.5 * W, 0.5 * H);
  s.image(Backdrop, "backdrop", "img2/Pyruvate/background.png", 1.2 * W, 1.2 * H)
      .kf(1, 0.5 * W, 0.5 * H);
  s.image(Burst, "burst", "img2/Pyruvate/bigBurst.png", 62.5, 68.5).kf(1, cx + 60, cy + 60);
  s.image(EnzymeComplex, "enzymeComplex", "img2/Pyruvate/enzyme.png", 256, 243)
      .kf(1, 0.5 * W, 0.5 * H);
  s.image(Pyruvate1, "pyruvate1", "img2/Pyruvate/1.png", 70, 136)
      .kf(1, pyruvate1Kf1)
      .kf(2, cx + 220, pyruvate1Kf1.y)
      .kf(3, activeSite);
  const Pt pyruvate2Kf1 = pyruvate1Kf1 + Pt{-50, -35};
  s.image(Pyruvate2, "pyruvate2", "img2/Pyruvate/1.png", 70, 136)
      .kf(1, pyruvate2Kf1)
      .kf(2, cx + 170, pyruvate2Kf1.y)
      .kf(3, activeSite);
  s.image(CarboxylPiece, "carboxylPiece", "img2/Pyruvate/2a.png", 45, 49)
      .kf(1, 0.341 * W, 0.2 * H + 18);
  s.image(Bond, "bond", "img2/Shared/horizontalBinding.png", 4, 25)
      .kf(1, acetylKf2 + bondOffset)
      .kf(2, acetylKf3 + bondOffset);
  s.image(AcetylPiece, "acetylPiece", "img2/Pyruvate/2b.png", 70, 72)
      .kf(1, 0.31 * W, 0.44 * H + 18)
      .kf(2, acetylKf2)
      .kf(3, acetylKf3);
  s.image(NadPlus, "nadPlus", "img2/Shared/NAD.png", 56, 16)
      .kf(1, 1.2 * W, 0.2 * H)
      .kf(2, nadPlusKf2);
  s.image(Nadh, "nadh", "img2/Shared/NADH.png", 56, 16)
      .kf(1, 0.7 * W - 72, 0.54 * H - 121)
      .kf(2, 1.8 * W, 0.75 * H);
  s.image(Fad, "fad", "img2/Shared/FAD.png", 45, 20).kf(1, fad);
  s.image(Fadh2, "fadh2", "img2/Shared/FADH2.png", 45, 20).kf(1, fad);
  s.image(Hydrogen1, "hydrogen1", "img2/Shared/H.png", 16, 16).kf(1, fad).kf(2, nadPlusKf2);
  const Pt hydrogen2Kf2 = fad + Pt{0, 0.075 * H};
  s.image(Hydrogen2, "hydrogen2", "img2/Shared/H.png", 16, 16)
      .kf(1, fad)
      .kf(2, hydrogen2Kf2)
      .kf(3, 1.5 * W, hydrogen2Kf2.y);
  s.image(CoA, "coA", "img2/Shared/S-CoA.png", 63, 19)
      .kf(1, 1.25 * W, 0.55 * H)
      .kf(2, acetylKf2 + coaOffset)
      .kf(3, acetylKf3 + coaOffset);
  s.image(Co2, "co2", "img2/Shared/CO2.png", 87, 23)
      .kf(1, 0.31 * W, 0.26 * H + 18)
      .kf(2, -0.5 * W, 0.26 * H);
  s.text(LabelCytoplasm, "labelCytoplasm", "Cytoplasm", mirelune::kSystemBold, kLabelSize)
      .kf(1, 0.2 * W, 0.5 * H - 102);
  s.text(LabelMatrix, "labelMatrix", "Matrix", mirelune::kSystemBold, kLabelSize)
      .kf(1, 0.75 * W + 50, 0.5 * H - 102);
  s.pageNumber(PageNumber);
  s.image(Equation, "equation", "img2/Pyruvate/PyruvateEquation.png", 570, 360)
      .kf(1, 0.5 * W, 0.5 * H);
  s.image(ProductTable, "productTable", "img2/Pyruvate/PyruvateProductTable.png", 570, 360)
      .kf(1, 0.5 * W, 0.5 * H);
  return s.take();
}

}  // namespace mirelune::pyruvate
