#include "classes/krebs/interact/KrebsInteract.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::krebs::exercise {

// Forward: a stage at n starts n units after the step; every tween lasts one unit. A molecule
// named by its list moves as a whole, each part to its own keyframe of that number.
void krebsInteractSteps(interact::Steps<Obj>& s) {
  using enum Obj;
  using namespace step_events;

  s.info(1)  // the mitochondrion
      .at(1).in(Mitochondrion)
      .arm(2);
  s.tap(2, CycleDiagram)
      .at(1).out(Mitochondrion).in(CycleDiagram)
      .arm(2);

  // Citrate synthase.
  s.group(3, kGroupOfStep3)
      .at(1).out(CycleDiagram)
      .at(2).in({Enzyme1, kAcetylCoA, kOxaloacetate, ActiveSiteMarker, Water})
      .arm(3);
  s.drag(4, {.object = Water, .targetIndex = 2})
      .at(1).to(kAcetylCoA, 2).to(kOxaloacetate, 2).to(Water, 2)
      .arm(2);
  s.drag(5, {.object = FirstCoA, .invertHit = true})
      .at(1).out({Water, CoABond})
      .arm(2);
  s.drag(6, {.object = AcetylBase, .targetIndex = 2, .withField = "otherObj"})
      .at(1).to(FirstCoA, 4)  // off to the right
      .arm(2);
  s.drag(7, {.object = CitrateBase, .invertHit = true, .with = kCitrate})
      .at(1).out({kAcetyl, kOxaloacetate}).in(kCitrate)
      .arm(2);

  // Aconitase.
  s.drag(8, {.object = CitrateBase, .targetIndex = 2, .with = kCitrate})
      .at(1).out({Enzyme1, ActiveSiteMarker}).to(kCitrate, 2)
      .at(2).in(Enzyme2)
      .arm(3);
  s.drag(9, {.object = CitrateHydroxylO, .with = kCitrateHydroxylRest})
      .at(1).to(kCitrate, 3)
      .at(2).out(CitrateLowerBond)
      .at(3).to(CitrateMovingH, 6)
      .at(4).in(Highlight)
      .arm(5);
  s.drag(10, {.object = CitrateMovingH})
      .at(1).to(kCitrateHydroxyl, 4).to(Highlight, 2)
      .at(2).in(CitrateLowerBond)
      .arm(3);
  s.drag(11, {.object = CitrateBase, .targetIndex = 3, .invertHit = true, .with = kCitrate})
      .at(1).out(Highlight).to(CitrateMovingH, 4)
      .at(2).in(kCitrateBonds)
      .arm(3);

  // Isocitrate dehydrogenase.
  s.drag(12, {.object = IsocitrateBase, .withField = "otherObj", .offsets = {{MinusSign, 0}}})
      .at(1).out(Enzyme2).to(kCitrate, 5)
      .at(2).in({MinusSign, Enzyme3, kIsocitrate}).out(kCitrate)
      .arm(3);
  s.tap(13, IsocitrateCarboxyl)
      .instantAt(0).to(Highlight, 3)
      .at(1).to(MinusSign, 2).to(kIsocitrate, 2)
      .at(2).in(Highlight)
      .arm(3);
  s.drag(14, {.object = NadPlus1})
      .at(1).out({Highlight, IsocitrateCarboxylBond, IsocitrateCarboxyl}).in(Co21)
      .at(2).to(Co21, 2).to(MinusSign, 3)  // the CO2 off to the right
      .at(3).out(IsocitrateHydrideBond)
      .at(4).in(NadPlus1)
      .arm(5);
  s.drag(15, {.object = IsocitrateHydrideH, .withField = "otherObj", .offsets = {{MinusSign, 1}}})
      .at(1).to(NadPlus1, 2).to(Highlight, 4)
      .at(2).in(Highlight)
      .arm(3);
  s.drag(16, {.object = Nadh1, .invertHit = true})
      .at(1).out({Highlight, IsocitrateHydrideH, MinusSign, NadPlus1}).in(Nadh1)
      .arm(2);
  s.drag(17, {.object = AlphaKetoglutarateBase, .invertHit = true, .with = kAlphaKetoglutarate})
      .at(1).out(NadPlus1).to(Nadh1, 2)  // the NADH off the bottom
      .at(2).out(kIsocitrate).in(kAlphaKetoglutarate)
      .arm(3);

  // α-Ketoglutarate dehydrogenase.
  s.group(18, kGroupOfStep18)
      .at(1).out(Enzyme3).to(kAlphaKetoglutarate, 2)
      .at(2).in(Enzyme4)
      .at(3).in(NadPlus2)
      .at(4).in({CoAH, SecondCoA})
      .arm(5);
  s.tap(19, NadPlus2)
      .at(1).to(NadPlus2, 2).to(SecondCoA, 2).to(kAlphaKetoglutarate, 3)
      .arm(2);
  s.group(20, kGroupOfStep20)
      .at(1).to(CoAH, 3)  // onto NAD+ 2
      .at(2).in(FirstProton)
      .at(3).out({CoAH, NadPlus2}).in(Nadh2)
      .arm(4);
  s.tap(21, AlphaKetoglutarateCarboxyl)
      .at(1).to(Nadh2, 2).to(FirstProton, 2).to(Highlight, 5)
      .at(2).in(Highlight)
      .arm(3);
  s.drag(22, {.object = SecondCoA, .targetIndex = 2})
      .at(1).out({Highlight, AlphaKetoglutarateBond, AlphaKetoglutarateCarboxyl}).in(Co22)
      .at(2).to(Co22, 2)  // off to the right
      .arm(3);
  s.drag(23, {.object = AlphaKetoglutarateBase, .targetIndex = 3, .invertHit = true,
              .withField = "otherObj"})
      .at(1).to(SecondCoA, 3)
      .at(2).in(AlphaKetoglutarateBond)
      .arm(3);

  // Succinyl-CoA synthetase.
  s.drag(24, {.object = AlphaKetoglutarateBase, .targetIndex = 4, .withField = "otherObj"})
      .at(1).to(kAlphaKetoglutarateBaseAndBond, 4).to(SecondCoA, 4)
      .at(2).out(Enzyme4)
      .at(3).in(Enzyme5)
      .arm(4);
  s.drag(25, {.object = Water, .targetIndex = 3})
      .at(1).to(kAlphaKetoglutarateBaseAndBond, 5).to(SecondCoA, 5).to(Highlight, 6).to(Water, 4)
      .at(2).in({Water, Highlight})
      .arm(3);
  s.drag(26, {.object = Phosphate})
      .at(1).to(Water, 5)
      .at(2).out({Water, AlphaKetoglutarateBond})
      .at(3).in(Phosphate)
      .arm(4);
  s.drag(27, {.object = SecondCoA, .targetIndex = 3, .invertHit = true})
      .at(1).out(Highlight).to(Phosphate, 2).to(SecondCoA, 6)
      .arm(2);
  s.drag(28, {.object = Gdp})
      .at(1).to(SecondCoA, 7).to(Highlight, 7)  // the CoA off the bottom
      .at(2).in({Gdp, Highlight})
      .arm(3);
  s.drag(29, {.object = Phosphate, .targetIndex = 2})
      .at(1).out(Highlight).to(Gdp, 2)
      .arm(2);
  s.autoStep(30).arm(1);
  s.drag(31, {.object = Adp})
      .at(1).to(Phosphate, 3).to(Highlight, 8)  // the phosphate beside the GDP
      .at(2).in({PhosphateBond, Adp, Highlight})
      .arm(3);
  s.drag(32, {.object = Phosphate, .targetIndex = 3})
      .at(1).to(Adp, 2).to(Highlight, 9)
      .at(2).out(PhosphateBond)
      .arm(3);
  s.group(33, kGroupOfStep33)
      .at(1).to(Phosphate, 4).to(PhosphateBond, 2)  // beside the ADP
      .at(2).out(Highlight).in(PhosphateBond)
      .arm(3);

  // Succinate dehydrogenase, on the membrane.
  s.drag(34, {.object = SuccinateBase, .with = kSuccinate})
      .at(1).to(PhosphateBond, 4).to(Phosphate, 6).to(Adp, 3).to(Gdp, 3)  // all off the bottom
      .at(2).out({Enzyme5, kAlphaKetoglutarateBaseAndBond}).inTo(kSuccinate, 2)
      .at(3).in({MembraneBackdrop, Enzyme6, Fad})
      .arm(4);
  s.group(35, kGroupOfStep35)
      .atStart().rotate(Highlight, 90)  // still invisible
      .at(1).to(kSuccinate, 3).to(Highlight, 10)
      .at(2).out({SuccinateLowerBond, SuccinateUpperBond})
      .at(3).in(Highlight)
      .arm(4);
  s.autoStep(36).arm(1);
  s.drag(37, {.object = FumarateBase, .invertHit = true})
      .at(1).out({Fad, SuccinateUpperH, SuccinateLowerH, Highlight}).in(Fadh2)
      .at(2).in(FumarateBase).out({SuccinateBase, SuccinateBond})  // at the succinate's place
      .arm(3);

  // Fumarase.
  s.drag(38, {.object = FumarateBase, .targetIndex = 2})
      .at(1).out({MembraneBackdrop, Enzyme6, Fadh2})
      .at(2).to(FumarateBase, 2).in({Enzyme7, ActiveSiteMarker})
      .arm(3);
  s.drag(39, {.object = Water})
      .at(1).to(FumarateBase, 3).to(Water, 1)
      .at(2).in(Water)
      .arm(3);
  s.tap(40, FumarateBase)
      .at(1).to(Water, 2)
      .arm(2);
  s.autoStep(41).arm(1);
  s.drag(42, {.object = FumarateBase, .targetIndex = 3, .invertHit = true, .with = kMalate})
      .at(1).out(Water).to(kMalate, 3).to(Water, 5)  // the fumarate base is there already
      .at(2).in(kMalate)
      .arm(3);

  // Malate dehydrogenase.
  s.group(43, kGroupOfStep43)
      .at(1).to(kMalate, 4)
      .at(2).out({Enzyme7, ActiveSiteMarker})
      .at(3).in({Enzyme8, NadPlus3})
      .arm(4);
  s.drag(44, {.object = MalateHydroxylH})
      .at(1).to(NadPlus3, 2).to(kMalate, 5).to(Highlight, 11)
      .at(2).out(MalateHydroxylBond)
      .at(3).in(Highlight)
      .arm(4);
  s.group(45, kGroupOfStep45)
      .at(1).to(MalateHydroxylH, 6)  // onto NAD+ 3
      .at(2).out({NadPlus3, Highlight, kMalate})
      .at(3).in({Nadh3, HPlusIon, NewOxaloacetate})
      .arm(4);
  s.drag(46, {.object = NewOxaloacetate, .invertHit = true})
      .at(1).to(Nadh3, 2).to(HPlusIon, 2)
      .arm(2);

  // The two turns and their products.
  s.info(47)
      .at(1).to(NewOxaloacetate, 2).to(Highlight, 12)  // the oxaloacetate off the bottom
      .at(2).out(Enzyme8).in({CycleDiagram, Highlight})
      .arm(3);
  s.info(48)
      .at(1).in(ProductTable)
      .arm(2);
  s.end(49)
      .atStart().send(HIDETEXT)  // SHOWENDBUTTON follows, sent by the end step itself
      .arm(1);
  s.finish(50).arm(1);
}

}  // namespace mirelune::krebs::exercise
