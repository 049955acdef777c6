#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/krebs/learning/KrebsLearnCaptions.h"
#include "classes/steps/lesson/LessonDef.h"
#include "classes/steps/lesson/SceneTable.h"
#include "classes/steps/lesson/StepBuilder.h"
#include "classes/steps/lesson/StepModule.h"

// The Krebs cycle lesson (topic 2): the cycle diagram under zooms of the whole lesson, then
// the eight reactions one enzyme at a time, with molecules built from a base picture and
// its atoms and bonds, and at the end the equation and the product table.
namespace mirelune::krebs {

// The objects of the scene, in drawing order (bottom first): every base covers its own atoms
// and bonds, the phosphate passes under GDP and ADP, the water passes over every molecule,
// and the summaries cover everything.
enum class Obj {
  MembraneBackground,
  Enzyme1,
  Enzyme2,
  Enzyme3,
  Enzyme4,
  Enzyme5,
  Enzyme6,
  Enzyme7,
  Enzyme8,
  // Vertical bonds.
  AcetylHBond,
  CoABond,
  OxaloacetateVerticalBond,
  AlphaKetoglutarateBond,
  SuccinateBond,
  // Horizontal bonds.
  OxaloacetateHorizontalBond,
  CitrateBondA,
  CitrateBondB,
  CitrateBondC,
  IsocitrateHBond,
  IsocitrateLowerBond1,
  IsocitrateLowerBond2,
  IsocitrateLowerBond3,
  IsocitrateCarboxylBond,
  SuccinateLowerBond,
  SuccinateUpperBond,
  MalateOBond,
  MalateAddedHBond,
  MalateHydroxylHBond,
  PhosphateBond,
  // Double bonds.
  OxaloacetateLowerDoubleBond,
  OxaloacetateUpperDoubleBond,
  // O atoms.
  OxaloacetateLowerO,
  OxaloacetateUpperO,
  CitrateO,
  IsocitrateLowerO,
  MalateHydroxylO,
  // The NAD+ and NADH pairs.
  NadPlus1,
  Nadh1,
  NadPlus2,
  Nadh2,
  NadPlus3,
  Nadh3,
  Fad,
  Fadh2,
  // H atoms.
  AcetylH,
  CitrateHA,
  CitrateHB,
  IsocitrateLowerHLeft,
  IsocitrateLowerHRight,
  IsocitrateLeavingH,
  SuccinateUpperH,
  SuccinateLowerH,
  MalateAddedH,
  MalateHydroxylH,
  CoAH,
  ProtonH2,
  ProtonH3,
  Co2_1,
  Co2_2,
  MinusSign,
  SCoA1,
  SCoA2,
  IsocitrateCarboxyl,
  AlphaKetoglutarateCarboxyl,
  OxaloacetateC,
  OxaloacetateOMinus,
  Phosphate,
  Gdp,
  Adp,
  AlphaKetoglutarateBase,
  WaterSite,
  CitrateBase,
  IsocitrateBase,
  OxaloacetateBase,
  AcetylBase,
  SuccinateBase,
  MalateBase,
  MembraneSpaceLabel,
  MatrixLabel,
  PageNumber,
  CycleDiagram,
  HighlightRing,
  Water,
  HPlusImage,
  OxaloacetateImage,
  Equation,
  ProductTable,
};

using List = lesson::List<Obj>;

// The molecules as part lists, base first.
inline const List kAcetylCoA{Obj::AcetylBase, Obj::AcetylHBond, Obj::AcetylH, Obj::SCoA1, Obj::CoABond};
inline const List kOxaloacetate{Obj::OxaloacetateBase,          Obj::OxaloacetateC,
                                Obj::OxaloacetateLowerO,        Obj::OxaloacetateUpperO,
                                Obj::OxaloacetateOMinus,        Obj::OxaloacetateVerticalBond,
                                Obj::OxaloacetateHorizontalBond, Obj::OxaloacetateLowerDoubleBond,
                                Obj::OxaloacetateUpperDoubleBond};
inline const List kCitrate{Obj::CitrateBase, Obj::CitrateHA,    Obj::CitrateHB,   Obj::CitrateO,
                           Obj::CitrateBondA, Obj::CitrateBondB, Obj::CitrateBondC};
inline const List kIsocitrate{Obj::IsocitrateBase,       Obj::IsocitrateCarboxyl,   Obj::IsocitrateLowerHLeft,
                              Obj::IsocitrateLowerHRight, Obj::IsocitrateLowerO,     Obj::IsocitrateHBond,
                              Obj::IsocitrateLowerBond1,  Obj::IsocitrateLowerBond2, Obj::IsocitrateLowerBond3,
                              Obj::IsocitrateCarboxylBond, Obj::IsocitrateLeavingH};
inline const List kAlphaKetoglutarate{Obj::AlphaKetoglutarateBase, Obj::AlphaKetoglutarateBond,
                                      Obj::AlphaKetoglutarateCarboxyl};
inline const List kSuccinate{Obj::SuccinateBase,   Obj::SuccinateBond,      Obj::SuccinateUpperH,
                             Obj::SuccinateLowerH, Obj::SuccinateLowerBond, Obj::SuccinateUpperBond};
inline const List kMalate{Obj::MalateBase,       Obj::MalateHydroxylO,  Obj::MalateAddedH,
                          Obj::MalateOBond,      Obj::MalateAddedHBond, Obj::MalateHydroxylH,
                          Obj::MalateHydroxylHBond};

// Parts of them that the steps move or fade on their own.
inline const List kAcetylGroup{Obj::AcetylBase, Obj::AcetylHBond, Obj::AcetylH};
inline const List kCitrateBonds{Obj::CitrateBondA, Obj::CitrateBondB, Obj::CitrateBondC};
// The hydroxyl group and the H that change rows in aconitase.
inline const List kCitrateMoving{Obj::CitrateO, Obj::CitrateHA, Obj::CitrateHB, Obj::CitrateBondB};
// What is still shown of isocitrate once its carboxyl and its leaving H have gone.
inline const List kIsocitrateRest{Obj::IsocitrateBase,       Obj::IsocitrateLowerO,     Obj::IsocitrateLowerHLeft,
                                  Obj::IsocitrateLowerHRight, Obj::IsocitrateLowerBond1, Obj::IsocitrateLowerBond2,
                                  Obj::IsocitrateLowerBond3};
inline const List kAlphaKetoglutarateCore{Obj::AlphaKetoglutarateBase, Obj::AlphaKetoglutarateBond};
inline const List kSuccinateHs{Obj::SuccinateUpperH, Obj::SuccinateLowerH};
inline const List kSuccinateHBonds{Obj::SuccinateLowerBond, Obj::SuccinateUpperBond};
// The water's atoms that join fumarate, and the bonds that then hold them.
inline const List kMalateAtoms{Obj::MalateHydroxylO, Obj::MalateAddedH, Obj::MalateHydroxylH};
inline const List kMalateBonds{Obj::MalateOBond, Obj::MalateHydroxylHBond, Obj::MalateAddedHBond};
// Every member of malate but its base (which stands alone as fumarate first).
inline const List kMalateMembers{Obj::MalateHydroxylO,  Obj::MalateAddedH,    Obj::MalateOBond,
                                 Obj::MalateAddedHBond, Obj::MalateHydroxylH, Obj::MalateHydroxylHBond};
inline const List kMembraneScene{Obj::MembraneBackground, Obj::Enzyme6, Obj::MembraneSpaceLabel,
                                 Obj::MatrixLabel};

inline constexpr int kTopic = 2;
inline constexpr int kLastStep = 42;
inline constexpr double kLabelSize = 18;  // page number and labels

lesson::SceneDef krebsLearnScene();
// The two step tables, filled in turn.
void krebsLearnSteps(lesson::Steps<Obj>& steps);
void krebsLearnBackSteps(lesson::Steps<Obj>& steps);
lesson::LessonDef krebsLearnDef();

// The lesson's class: `create` builds a new lesson, which plays its step 1 by itself.
struct KrebsLearn {
  static std::unique_ptr<StepModule> create();
};

}  // namespace mirelune::krebs
