#pragma once
#include <memory>

#include "classes/glycolysis/interact/GlycolysisInteractCaptions.h"
#include "classes/steps/interact/ExerciseBuilder.h"
#include "classes/steps/interact/ExerciseTable.h"
#include "classes/steps/lesson/StepBuilder.h"
#include "classes/steps/lesson/StepModule.h"

// The Glycolysis exercise (topic 1): the learner carries a glucose into the cell and works
// the ten reactions of glycolysis by dragging molecules into and out of the enzymes and by
// tapping, in 60 steps. From G3P on, the second three-carbon molecule is worked with the
// same pictures while look-alike copies of the first one's products wait at half size.
namespace mirelune::glycolysis::exercise {

// The objects of the scene, in drawing order (bottom first). Enzymes go by their short
// names. The three-carbon molecule is one body (Base) with its atoms and bonds: G3P with
// the upper bond and the H atom on top, BPG with Pi, O atom and their bonds on its left,
// 3PG with the O atom on top; bonds lie beneath what they join.
enum class Obj {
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
  PK,
  PGIActiveSite,
  Membrane,
  TransportProtein,
  Glucose,
  Carrier,
  F6P,
  Adp1,
  Adp2,
  Adp3,
  Adp4,
  P1,
  P2,
  Pi,
  PepPhosphate,
  DHAP,
  BpgCopy,
  ThreePgCopy,
  TwoPG,
  TwoPgCopy,
  Base,
  G3P1,
  G3P2,
  OAtom,
  NadPlus,
  HAtom,
  ZoomH,
  KinaseH,
  Nadh,
  HPlus,
  GlucoseRing,
  GlucoseRingWithoutH,
  G6P,
  Electron,
  Water,
  PEP,
  PepCopy,
  PepWithoutPhosphate,
  Pyruvate,
  PageNumber,
  Highlight,
  Equation,
  ProductTable,
};

using List = lesson::List<Obj>;

// The three ATP molecules as one unit each: the ADP picture, its bond and its phosphate.
inline const List kAtp1{Obj::Adp1, Obj::Bond1, Obj::P1};
inline const List kAtp2{Obj::Adp2, Obj::Bond2, Obj::P2};
inline const List kAtp3{Obj::Adp3, Obj::Adp3Bond, Obj::Pi};

// The parts the steps handle together.
inline const List kG3P{Obj::Base, Obj::UpperBond, Obj::HAtom};  // the base with its top
inline const List kP2AndBond{Obj::P2, Obj::Bond2};
// What joins the base on the left to make BPG, and its two bonds.
inline const List kBpgParts{Obj::Pi, Obj::OAtom, Obj::BaseBond, Obj::PiBond};
inline const List kBpgBonds{Obj::BaseBond, Obj::PiBond};
inline const List kPiAndO{Obj::Pi, Obj::OAtom};
// The base with its O atom on top and the upper bond: 3PG.
inline const List k3PG{Obj::Base, Obj::OAtom, Obj::UpperBond};
inline const List kBaseAndUpperBond{Obj::Base, Obj::UpperBond};
// The free inorganic phosphate at the lower left.
inline const List kFreePhosphate{Obj::Pi, Obj::OAtom, Obj::PiBond};

// The drag groups, numbered as they are filled.
enum DragGroup : int {
  kGdhGroup = 1,  // steps 26 and 33
  kNadhGroup,     // step 30
  kPgkGroup,      // steps 34 and 40
  kPkGroup,       // step 55
};

inline constexpr int kTopic = 1;
inline constexpr int kEndStep = 59;
inline constexpr int kFinishStep = 60;

lesson::SceneDef glycolysisInteractScene();
// Drop records, companion lists and the four drag groups.
void glycolysisInteractTargets(interact::ExerciseDef& def);
// The forward steps, then the ways back, into one table.
void glycolysisInteractSteps(interact::Steps<Obj>& s);
void glycolysisInteractBackSteps(interact::Steps<Obj>& s);
interact::ExerciseDef glycolysisInteractDef();

}  // namespace mirelune::glycolysis::exercise

namespace mirelune::glycolysis {

// The exercise's class: `create` builds a new exercise, which plays its step 1 by itself.
struct GlycolysisInteract {
  static std::unique_ptr<StepModule> create();
};

}  // namespace mirelune::glycolysis
