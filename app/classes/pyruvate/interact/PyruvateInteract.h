#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/steps/interact/ExerciseTable.h"
#include "classes/steps/lesson/StepBuilder.h"
#include "classes/steps/lesson/StepModule.h"

// The Pyruvate oxidation exercise (topic 3): the learner takes one pyruvate through the
// transport proteins and the pyruvate dehydrogenase complex, by dragging and tapping, in
// 16 steps.
namespace mirelune::pyruvate::exercise {

// The objects of the scene, in drawing order (bottom first).
enum class Obj {
  Background,
  EnergyBurst,
  EnzymeComplex,
  Pyruvate,
  Bond,
  Co2Part,
  Acetyl,
  Co2,
  CoA,
  Fad,
  FirstH,
  SecondH,
  NadPlus,
  Fadh2,
  Nadh,
  ProductTable,
  PageNumber,
};

using List = lesson::List<Obj>;
// The acetyl-CoA as one unit: the acetyl's own companion list, "otherObj".
inline const List kAcetylCoA{Obj::Acetyl, Obj::CoA, Obj::Bond};
inline const List kHydrogens{Obj::FirstH, Obj::SecondH};

inline constexpr int kTopic = 3;
inline constexpr int kEndStep = 15;
inline constexpr int kFinishStep = 16;

lesson::SceneDef pyruvateInteractScene();
// Drop records and the acetyl's companion list.
void pyruvateInteractTargets(interact::ExerciseDef& def);
interact::StepTable pyruvateInteractSteps();
const std::vector<std::string>& pyruvateInteractCaptions();
interact::ExerciseDef pyruvateInteractDef();

}  // namespace mirelune::pyruvate::exercise

namespace mirelune::pyruvate {

// The exercise's class: `create` builds a new exercise, which plays its step 1 by itself.
struct PyruvateInteract {
  static std::unique_ptr<StepModule> create();
};

}  // namespace mirelune::pyruvate
