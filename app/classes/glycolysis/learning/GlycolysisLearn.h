#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/glycolysis/learning/GlycolysisLearnCaptions.h"
#include "classes/steps/lesson/LessonDef.h"
#include "classes/steps/lesson/SceneTable.h"
#include "classes/steps/lesson/StepBuilder.h"
#include "classes/steps/lesson/StepModule.h"

// The Glycolysis lesson (topic 1): glucose carried into the cell, then one scene per enzyme
// from hexokinase to pyruvate kinase, each reaction from G3P on played a second time for
// the other three-carbon molecule while look-alike copies stand in for the first one's
// products; then the equation and the product table.
namespace mirelune::glycolysis {

// The objects of the scene, in drawing order (bottom first). The enzymes take their short
// names; the eight copies with names of their own keep them.
enum class Obj {
  // Enzymes, then the bonds of the real molecules, which lie beneath what they join.
  HK,
  PGI,
  PFK,
  ALD,
  TPI,
  GDH,
  PGK,
  PGM,
  ENO,
  Bond1,
  Bond2,
  BaseBond,
  PiBond,
  Adp3Bond,
  Adp4Bond,
  UpperBond,
  // The transport scene.
  PGIActiveSite,
  Cell,
  Glucose1,
  Glucose2,
  Glucose3,
  Glucose4,
  Glucose5,
  GlucoseLabel,
  Membrane,
  Carrier1,
  Carrier2,
  Carrier3,
  OutsideLabel,
  InsideLabel,
  // ADPs and phosphates.
  Adp1,
  Adp2,
  Adp3,
  Adp4,
  P1,
  P2,
  Pi,
  PepPhosphate,
  // Sugars, three-carbon bodies and carriers.
  F6P,
  F16BP,
  DHAP,
  DhapLabel,
  Base,
  SmallG3P,
  G3P1,
  G3P2,
  OAtom,
  NadPlus,
  HAtom,
  ZoomH,
  KinaseH,
  Nadh,
  HPlus,
  G3pLabel,
  TwoPG,
  GlucoseRing,
  G6P,
  ReducedLabel,
  OxidizedLabel,
  Electron,
  Water,
  PEP,
  PK,
  Pyruvate,
  PageNumber,
  // The replay copies.
  CopyBaseBond,
  CopyPiBond,
  VBinding222,
  CopyBase,
  CopyPi,
  Minus2,  // the real 3PG's minus sign
  Minus222,
  Oxy222,
  HPlus222,
  Nadh222,
  Adp222,
  TwoPG222,
  Pep222,
  CopyPyruvate,
  // The summary, over everything.
  Equation,
  ProductTable,
};

using List = lesson::List<Obj>;
inline const List kGlucoses{Obj::Glucose1, Obj::Glucose2, Obj::Glucose3, Obj::Glucose4, Obj::Glucose5};
inline const List kGlucoses2to5{Obj::Glucose2, Obj::Glucose3, Obj::Glucose4, Obj::Glucose5};
inline const List kSideLabels{Obj::OutsideLabel, Obj::InsideLabel};
inline const List kPGIWithSite{Obj::PGI, Obj::PGIActiveSite};
inline const List kMoleculeLabels{Obj::DhapLabel, Obj::G3pLabel};
inline const List kRedoxLabels{Obj::ReducedLabel, Obj::OxidizedLabel};
// An ADP with a phosphate and a bond on its right.
inline const List kAtp1{Obj::Adp1, Obj::Bond1, Obj::P1};
inline const List kAtp2{Obj::Adp2, Obj::Bond2, Obj::P2};
inline const List kAtp3{Obj::Adp3, Obj::Adp3Bond, Obj::Pi};
inline const List kP2WithBond{Obj::P2, Obj::Bond2};
// G3P: the base with the upper bond and the H atom on top.
inline const List kG3P{Obj::Base, Obj::UpperBond, Obj::HAtom};
// BPG: the base with the O atom and Pi on its left, and the two bonds, whose keyframes run
// one behind the others'.
inline const List kBpgBodies{Obj::Base, Obj::Pi, Obj::OAtom};
inline const List kBpgBonds{Obj::BaseBond, Obj::PiBond};
inline const List kBpg{Obj::Base, Obj::Pi, Obj::OAtom, Obj::BaseBond, Obj::PiBond};
// 3PG: the base with the O atom on top, the upper bond and the minus sign.
inline const List k3pg{Obj::Base, Obj::OAtom, Obj::Minus2, Obj::UpperBond};
// The look-alikes; the copy base, copy Pi, oxy_222 and copy base bond serve in several.
inline const List kBpgCopy{Obj::CopyBase, Obj::CopyPi, Obj::Oxy222, Obj::CopyBaseBond, Obj::CopyPiBond};
inline const List k3pgCopy{Obj::CopyBase, Obj::Oxy222, Obj::Minus222, Obj::VBinding222};
inline const List kAtpCopy{Obj::Adp222, Obj::CopyPi, Obj::CopyBaseBond};

inline constexpr int kTopic = 1;
inline constexpr int kLastStep = 48;
inline constexpr double kLabelSize = 17;  // page number and labels

lesson::SceneDef glycolysisLearnScene();
lesson::StepTable glycolysisLearnSteps();
// Both write into one table: the forward rows, then the ways back.
void glycolysisForwardSteps(lesson::Steps<Obj>& steps);
void glycolysisBackSteps(lesson::Steps<Obj>& steps);
lesson::LessonDef glycolysisLearnDef();

// The lesson's class: `create` builds a new lesson, which plays its step 1 by itself.
struct GlycolysisLearn {
  static std::unique_ptr<StepModule> create();
};

}  // namespace mirelune::glycolysis
