#include <optional>

#include "classes/krebs/learning/KrebsLearn.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::krebs {

using namespace step_events;

// Forward steps. A forward step's running delay starts at 0.2 units, so its stages fall at
// 0.2, 1.2, 2.2 and so on; every stage lasts one unit unless a span says otherwise. A zoom
// is one two-unit tween of the whole lesson's scale, x and y, starting one unit after the
// running delay; a pose that names no y keeps the y it has.
void krebsLearnSteps(lesson::Steps<Obj>& steps) {
  using enum Obj;
  constexpr std::nullopt_t keepY = std::nullopt;

  // The cycle, first view. The title goes and the caption moves up when the zoom ends.
  steps.forward(1)
      .at(0.2).in(CycleDiagram)
      .at(3.2).alpha(0.5, HighlightRing)
      .span(5.2, 7.2).pose(4, -630, 40)  // view A
      .instantAt(7.2).send(TITLEREMOVE).captionUp()
      .unlock(7.2);

  // The cycle, second view: out to the whole cycle, 40 points lower than at rest, and in
  // again on the ring's second place.
  steps.forward(2)
      .span(1.2, 3.2).pose(1, 0, keepY)
      .at(3.2).to(HighlightRing, 2)
      .span(5.2, 7.2).pose(4, -680, -180)  // view B
      .instantAt(7.2).captionDown()
      .unlock(7.2);

  // Citrate synthase: oxaloacetate, acetyl-CoA and water enter.
  steps.forward(3)
      .span(1.2, 3.2).pose(1, 0, 0)  // rest
      .at(3.2).out({CycleDiagram, HighlightRing})
      .at(4.2).in({Enzyme1, WaterSite, kAcetylCoA, kOxaloacetate})
      .at(5.2).to({kAcetylCoA, kOxaloacetate}, 2)
      .at(6.2).in(Water)
      .at(7.2).to(Water, 2)
      .unlock(8.2);

  // Water splits off the CoA.
  steps.forward(4)
      .at(0.2).to(Water, 3)
      .at(1.2).out(CoABond)
      .at(2.2).out(Water).to(SCoA1, 4)
      .unlock(3.2);

  // Citrate forms.
  steps.forward(5)
      .at(0.2).out({kAcetylGroup, kOxaloacetate}).in(kCitrate)
      .unlock(1.2);

  // Citrate leaves.
  steps.forward(6)
      .at(0.2).to(kCitrate, 2)
      .at(1.2).out({WaterSite, Enzyme1})
      .unlock(2.2);

  // Aconitase rearranges citrate into isocitrate.
  steps.forward(7)
      .at(0.2).in(Enzyme2)
      .at(1.2).to(kCitrate, 3)
      .at(3.2).out(kCitrateBonds)
      .at(4.2).to(kCitrateMoving, 4)
      .at(5.2).in(kCitrateBonds)
      .at(6.2).out(Enzyme2).to(kCitrate, 5)
      .unlock(7.2);

  // Isocitrate enters isocitrate dehydrogenase.
  steps.forward(8)
      .at(0.2).in({MinusSign, Enzyme3}).out(kCitrate).in(kIsocitrate)
      .at(1.2).to({MinusSign, kIsocitrate}, 2)
      .unlock(2.2);

  // CO2 leaves.
  steps.forward(9)
      .at(0.2).out({IsocitrateCarboxylBond, IsocitrateCarboxyl, MinusSign}).in(Co2_1)
      .at(2.2).to(Co2_1, 2)
      .at(3.2).out(IsocitrateHBond)
      .unlock(4.2);

  // NAD+ enters.
  steps.forward(10).at(0.2).in(NadPlus1).to(NadPlus1, 2).unlock(1.2);

  // NAD+ is reduced; a proton leaves.
  steps.forward(11)
      .at(0.2).to(IsocitrateLeavingH, 3).in(HPlusImage)
      .at(1.2).out({IsocitrateLeavingH, NadPlus1}).in(Nadh1)
      .at(2.2).to(Nadh1, 2)
      .at(3.2).to(HPlusImage, 2)
      .unlock(4.2);

  // Alpha-ketoglutarate leaves.
  steps.forward(12)
      .at(0.2).out(kIsocitrate).in(kAlphaKetoglutarate)
      .at(1.2).out(Enzyme3).to(kAlphaKetoglutarate, 2)
      .unlock(2.2);

  // Alpha-ketoglutarate, NAD+ and CoA enter alpha-ketoglutarate dehydrogenase.
  steps.forward(13)
      .at(0.2).in(Enzyme4)
      .at(1.2).to(kAlphaKetoglutarate, 3)
      .at(2.2).in(NadPlus2).to(NadPlus2, 2)
      .at(3.2).in({CoAH, SCoA2}).to({CoAH, SCoA2}, 2)
      .unlock(4.2);

  // NAD+ is reduced; a proton leaves.
  steps.forward(14)
      .at(0.2).to(CoAH, 3)
      .at(1.2).out({CoAH, NadPlus2}).in(Nadh2)
      .at(2.2).in(ProtonH2)
      .at(3.2).to(Nadh2, 2)
      .at(4.2).to(ProtonH2, 2)
      .unlock(5.2);

  // Decarboxylation begins.
  steps.forward(15)
      .at(0.2).out(AlphaKetoglutarateBond)
      .at(1.2).out(AlphaKetoglutarateCarboxyl).in(Co2_2)
      .unlock(2.2);

  // CO2 leaves.
  steps.forward(16).at(0.2).to(Co2_2, 2).unlock(1.2);

  // CoA takes the carboxyl's place: succinyl-CoA.
  steps.forward(17)
      .at(0.2).to(SCoA2, 3)
      .at(1.2).in(AlphaKetoglutarateBond)
      .at(2.2).to({kAlphaKetoglutarateCore, SCoA2}, 4)
      .at(3.2).out(Enzyme4)
      .unlock(4.2);

  // Succinyl-CoA enters succinyl-CoA synthetase.
  steps.forward(18)
      .at(0.2).in(Enzyme5)
      .at(1.2).to({kAlphaKetoglutarateCore, SCoA2}, 5)
      .unlock(2.2);

  // Water acts on succinyl-CoA.
  steps.forward(19)
      .atStart().to(Water, 1)
      .at(0.2).in(Water)
      .at(1.2).to(Water, 4)
      .at(4.2).out(Water)
      .unlock(5.2);

  // Phosphate displaces CoA.
  steps.forward(20)
      .at(0.2).out(AlphaKetoglutarateBond)
      .at(1.2).to(SCoA2, 6).in(Phosphate).to(Phosphate, 2)
      .at(2.2).in(AlphaKetoglutarateBond)
      .unlock(3.2);

  // GDP enters and takes the phosphate.
  steps.forward(21)
      .at(0.2).in(Gdp).to(Gdp, 2)
      .at(1.2).out(AlphaKetoglutarateBond)
      .at(2.2).to(Phosphate, 3)
      .at(3.2).in(PhosphateBond)
      .unlock(4.2);

  // Succinate forms.
  steps.forward(22)
      .at(0.2).out(kAlphaKetoglutarateCore).in(kSuccinate)
      .unlock(1.2);

  // ADP enters and takes the phosphate.
  steps.forward(23)
      .at(0.2).in(Adp).to(Adp, 2)
      .at(1.2).out(PhosphateBond)
      .at(2.2).to(Phosphate, 4).to(PhosphateBond, 2)
      .at(3.2).in(PhosphateBond)
      .unlock(4.2);

  // Caption only.
  steps.forward(24).unlock(1.2);

  // GDP, ATP and succinate leave.
  steps.forward(25)
      .at(0.2).to({Gdp, Adp}, 3).to(Phosphate, 5).to(PhosphateBond, 3)
      .at(1.2).to(kSuccinate, 2)
      .at(2.2).out(Enzyme5)
      .unlock(3.2);

  // The membrane scene.
  steps.forward(26)
      .at(0.2).in({MembraneBackground, Enzyme6, Fad})
      .at(1.2).in(MembraneSpaceLabel)
      .at(2.2).in(MatrixLabel)
      .unlock(3.2);

  // Succinate enters succinate dehydrogenase.
  steps.forward(27).at(0.2).to(kSuccinate, 3).unlock(1.2);

  // FAD is reduced to FADH2.
  steps.forward(28)
      .at(0.2).out(kSuccinateHBonds)
      .at(1.2).to(SuccinateUpperH, 4)
      .at(2.2).to(SuccinateLowerH, 4)
      .at(3.2).out({kSuccinateHs, Fad}).in(Fadh2)
      .unlock(4.2);

  // FADH2 and fumarate leave; the membrane scene ends.
  steps.forward(29)
      .at(0.2).out(Fadh2).to(Fadh2, 2)
      .at(1.2).out(kMembraneScene)
      .at(2.2).in(MalateBase).to(MalateBase, 2).out({SuccinateBase, SuccinateBond})
      .unlock(3.2);

  // Fumarate and water enter fumarase.
  steps.forward(30)
      .at(0.2).in({Water, WaterSite, Enzyme7})
      .span(1.2, 3.2).to(MalateBase, 3).to(Water, 2)
      .unlock(3.2);

  // Water splits; malate forms and leaves.
  steps.forward(31)
      .atStart().to(kMalateAtoms, 2)
      .at(0.2).out({Water, WaterSite}).in(kMalateAtoms)
      .at(1.2).to(kMalate, 3)
      .at(2.2).in(kMalateBonds)
      .at(3.2).to(kMalate, 4)
      .at(4.2).out(Enzyme7)
      .unlock(5.2);

  // Malate enters malate dehydrogenase.
  steps.forward(32)
      .at(0.2).in(Enzyme8)
      .at(1.2).to(kMalate, 5)
      .unlock(2.2);

  // NAD+ enters.
  steps.forward(33).at(0.2).in(NadPlus3).to(NadPlus3, 2).unlock(1.2);

  // NAD+ is reduced; oxaloacetate forms.
  steps.forward(34)
      .at(0.2).out(MalateHydroxylHBond)
      .at(1.2).to(MalateHydroxylH, 6)
      .at(2.2).out({NadPlus3, kMalate}).in({Nadh3, OxaloacetateImage, ProtonH3})
      .at(3.2).to(Nadh3, 2)
      .at(4.2).to(ProtonH3, 2)
      .unlock(5.2);

  // Oxaloacetate stands free of the enzyme.
  steps.forward(35).at(0.2).out(Enzyme8).unlock(1.2);

  // Back to the cycle, third view. This step's stages run from its start, not from 0.2.
  steps.forward(36)
      .atStart().to(HighlightRing, 2)
      .at(0).alpha(0.5, HighlightRing).in(CycleDiagram)
      .at(0.2).out(OxaloacetateImage)
      .span(2, 4).pose(4, -630, -150)  // view C
      .unlock(4);

  // The cycle again, fourth view; the caption moves up when the zoom ends.
  steps.forward(37)
      .span(1.2, 3.2).pose(1, 0, 0)  // rest
      .at(3.2).to(HighlightRing, 1)
      .span(5.2, 7.2).pose(4, -630, keepY)  // view D
      .instantAt(7.2).captionUp()
      .unlock(7.2);

  // The equation.
  steps.forward(38)
      .atStart().captionDown()
      .span(1.2, 3.2).pose(1, 0, keepY)
      .at(3.2).out({CycleDiagram, HighlightRing})
      .at(4.2).in(Equation)
      .unlock(5.2);

  // Empty caption, the panel hidden.
  steps.forward(39).send(HIDETEXT).unlock(0.2);

  // The product table, over the equation.
  steps.forward(40).send(SHOWTEXT).at(0.2).in(ProductTable).unlock(1.2);

  // Empty caption; the end button.
  steps.forward(41).send(HIDETEXT).send(SHOWENDBUTTON).unlock(0.2);

  // Finish, no caption.
  steps.forward(42).send(LEARNFINISH).unlock(0.2);
}

}  // namespace mirelune::krebs
