#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/krebs/interact/KrebsInteractCaptions.h"
#include "classes/steps/interact/ExerciseBuilder.h"
#include "classes/steps/interact/ExerciseTable.h"
#include "classes/steps/lesson/StepBuilder.h"
#include "classes/steps/lesson/StepModule.h"

// The Krebs cycle exercise (topic 2): the learner carries one turn of the cycle out by
// hand, enzyme by enzyme, dragging molecules in and out and tapping to make each change,
// in 50 steps.
namespace mirelune::krebs::exercise {

// The objects of the scene, in drawing order (bottom first). Every molecule that comes
// apart is a base image with its atoms and bonds, which lie beneath it.
enum class Obj {
  MembraneBackdrop,
  Mitochondrion,
  CycleDiagram,
  Enzyme1,
  Enzyme2,
  Enzyme3,
  Enzyme4,
  Enzyme5,
  Enzyme6,
  Enzyme7,
  Enzyme8,
  ActiveSiteMarker,
  // Vertical bonds.
  CoABond,
  OxaloacetateVerticalBond,
  AcetylBond,
  AlphaKetoglutarateBond,
  SuccinateBond,
  // Horizontal bonds.
  OxaloacetateUpperBond,
  OxaloacetateLowerBond,
  CitrateUpperBond,
  CitrateOHBond,
  CitrateLowerBond,
  IsocitrateHydrideBond,
  IsocitrateLowerRowLeftBond,
  IsocitrateLowerRowMiddleBond,
  IsocitrateLowerRowRightBond,
  IsocitrateCarboxylBond,
  PhosphateBond,
  SuccinateLowerBond,
  SuccinateUpperBond,
  MalateOBond,
  MalateHydroxylBond,
  MalateHBond,
  // Double bonds.
  OxaloacetateLowerDoubleBond,
  OxaloacetateUpperDoubleBond,
  // O atoms.
  OxaloacetateLowerO,
  OxaloacetateUpperO,
  CitrateHydroxylO,
  IsocitrateLowerRowO,
  MalateHydroxylO,
  NadPlus1,
  Nadh1,
  NadPlus2,
  Nadh2,
  NadPlus3,
  Nadh3,
  Fad,
  Fadh2,
  // H atoms, then the H+ ion.
  OxaloacetateH,
  AcetylH,
  CitrateHydroxylH,
  CitrateMovingH,
  IsocitrateHydrideH,
  IsocitrateLowerRowLeftH,
  IsocitrateLowerRowRightH,
  CoAH,
  FirstProton,
  SuccinateUpperH,
  SuccinateLowerH,
  MalateAddedH,
  MalateHydroxylH,
  HPlusIon,
  Co21,
  Co22,
  MinusSign,
  FirstCoA,
  SecondCoA,
  IsocitrateCarboxyl,
  AlphaKetoglutarateCarboxyl,
  OxaloacetateC,
  OxaloacetateOMinus,
  Phosphate,
  Gdp,
  Adp,
  AlphaKetoglutarateBase,
  CitrateBase,
  IsocitrateBase,
  OxaloacetateBase,
  AcetylBase,
  SuccinateBase,
  FumarateBase,  // also the malate's base
  Water,
  Highlight,
  NewOxaloacetate,
  ProductTable,
  PageNumber,
};

using List = lesson::List<Obj>;

// The molecules as part lists, base first: steps move a whole list to one keyframe number.
inline const List kAcetylCoA{Obj::AcetylBase, Obj::AcetylBond, Obj::AcetylH, Obj::FirstCoA,
                             Obj::CoABond};
inline const List kOxaloacetate{Obj::OxaloacetateBase,         Obj::OxaloacetateC,
                                Obj::OxaloacetateLowerO,       Obj::OxaloacetateUpperO,
                                Obj::OxaloacetateOMinus,       Obj::OxaloacetateVerticalBond,
                                Obj::OxaloacetateUpperBond,    Obj::OxaloacetateLowerBond,
                                Obj::OxaloacetateLowerDoubleBond,
                                Obj::OxaloacetateUpperDoubleBond, Obj::OxaloacetateH};
inline const List kCitrate{Obj::CitrateBase,      Obj::CitrateHydroxylH, Obj::CitrateMovingH,
                           Obj::CitrateHydroxylO, Obj::CitrateUpperBond, Obj::CitrateOHBond,
                           Obj::CitrateLowerBond};
inline const List kIsocitrate{Obj::IsocitrateBase,
                              Obj::IsocitrateCarboxyl,
                              Obj::IsocitrateLowerRowLeftH,
                              Obj::IsocitrateLowerRowRightH,
                              Obj::IsocitrateLowerRowO,
                              Obj::IsocitrateHydrideBond,
                              Obj::IsocitrateLowerRowLeftBond,
                              Obj::IsocitrateLowerRowMiddleBond,
                              Obj::IsocitrateLowerRowRightBond,
                              Obj::IsocitrateCarboxylBond,
                              Obj::IsocitrateHydrideH};
inline const List kAlphaKetoglutarate{Obj::AlphaKetoglutarateBase, Obj::AlphaKetoglutarateBond,
                                      Obj::AlphaKetoglutarateCarboxyl};
inline const List kSuccinate{Obj::SuccinateBase,   Obj::SuccinateBond,      Obj::SuccinateUpperH,
                             Obj::SuccinateLowerH, Obj::SuccinateLowerBond, Obj::SuccinateUpperBond};
// Its base is the fumarate's own: the fumarate with six parts more.
inline const List kMalate{Obj::FumarateBase,  Obj::MalateHydroxylO, Obj::MalateAddedH,
                          Obj::MalateOBond,   Obj::MalateHBond,     Obj::MalateHydroxylH,
                          Obj::MalateHydroxylBond};
// The malate without the hydroxyl H and its bond, which step 44 takes away.
inline const List kMalateBody{Obj::FumarateBase, Obj::MalateHydroxylO, Obj::MalateAddedH,
                              Obj::MalateOBond, Obj::MalateHBond};

// The parts that go with a dragged atom or group, or that a step handles together.
inline const List kAcetyl{Obj::AcetylBase, Obj::AcetylBond, Obj::AcetylH};
inline const List kCitrateHydroxylRest{Obj::CitrateHydroxylH, Obj::CitrateOHBond};
inline const List kCitrateHydroxyl{Obj::CitrateHydroxylO, Obj::CitrateHydroxylH,
                                   Obj::CitrateOHBond};
inline const List kCitrateBonds{Obj::CitrateUpperBond, Obj::CitrateOHBond, Obj::CitrateLowerBond};
inline const List kIsocitrateWithMinus{Obj::IsocitrateBase,
                                       Obj::IsocitrateCarboxyl,
                                       Obj::IsocitrateLowerRowLeftH,
                                       Obj::IsocitrateLowerRowRightH,
                                       Obj::IsocitrateLowerRowO,
                                       Obj::IsocitrateHydrideBond,
                                       Obj::IsocitrateLowerRowLeftBond,
                                       Obj::IsocitrateLowerRowMiddleBond,
                                       Obj::IsocitrateLowerRowRightBond,
                                       Obj::IsocitrateCarboxylBond,
                                       Obj::IsocitrateHydrideH,
                                       Obj::MinusSign};
// What is left of the isocitrate once its carboxyl group and hydride have gone.
inline const List kIsocitrateRest{Obj::IsocitrateBase,
                                  Obj::IsocitrateLowerRowLeftH,
                                  Obj::IsocitrateLowerRowRightH,
                                  Obj::IsocitrateLowerRowO,
                                  Obj::IsocitrateLowerRowLeftBond,
                                  Obj::IsocitrateLowerRowMiddleBond,
                                  Obj::IsocitrateLowerRowRightBond};
inline const List kHydride{Obj::IsocitrateHydrideH, Obj::MinusSign};
// From step 22 on, the α-ketoglutarate base with its bond and the second CoA is the
// succinyl-CoA.
inline const List kSuccinylCoARest{Obj::SecondCoA, Obj::AlphaKetoglutarateBond};
inline const List kAlphaKetoglutarateBaseAndBond{Obj::AlphaKetoglutarateBase,
                                                 Obj::AlphaKetoglutarateBond};
inline const List kGtpPhosphate{Obj::PhosphateBond, Obj::Phosphate};
inline const List kSuccinateHs{Obj::SuccinateUpperH, Obj::SuccinateLowerH};
inline const List kMalateParts{Obj::MalateHydroxylO, Obj::MalateAddedH,    Obj::MalateOBond,
                               Obj::MalateHBond,     Obj::MalateHydroxylH, Obj::MalateHydroxylBond};

// The drag groups, numbered in arming order, by the step that arms them.
enum DragGroup : int {
  kGroupOfStep3 = 1,
  kGroupOfStep18,
  kGroupOfStep20,
  kGroupOfStep33,
  kGroupOfStep35,
  kGroupOfStep43,
  kGroupOfStep45,
};

inline constexpr int kTopic = 2;
inline constexpr int kEndStep = 49;
inline constexpr int kFinishStep = 50;

lesson::SceneDef krebsInteractScene();
// Drop records, companion lists, offsets and the seven drag groups.
void krebsInteractTargets(interact::ExerciseDef& def);
// The forward steps, then the ways back, into one table.
void krebsInteractSteps(interact::Steps<Obj>& s);
void krebsInteractBackSteps(interact::Steps<Obj>& s);
interact::ExerciseDef krebsInteractDef();

}  // namespace mirelune::krebs::exercise

namespace mirelune::krebs {

// The exercise's class: `create` builds a new exercise, which plays its step 1 by itself.
struct KrebsInteract {
  static std::unique_ptr<StepModule> create();
};

}  // namespace mirelune::krebs
