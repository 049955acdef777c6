#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/steps/lesson/LessonDef.h"
#include "classes/steps/lesson/SceneTable.h"
#include "classes/steps/lesson/StepBuilder.h"
#include "classes/steps/lesson/StepModule.h"

// The ETC lesson (topic 4): a cross-section of the inner mitochondrial membrane. Electrons
// from the matrix NADH, from FADH2 and from the cytoplasmic NADH run down the chain, the
// protons they pump are tallied, and ATP synthase turns the tally into ATP.
namespace mirelune::etc {

// The objects of the scene, in drawing order (bottom first). The five members of the
// complex group sit inside it.
enum class Obj {
  // The close-up of succinate dehydrogenase.
  CloseUpBackground,
  CloseUpEnzyme,
  CloseUpFad,
  CloseUpFadh2,
  // The membrane: CoQ passes under the complexes when it docks, cyt c over them.
  CoQ,
  ComplexGroup,
  NadhDehydrogenase,
  SuccinateDehydrogenase,
  CytochromeBC1Complex,
  CytochromeOxidaseComplex,
  WaterActiveSite,
  CytC,
  AtpSynthaseLowerPart,
  AtpSynthaseUpperPart,
  RotorFrame1,
  RotorFrame2,
  RotorFrame3,
  RotorFrame4,
  ComplexHighlight1,
  ComplexHighlight2,
  ComplexHighlight3,
  ComplexHighlight4,
  SuccinateBase,
  SuccinateVerticalBond,
  SuccinateUpperBond,
  SuccinateLowerBond,
  SuccinateUpperH,
  SuccinateLowerH,
  Electron1,
  Electron2,
  Electron3,
  Electron4,
  Proton1,
  Proton2,
  Proton3,
  Proton4,
  Proton5,
  Proton6,
  Proton7,
  Proton8,
  Proton9,
  Proton10,
  Proton11,
  Proton12,
  Proton13,
  Proton14,
  Proton15,
  Proton16,
  Proton17,
  Proton18,
  Proton19,
  Proton20,
  Proton21,
  ProtonGlow1,
  ProtonGlow2,
  ProtonGlow3,
  ProtonGlow4,
  ProtonGlow5,
  ProtonGlow6,
  ProtonGlow7,
  ProtonGlow8,
  ProtonGlow9,
  ProtonGlow10,
  ProtonGlow11,
  ProtonGlow12,
  ComponentNumber1,
  ComponentNumber2,
  ComponentNumber3,
  ComponentNumber4,
  ComponentNumber5,
  ComponentNumber6,
  ComponentLabel1,
  ComponentLabel2,
  ComponentLabel3,
  ComponentLabel4,
  ComponentLabel5,
  ComponentLabel6,
  Counter1,
  Counter2,
  Counter3,
  Counter4,
  MatrixNadh,
  CytoplasmicNadh,
  MatrixFadh2,
  ShuttleFadh2,
  ScaleLabel1,
  ScaleLabel2,
  ScaleLabel3,
  TotalsLabel1,
  TotalsLabel2,
  TotalsLabel3,
  YieldText1,
  YieldText2,
  YieldText3,
  YieldText4,
  AdpPBond,
  AtpSynthaseLabel,
  G3pShuttleLabel,
  ComplexIIFad,
  ShuttleFad,
  MatrixNadPlus,
  ElectronegativityArrow,
  Oxygen,
  Water,
  PageNumber,
  PhLabel1,
  PhLabel2,
  Adp,
  P,
  CytoplasmicNadPlus,
};

using List = lesson::List<Obj>;

inline const List kComplexImages{Obj::NadhDehydrogenase, Obj::SuccinateDehydrogenase,
                                 Obj::CytochromeBC1Complex, Obj::CytochromeOxidaseComplex,
                                 Obj::WaterActiveSite};
inline const List kComplexHighlights = List::range(Obj::ComplexHighlight1, Obj::ComplexHighlight4);
inline const List kRotorFrames = List::range(Obj::RotorFrame1, Obj::RotorFrame4);
inline const List kComponentNumbers = List::range(Obj::ComponentNumber1, Obj::ComponentNumber6);
inline const List kComponentLabels = List::range(Obj::ComponentLabel1, Obj::ComponentLabel6);
inline const List kScaleLabels = List::range(Obj::ScaleLabel1, Obj::ScaleLabel3);
inline const List kCounters = List::range(Obj::Counter1, Obj::Counter4);
inline const List kTotalsLabels = List::range(Obj::TotalsLabel1, Obj::TotalsLabel3);
inline const List kYieldTexts = List::range(Obj::YieldText1, Obj::YieldText4);
inline const List kElectrons = List::range(Obj::Electron1, Obj::Electron4);
inline const List kProtons = List::range(Obj::Proton1, Obj::Proton21);
inline const List kProtonGlows = List::range(Obj::ProtonGlow1, Obj::ProtonGlow12);
inline const List kSuccinateParts = List::range(Obj::SuccinateBase, Obj::SuccinateLowerH);

// Lists the steps name, from the lists above.
inline const List kElectrons12{Obj::Electron1, Obj::Electron2};
inline const List kElectrons34{Obj::Electron3, Obj::Electron4};
inline const List kProtons1to12 = List::range(Obj::Proton1, Obj::Proton12);
inline const List kProtons2to4 = List::range(Obj::Proton2, Obj::Proton4);
inline const List kProtons2to12 = List::range(Obj::Proton2, Obj::Proton12);
inline const List kProtons5to8 = List::range(Obj::Proton5, Obj::Proton8);
inline const List kProtons5to12 = List::range(Obj::Proton5, Obj::Proton12);
inline const List kProtons9to12 = List::range(Obj::Proton9, Obj::Proton12);
inline const List kProtons9and10{Obj::Proton9, Obj::Proton10};
inline const List kProtons11and12{Obj::Proton11, Obj::Proton12};
inline const List kProtons18to21 = List::range(Obj::Proton18, Obj::Proton21);
inline const List kProtons19to21 = List::range(Obj::Proton19, Obj::Proton21);
inline const List kGlows1to12 = kProtonGlows;
inline const List kGlows5to12 = List::range(Obj::ProtonGlow5, Obj::ProtonGlow12);
inline const List kAtpSynthase{Obj::AtpSynthaseUpperPart, Obj::AtpSynthaseLowerPart};
inline const List kCloseUp{Obj::CloseUpBackground, Obj::CloseUpEnzyme};
inline const List kMembrane{Obj::ComplexGroup, Obj::CoQ, Obj::CytC};
inline const List kPhLabels{Obj::PhLabel1, Obj::PhLabel2};
inline const List kSuccinateHs{Obj::SuccinateUpperH, Obj::SuccinateLowerH};
inline const List kSuccinateBonds{Obj::SuccinateUpperBond, Obj::SuccinateLowerBond};
// What leaves as fumarate: the base and the vertical bond, with the two hidden bonds.
inline const List kFumarate{Obj::SuccinateBase, Obj::SuccinateVerticalBond,
                            Obj::SuccinateUpperBond, Obj::SuccinateLowerBond};

inline constexpr int kTopic = 4;
inline constexpr int kLastStep = 84;
inline constexpr double kLabelSize = 18;  // page number and the system bold labels
inline constexpr double kRotorTime = 0.5;  // units: the rotor flash's own unit, 250 ms

lesson::SceneDef etcLearnScene();
void etcLearnSteps(lesson::Steps<Obj>& steps);
void etcLearnBackSteps(lesson::Steps<Obj>& steps);
lesson::LessonDef etcLearnDef();

// The lesson's class: `create` builds a new lesson, which plays its step 1 by itself.
struct ETCLearn {
  static std::unique_ptr<StepModule> create();
};

}  // namespace mirelune::etc
