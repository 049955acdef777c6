#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/steps/lesson/LessonDef.h"
#include "classes/steps/lesson/SceneTable.h"
#include "classes/steps/lesson/StepBuilder.h"
#include "classes/steps/lesson/StepModule.h"

// The Pyruvate oxidation lesson (topic 3): two pyruvates enter the mitochondrial matrix
// and the pyruvate dehydrogenase complex turns each into CO2, NADH and acetyl-CoA.
namespace mirelune::pyruvate {

// The objects of the scene, in drawing order (bottom first).
enum class Obj {
  Cell,
  Backdrop,
  Burst,
  EnzymeComplex,
  Pyruvate1,
  Pyruvate2,
  CarboxylPiece,
  Bond,
  AcetylPiece,
  NadPlus,
  Nadh,
  Fad,
  Fadh2,
  Hydrogen1,
  Hydrogen2,
  CoA,
  Co2,
  LabelCytoplasm,
  LabelMatrix,
  PageNumber,
  Equation,
  ProductTable,
};

using List = lesson::List<Obj>;
inline const List kPyruvates{Obj::Pyruvate1, Obj::Pyruvate2};
inline const List kLabels{Obj::LabelCytoplasm, Obj::LabelMatrix};
inline const List kHydrogens{Obj::Hydrogen1, Obj::Hydrogen2};

inline constexpr int kTopic = 3;
inline constexpr int kLastStep = 21;
inline constexpr double kLabelSize = 17;  // page number and labels

lesson::SceneDef pyruvateLearnScene();
lesson::StepTable pyruvateLearnSteps();
const std::vector<std::string>& pyruvateLearnCaptions();
lesson::LessonDef pyruvateLearnDef();

// The lesson's class: `create` builds a new lesson, which plays its step 1 by itself.
struct PyruvateLearn {
  static std::unique_ptr<StepModule> create();
};

}  // namespace mirelune::pyruvate
