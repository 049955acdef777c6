#include "classes/krebs/interact/KrebsInteract.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::krebs::exercise {

// The way back onto step k undoes forward step k + 1, starting at once, and arms step k's
// interaction again. `swap` fades objects out from its time, moves them to their keyframes
// one unit later and fades them in one unit after that; `instantAt(t).to` is a jump. The
// auto steps 30, 36 and 41 pass straight on backwards too, so they have no row.
void krebsInteractBackSteps(interact::Steps<Obj>& s) {
  using enum Obj;
  using namespace step_events;

  s.back(1)
      .at(0).in(Mitochondrion).out(CycleDiagram)
      .arm(1);
  s.back(2)
      .at(0).out({Enzyme1, kAcetylCoA, kOxaloacetate, Water, ActiveSiteMarker})
      .at(1).in(CycleDiagram)
      .arm(2);
  s.back(3)
      .at(0).swap({{kAcetylCoA, 1}, {kOxaloacetate, 1}, {Water, 1}})
      .arm(2);
  s.back(4)
      .instantAt(0).to(Water, 2)
      .at(0).in({Water, CoABond})
      .arm(1);
  s.back(5)
      .at(0).swap({{FirstCoA, 2}})
      .arm(2);
  s.back(6)
      .at(0).out(kCitrate)
      .at(1).to(kAcetyl, 2)
      .at(2).in({kAcetyl, kOxaloacetate})
      .arm(3);
  s.back(7)
      .at(0).swap({{kCitrate, 1}}).out(Enzyme2)
      .at(1).in({Enzyme1, ActiveSiteMarker})
      .arm(2);
  s.back(8)
      .at(0).out(Highlight).swap({{kCitrate, 2}})
      .at(2).in(kCitrateBonds)
      .arm(3);
  // Forward step 9 hid the citrate's lower bond, and step 10 brought it back: it goes again.
  s.back(9)
      .at(0).swap({{CitrateHydroxylO, 3}, {CitrateHydroxylH, 3}, {CitrateOHBond, 3}, {Highlight, 1}})
      .out(CitrateLowerBond)
      .arm(2);
  // The citrate's upper bond stays: forward step 10 left it shown.
  s.back(10)
      .at(0).swap({{CitrateMovingH, 6}})
      .at(2).in(Highlight)
      .arm(2);
  s.back(11)
      .at(0).out({Enzyme3, MinusSign, kIsocitrate})
      .at(1).to(kCitrate, 4)
      .at(2).in({Enzyme2, kCitrate})
      .arm(3);
  s.back(12)
      .at(0).out(Highlight)
      .at(1).to(Highlight, 2).swap({{MinusSign, 1}, {kIsocitrate, 1}})
      .arm(3);
  s.back(13)
      .at(0).swap({{MinusSign, 2}}).out({NadPlus1, Co21})
      .instantAt(1).to(Co21, 1)
      .at(1).in({IsocitrateHydrideBond, IsocitrateCarboxylBond, IsocitrateCarboxyl, Highlight})
      .arm(2);
  s.back(14)
      .at(0).out(Highlight)
      .instantAt(1).to(Highlight, 3)
      .at(1).swap({{NadPlus1, 1}})
      .arm(3);
  s.back(15)
      .at(0).out(Nadh1)
      .instantAt(1).to(IsocitrateHydrideH, 2).to(MinusSign, 3)
      .at(1).in({IsocitrateHydrideH, MinusSign, NadPlus1, Highlight})
      .arm(2);
  s.back(16)
      .at(0).swap({{Nadh1, 1}}).out(kAlphaKetoglutarate)
      .at(1).in(kIsocitrateRest)
      .arm(2);
  s.back(17)
      .at(0).swap({{kAlphaKetoglutarate, 1}}).out({Enzyme4, NadPlus2, SecondCoA, CoAH})
      .at(1).in(Enzyme3)
      .arm(2);
  s.back(18)
      .at(0).swap({{NadPlus2, 1}, {SecondCoA, 1}, {kAlphaKetoglutarate, 2}, {CoAH, 1}})
      .arm(2);
  s.back(19)
      .at(0).out({Nadh2, FirstProton})
      .at(1).to(CoAH, 2)
      .at(2).in({NadPlus2, CoAH})
      .arm(3);
  s.back(20)
      .at(0).out(Highlight).swap({{Nadh2, 1}, {FirstProton, 1}})
      .instantAt(2).to(Highlight, 4)
      .arm(2);
  s.back(21)
      .at(0).out(Co22)
      .at(1).to(Co22, 1)
      .at(2).in({AlphaKetoglutarateBond, AlphaKetoglutarateCarboxyl, Highlight})
      .arm(3);
  s.back(22)
      .at(0).out(AlphaKetoglutarateBond).swap({{SecondCoA, 2}})
      .arm(2);
  s.back(23)
      .at(0).swap({{AlphaKetoglutarateBase, 3}, {AlphaKetoglutarateBond, 3}, {SecondCoA, 3}})
      .out(Enzyme5)
      .at(1).in(Enzyme4)
      .arm(2);
  s.back(24)
      .at(0).to(kAlphaKetoglutarateBaseAndBond, 4).to(SecondCoA, 4).to(Highlight, 5)
      .out({Water, Highlight})
      .arm(1);
  s.back(25)
      .at(0).out(Phosphate)
      .instantAt(1).to(Water, 4)
      .at(1).in({AlphaKetoglutarateBond, Water})
      .arm(2);
  s.back(26)
      .at(0).in(Highlight).swap({{Phosphate, 1}, {SecondCoA, 5}})
      .arm(2);
  s.back(27)
      .at(0).swap({{SecondCoA, 6}}).out({Gdp, Highlight})
      .instantAt(1).to(Highlight, 6)
      .arm(1);
  // Armed once the GDP is back at its keyframe 1: resting at 2, inside its rectangle, it
  // would take a press and release as the drop.
  s.back(28)
      .at(0).in(Highlight).swap({{Gdp, 1}})
      .arm(2);
  s.back(29)
      .at(0).swap({{Phosphate, 2}}).out({PhosphateBond, Adp, Highlight})
      .instantAt(1).to(Highlight, 7)
      .arm(1);
  s.back(31)
      .at(0).swap({{Adp, 1}, {Highlight, 8}})
      .at(2).in(PhosphateBond)
      .arm(3);
  s.back(32)
      .at(0).swap({{Phosphate, 3}}).out(PhosphateBond)
      .at(1).in(Highlight)
      .instantAt(2).to(PhosphateBond, 1)
      .arm(2);
  s.back(33)
      .at(0).out({kSuccinate, MembraneBackdrop, Enzyme6, Fad})
      .at(1).in({AlphaKetoglutarateBase, Enzyme5})
      .at(2).swap({{PhosphateBond, 2}, {Phosphate, 4}, {Adp, 2}, {Gdp, 2}})
      .arm(2);
  s.back(34)
      .at(0).swap({{kSuccinate, 2}}).out(Highlight)
      .instantAt(1).rotate(Highlight, 0)
      .at(1).to(Highlight, 9)
      .at(2).in({SuccinateLowerBond, SuccinateUpperBond})
      .arm(3);
  s.back(35)
      .at(0).out(FumarateBase)
      .at(1).in({SuccinateBase, SuccinateBond})
      .at(2).out(Fadh2)
      .at(3).to(kSuccinateHs, 3)
      .at(4).in({Fad, kSuccinateHs, Highlight})
      .arm(5);
  s.back(37)
      .at(0).swap({{FumarateBase, 1}}).out({Enzyme7, ActiveSiteMarker})
      .at(1).in({MembraneBackdrop, Enzyme6, Fadh2})
      .arm(2);
  s.back(38)
      .at(0).swap({{FumarateBase, 2}}).out(Water)
      .arm(1);
  // Armed once the water is back at its keyframe 1: resting at 2, inside its rectangle, it
  // would take a press and release as the drop.
  s.back(39)
      .at(0).swap({{Water, 1}})
      .arm(2);
  s.back(40)
      .at(0).to(Water, 2).in(Water).out(kMalateParts)
      .arm(1);
  s.back(42)
      .at(0).swap({{kMalate, 3}}).out({Enzyme8, NadPlus3})
      .at(1).in({Enzyme7, ActiveSiteMarker})
      .arm(2);
  s.back(43)
      .at(0).out(Highlight).in(MalateHydroxylBond)
      .at(1).to(NadPlus3, 1).to(kMalate, 4).to(Highlight, 10)
      .arm(2);
  // The hydroxyl H comes back by the swap alone, shown again at its keyframe 5; its bond
  // stays hidden, as forward step 44 left it.
  s.back(44)
      .at(0).swap({{MalateHydroxylH, 5}}).out({Nadh3, HPlusIon, NewOxaloacetate})
      .in({NadPlus3, Highlight, kMalateBody})
      .arm(1);
  s.back(45)
      .at(0).swap({{Nadh3, 1}, {HPlusIon, 1}})
      .arm(0);
  s.back(46)
      .atStart().send(LOCKNEXT)
      .at(0).out({CycleDiagram, Highlight}).in(Enzyme8)
      .at(1).to(NewOxaloacetate, 1).to(Highlight, 11)
      .arm(2);
  s.back(47)  // the next arrow is still usable from step 48
      .at(0).out(ProductTable)
      .keepNext()
      .arm(1);
  s.back(48)
      .atStart().send(HIDEENDBUTTON).send(SHOWTEXT)
      .arm(0);
  // Back onto the end step: the frame alone (no row).
}

}  // namespace mirelune::krebs::exercise
