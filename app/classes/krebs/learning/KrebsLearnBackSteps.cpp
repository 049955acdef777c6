#include <optional>

#include "classes/krebs/learning/KrebsLearn.h"
#include "classes/steps/lesson/StepEvents.h"

namespace mirelune::krebs {

using namespace step_events;

// The way back onto each step, undoing the forward step after it. A backward step's running
// delay starts at 0: most ways back fade out at 0 what the step brought, move things back at
// 1 and fade in at 2 what it took away.
void krebsLearnBackSteps(lesson::Steps<Obj>& steps) {
  using enum Obj;
  constexpr std::nullopt_t keep = std::nullopt;

  // Still at scale 4, the lesson slides back to view A; the caption goes up at the unlock.
  steps.back(1)
      .at(1).pose(keep, -630, 40).to(HighlightRing, 1)
      .instantAt(2).captionUp()
      .unlock(2);

  steps.back(2)
      .atStart().to({kAcetylCoA, kOxaloacetate, Water}, 1)
      .atStart().out({kAcetylCoA, kOxaloacetate, Water, Enzyme1, WaterSite})
      .at(0).in(CycleDiagram).alpha(0.5, HighlightRing)
      .at(1).pose(4, -680, -180)  // view B, over one unit
      .unlock(2);

  steps.back(3)
      .atStart().to({SCoA1, Water}, 2).in({Water, CoABond})
      .unlock(1);

  steps.back(4)
      .at(0).out(kCitrate)
      .at(1).to(kAcetylGroup, 2)
      .at(2).in({kAcetylGroup, kOxaloacetate})
      .unlock(3);

  steps.back(5)
      .at(0).out(kCitrate)
      .at(1).to(kCitrate, 1)
      .at(2).in({Enzyme1, WaterSite, kCitrate})
      .unlock(3);

  // The hydroxyl group and its H go back to their first rows with the list.
  steps.back(6)
      .at(0).out(kCitrate)
      .at(1).to(kCitrate, 2)
      .at(2).in(kCitrate)
      .unlock(3);

  steps.back(7)
      .at(0).out({MinusSign, Enzyme3, kIsocitrate})
      .at(1).to({MinusSign, kIsocitrate}, 1)
      .at(2).in(kCitrate)
      .unlock(3);

  steps.back(8)
      .at(0).out({Co2_1, MinusSign})
      .at(1).to(Co2_1, 1).to(MinusSign, 2)
      .at(2).in({IsocitrateHBond, IsocitrateCarboxylBond, IsocitrateCarboxyl, MinusSign})
      .unlock(3);

  steps.back(9)
      .at(0).out(NadPlus1)
      .at(1).to(NadPlus1, 1)
      .unlock(2);

  steps.back(10)
      .at(0).out({HPlusImage, Nadh1})
      .at(1).to({HPlusImage, Nadh1}, 1).to(IsocitrateLeavingH, 2)
      .at(2).in({IsocitrateLeavingH, NadPlus1})
      .unlock(3);

  steps.back(11)
      .at(0).out(kAlphaKetoglutarate)
      .at(1).to(kAlphaKetoglutarate, 1)
      .at(2).in({Enzyme3, kIsocitrateRest})
      .unlock(3);

  steps.back(12)
      .at(0).out({Enzyme4, NadPlus2, SCoA2, CoAH, kAlphaKetoglutarate})
      .at(1).to({NadPlus2, SCoA2, CoAH}, 1).to(kAlphaKetoglutarate, 2)
      .at(2).in(kAlphaKetoglutarate)
      .unlock(3);

  steps.back(13)
      .at(0).out({Nadh2, ProtonH2})
      .at(1).to({Nadh2, ProtonH2}, 1).to(CoAH, 2)
      .at(2).in({CoAH, NadPlus2})
      .unlock(3);

  steps.back(14)
      .at(0).out(Co2_2)
      .at(1).in({AlphaKetoglutarateBond, AlphaKetoglutarateCarboxyl})
      .unlock(2);

  steps.back(15)
      .at(0).out(Co2_2)
      .at(1).to(Co2_2, 1)
      .at(2).in(Co2_2)
      .unlock(3);

  // The base comes back without its bond, as step 16 left it.
  steps.back(16)
      .at(0).out({SCoA2, kAlphaKetoglutarateCore})
      .at(1).to(SCoA2, 2).to(kAlphaKetoglutarateCore, 3)
      .at(2).in({Enzyme4, AlphaKetoglutarateBase, SCoA2})
      .unlock(3);

  steps.back(17)
      .at(0).out({Enzyme5, kAlphaKetoglutarateCore, SCoA2})
      .at(1).to({kAlphaKetoglutarateCore, SCoA2}, 4)
      .at(2).in({kAlphaKetoglutarateCore, SCoA2})
      .unlock(3);

  // The hidden water stays where step 19 left it; step 19 puts it in place again.
  steps.back(18).unlock(1);

  steps.back(19)
      .at(0).out({SCoA2, Phosphate})
      .at(1).to(SCoA2, 5).to(Phosphate, 1)
      .at(2).in(SCoA2)
      .unlock(3);

  steps.back(20)
      .at(0).out({PhosphateBond, Phosphate, Gdp})
      .at(1).to(Phosphate, 2).to(Gdp, 1)
      .at(2).in({Phosphate, AlphaKetoglutarateBond})
      .unlock(3);

  // The base comes back without its bond, as step 21 left it.
  steps.back(21)
      .at(0).out(kSuccinate)
      .at(1).in(AlphaKetoglutarateBase)
      .unlock(2);

  steps.back(22)
      .at(0).out({PhosphateBond, Adp, Phosphate})
      .at(1).to({Adp, PhosphateBond}, 1).to(Phosphate, 3)
      .at(2).in({PhosphateBond, Phosphate})
      .unlock(3);

  steps.back(23).unlock(1);

  steps.back(24)
      .at(0).out({Gdp, Adp, Phosphate, PhosphateBond, kSuccinate})
      .at(1).to({Gdp, Adp, PhosphateBond}, 2).to(Phosphate, 4).to(kSuccinate, 1)
      .at(2).in({Gdp, Adp, Phosphate, PhosphateBond, Enzyme5, kSuccinate})
      .unlock(3);

  steps.back(25)
      .at(0).out({MembraneSpaceLabel, MatrixLabel, MembraneBackground, Enzyme6, Fad, kSuccinate})
      .at(1).to(kSuccinate, 2)
      .at(2).in(kSuccinate)
      .unlock(3);

  // Shown while it moves.
  steps.back(26).at(0).to(kSuccinate, 2).unlock(1);

  steps.back(27)
      .at(0).out(Fadh2)
      .at(1).to(kSuccinateHs, 3)
      .at(2).in({kSuccinateHBonds, kSuccinateHs, Fad})
      .unlock(3);

  steps.back(28)
      .at(0).out(MalateBase)
      .at(1).to({MalateBase, Fadh2}, 1)
      .at(2).in({kMembraneScene, Fadh2, SuccinateBase, SuccinateBond})
      .unlock(3);

  steps.back(29)
      .at(0).out({Water, WaterSite, Enzyme7, MalateBase})
      .instantAt(1).to(MalateBase, 2).to(Water, 4)
      .at(1).in(MalateBase)
      .unlock(2);

  steps.back(30)
      .at(0).out(kMalate)
      .at(1).to(MalateBase, 3).to(kMalateMembers, 1)
      .at(2).in({MalateBase, Enzyme7})
      .at(3).in({Water, WaterSite})
      .unlock(4);

  steps.back(31)
      .at(0).out({Enzyme8, kMalate})
      .at(1).to(kMalate, 4)
      .at(2).in(kMalate)
      .unlock(3);

  steps.back(32)
      .at(0).out(NadPlus3)
      .at(1).to(NadPlus3, 1)
      .unlock(2);

  // The malate comes back with its hydroxyl H still on NAD+ 3's place, which then returns.
  steps.back(33)
      .at(0).in(kMalate).out({OxaloacetateImage, ProtonH3, Nadh3})
      .at(1).to({ProtonH3, Nadh3}, 1).to(MalateHydroxylH, 5)
      .at(2).in(NadPlus3)
      .unlock(3);

  steps.back(34).at(0).in(Enzyme8).unlock(1);

  steps.back(35)
      .at(0).out(HighlightRing)
      .span(1, 3).pose(1, 0, 0)  // rest
      .at(3).out(CycleDiagram)
      .at(4).in(OxaloacetateImage)
      .unlock(5);

  steps.back(36)
      .atStart().captionDown()
      .at(0).to(HighlightRing, 2)
      .span(1, 3).pose(keep, keep, -150)  // view C: scale 4 and x -630 stay
      .unlock(3);

  steps.back(37)
      .atStart().captionUp()
      .atStart().out(Equation).in(CycleDiagram).alpha(0.5, HighlightRing)
      .span(0, 2).pose(4, -630, 0)  // view D
      .unlock(2);

  steps.back(38).send(SHOWTEXT).unlock(0);

  steps.back(39).send(HIDETEXT).at(0).out(ProductTable).unlock(1);

  steps.back(40).send(SHOWTEXT).send(HIDEENDBUTTON).unlock(0);
}

}  // namespace mirelune::krebs
