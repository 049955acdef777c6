#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "classes/steps/lesson/SceneTable.h"
#include "engine/display.h"

// Making the objects of a scene table, for the lesson player and the exercise player.
namespace mirelune::lesson {

inline constexpr Pt kPageNumberPlace{455, 23};

// The objects of a scene table with their keyframes, not yet inserted or placed.
struct MadeScene {
  std::vector<eng::ObjectPtr> byId;                                 // null where no row has the id
  std::vector<std::pair<const ObjectDef*, eng::ObjectPtr>> inOrder;  // the table's order
  std::shared_ptr<eng::Text> pageNumber;  // its keyframe 1 at kPageNumberPlace; null if none
};
// The rows must outlive the result: `inOrder` points into them.
MadeScene makeScene(const SceneDef& scene, double pageNumberSize);

// Drawing order is the table's order; sub-groups hold their members.
void insertInTableOrder(const MadeScene& made, eng::Group& group);

}  // namespace mirelune::lesson
