#include "classes/constants/screen.h"
#include "classes/pyruvate/interact/PyruvateInteract.h"
#include "classes/steps/interact/TargetsBuilder.h"
#include "engine/viewport.h"

namespace mirelune::pyruvate::exercise {

using lesson::Pt;

lesson::SceneDef pyruvateInteractScene() {
  using enum Obj;
  constexpr double W = eng::kContentWidth;
  constexpr double H = eng::kContentHeight;
  const double cx = screen.centerX;
  const double cy = screen.centerY;

  // Places several rows share.
  const Pt pyruvateKf1{0.2 * W, 0.5 * H};
  const Pt acetylKf2{0.66 * W - 10, 0.33 * H + 98};
  const Pt acetylKf3{0.5 * W, -0.5 * H};
  const Pt bondRaise{0, -0.11 * H};
  const Pt coaOffset{0.045 * W, -0.17 * H};
  const Pt fadKf1{0.5 * W - 36, 0.5 * H - 85};
  const Pt nadKf1{1.25 * W, 0.5 * H};
  const Pt nadKf3{0.8 * W - 122, 0.5 * H - 105};
  const Pt firstHKf2{209, 162};

  lesson::Scene<Obj> s;
  s.image(Background, "background", "img2/Pyruvate/background.png", 1.2 * W, 1.2 * H)
      .kf(1, 0.5 * W, 0.5 * H);
  s.image(EnergyBurst, "energyBurst", "img2/Pyruvate/bigBurst.png", 62.5, 68.5)
      .kf(1, cx + 60, cy + 60);
  s.image(EnzymeComplex, "enzymeComplex", "img2/Pyruvate/enzyme.png", 256, 243).kf(1, 240, 160);
  s.image(Pyruvate, "pyruvate", "img2/Pyruvate/1.png", 70, 136)
      .kf(1, pyruvateKf1)
      .kf(2, 0.66 * W - 26, pyruvateKf1.y - 25)
      .kf(3, 1.5 * W, 0.6 * pyruvateKf1.y)
      .kf(4, 75, 135)
      .kf(5, 147, 128);
  s.image(Bond, "bond", "img2/Shared/horizontalBinding.png", 4, 25)
      .kf(1, acetylKf2 + bondRaise)
      .kf(2, acetylKf2 + bondRaise)
      .kf(3, acetylKf3 + bondRaise);
  s.image(Co2Part, "co2Part", "img2/Pyruvate/2a.png", 45, 49).kf(1, 0.341 * W - 4, 0.2 * H + 18);
  s.image(Acetyl, "acetyl", "img2/Pyruvate/2b.png", 70, 72)
      .kf(1, 0.31 * W - 4, 0.44 * H + 18)
      .kf(2, acetylKf2)
      .kf(3, acetylKf3);
  s.image(Co2, "co2", "img2/Shared/CO2.png", 87, 23)
      .kf(1, 0.31 * W - 4, 0.26 * H + 18)
      .kf(2, 0.5 * W, -0.5 * H);
  s.image(CoA, "coA", "img2/Shared/S-CoA.png", 63, 19)
      .kf(1, 0.25 * W - 35, 0.3 * H)
      .kf(2, acetylKf2 + coaOffset)
      .kf(3, acetylKf3 + coaOffset);
  s.image(Fad, "fad", "img2/Shared/FAD.png", 45, 20).kf(1, fadKf1);
  s.image(FirstH, "firstH", "img2/Shared/H.png", 16, 16)
      .kf(1, 0.75 * W, 1.5 * H)
      .kf(2, firstHKf2)
      .kf(3, fadKf1)
      .kf(4, nadKf3);
  s.image(SecondH, "secondH", "img2/Shared/H.png", 16, 16)
      .kf(1, W, 1.5 * H)
      .kf(2, firstHKf2.x + 30, 175)
      .kf(3, 204, 75)
      .kf(4, 0.5 * W, -0.5 * H);
  s.image(NadPlus, "nadPlus", "img2/Shared/NAD.png", 56, 16)
      .kf(1, nadKf1)
      .kf(2, 0.92 * W, 0.5 * H)
      .kf(3, nadKf3);
  s.image(Fadh2, "fadh2", "img2/Shared/FADH2.png", 45, 20).kf(1, fadKf1);
  s.image(Nadh, "nadh", "img2/Shared/NADH.png", 56, 16).kf(1, nadKf3).kf(2, nadKf1);
  s.image(ProductTable, "productTable", "img2/Pyruvate/PyruvateProductTable.png", 570, 360)
      .kf(1, 240, 160);
  s.pageNumber(PageNumber);
  return s.take();
}

void pyruvateInteractTargets(interact::ExerciseDef& def) {
  using enum Obj;
  interact::Targets<Obj> t;
  //          object   entry  left width top height homeKey
  t.drop(Pyruvate, 1, {150, 210, 90, 70, 1});
  t.drop(Pyruvate, 2, {114, 70, 70, 125, 4});
  t.drop(Co2, 1, {150, 160, 40, 180, 1});
  t.drop(Acetyl, 1, {270, 80, 160, 80, 1});
  t.drop(CoA, 1, {265, 95, 115, 60, 1});
  t.drop(NadPlus, 1, {250, 130, 40, 180, 2});
  // The last three share one rectangle inside the enzyme complex: dragged out of it.
  t.drop(SecondH, 1, {140, 195, 60, 200, 2});
  t.drop(Nadh, 1, {140, 195, 60, 200, 1});
  t.drop(Acetyl, 2, {140, 195, 60, 200, 2});
  t.companions(Acetyl, "otherObj", kAcetylCoA);
  t.into(def);
}

}  // namespace mirelune::pyruvate::exercise
