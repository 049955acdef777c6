#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/steps/interact/ExerciseBuilder.h"
#include "classes/steps/interact/ExerciseTable.h"
#include "classes/steps/lesson/StepBuilder.h"
#include "classes/steps/lesson/StepModule.h"

// The ETC exercise (topic 4): the learner works the electron transport chain by hand over
// steps 2 to 65: the matrix NADH at complex I, succinate in a close-up of complex II, the
// cytoplasmic NADH at the glycerol-3-phosphate shuttle, each pass of electrons down the
// chain with the protons it pumps, then ATP synthase and the yield.
namespace mirelune::etc::exercise {

// The objects of the scene, in drawing order (bottom first). The five complex images sit
// inside the complex group.
enum class Obj {
  CoQ,
  ComplexGroup,
  ComplexI,
  ComplexII,
  ComplexIII,
  ComplexIV,
  WaterActiveSite,
  CytC,
  SynthaseBase,
  ZoomBackdrop,
  ComplexIICloseUp,
  AtpSynthase,
  RotorFrame1,
  RotorFrame2,
  RotorFrame3,
  RotorFrame4,
  SuccinateBase,
  VerticalBond,
  HorizontalBond1,
  HorizontalBond2,
  HAtom1,
  HAtom2,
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
  Counter4,
  Nadh1,
  Nadh2,
  Fadh2_1,
  Fadh2_3,
  Fadh2_4,
  TotalsLabel1,
  TotalsLabel2,
  TotalsLabel3,
  YieldText1,
  YieldText2,
  YieldText3,
  YieldText4,
  O,
  Fad1,
  Fad2,
  Fad3,
  NadPlus1,
  NadPlus2,
  H2O,
  PageNumber,
  AdpPBond,
  Adp,
  P,
};

using List = lesson::List<Obj>;

// The lists the steps name.
inline const List kComplexImages{Obj::ComplexI, Obj::ComplexII, Obj::ComplexIII, Obj::ComplexIV,
                                 Obj::WaterActiveSite};
inline const List kRotorFrames = List::range(Obj::RotorFrame1, Obj::RotorFrame4);
inline const List kSuccinateParts = List::range(Obj::SuccinateBase, Obj::HAtom2);
inline const List kHorizontalBonds{Obj::HorizontalBond1, Obj::HorizontalBond2};
inline const List kHAtoms{Obj::HAtom1, Obj::HAtom2};
// What leaves the close-up as fumarate; the H atoms stay on FAD.
inline const List kFumarate{Obj::SuccinateBase, Obj::VerticalBond, Obj::HorizontalBond1,
                            Obj::HorizontalBond2};
inline const List kElectrons12{Obj::Electron1, Obj::Electron2};
inline const List kElectrons34{Obj::Electron3, Obj::Electron4};
inline const List kProtons1to8 = List::range(Obj::Proton1, Obj::Proton8);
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
inline const List kProtonGlows = List::range(Obj::ProtonGlow1, Obj::ProtonGlow12);
inline const List kGlows5to12 = List::range(Obj::ProtonGlow5, Obj::ProtonGlow12);
inline const List kTotalsLabels = List::range(Obj::TotalsLabel1, Obj::TotalsLabel3);
inline const List kOxygenAndTwoProtons{Obj::O, Obj::Proton9, Obj::Proton10};
inline const List kZoom{Obj::ZoomBackdrop, Obj::ComplexIICloseUp};
inline const List kSynthase{Obj::AtpSynthase, Obj::SynthaseBase};
inline const List kAdpAndP{Obj::Adp, Obj::P};

// The drag groups, numbered from 1 in the order the scene's targets declare them.
inline constexpr int kElectronsAtComplexI = 1;
inline constexpr int kProtonsThroughComplexI = 2;
inline constexpr int kProtonsThroughComplexIII = 3;
inline constexpr int kOxygenToComplexIV = 4;
inline constexpr int kProtonsThroughComplexIV = 5;
inline constexpr int kElectronsOfFadh2 = 6;
inline constexpr int kAdpAndPhosphate = 7;
inline constexpr int kProtonsTurningTheRotor = 8;

// One pass of electrons down the chain, from the CoQ drag to the protons of complex IV:
// steps first to first + 9. The three passes share CoQ, cyt c, O and protons 5 to 12.
struct ChainPass {
  int n;          // 1, 2 or 3
  int first;      // the pass's first step: 7, 24, 41
  Obj electron;   // the electron that goes ahead through cyt c
  Obj second;     // the one that follows it
  const char* coqList;   // CoQ's companion list for this pass
  const char* cytcList;  // cyt c's
};
inline constexpr ChainPass kChainPasses[] = {
    {1, 7, Obj::Electron1, Obj::Electron2, "otherObj1", "otherObj1"},
    {2, 24, Obj::Electron3, Obj::Electron4, "otherObj2", "otherObj2"},
    {3, 41, Obj::Electron3, Obj::Electron4, "otherObj2", "otherObj2"},
};

inline constexpr int kTopic = 4;
inline constexpr int kFirstStep = 2;
inline constexpr int kAutoStep = 37;
inline constexpr int kEndStep = 64;
inline constexpr int kFinishStep = 65;
inline constexpr double kLabelSize = 18;  // the page number and the scene's labels

lesson::SceneDef etcInteractScene();
// Drop records, companion lists, offsets and drag groups.
void etcInteractTargets(interact::ExerciseDef& def);
void etcInteractSteps(interact::Steps<Obj>& steps);
void etcInteractBackSteps(interact::Steps<Obj>& steps);
interact::ExerciseDef etcInteractDef();

}  // namespace mirelune::etc::exercise

namespace mirelune::etc {

// The exercise's class: `create` builds a new exercise, which plays its step 2 by itself.
struct ETCInteract {
  static std::unique_ptr<StepModule> create();
};

}  // namespace mirelune::etc
