#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "classes/interface/Item.h"
#include "engine/display.h"
#include "engine/scope.h"

// The drag-and-tap engine every exercise carries: it makes an object draggable into (or
// out of) a drop rectangle for one step, a group of objects draggable with one shared
// count, or an object tappable, and advances the exercise when the learner has done it.
namespace mirelune::interact {

// What the engine needs of the exercise that owns it.
class ExerciseHooks {
 public:
  virtual ~ExerciseHooks() = default;
  virtual int currentStep() const = 0;
  virtual int moveCounter() const = 0;
  virtual void setMoveCounter(int value) = 0;
  // Plays the next step at the normal step time.
  virtual void advance() = 0;
  // The object the step events name as their target: the exercise's group.
  virtual eng::ObjectPtr eventTarget() const = 0;
};

// One member's entry of a drag group; absent values take objectMove's defaults.
struct MemberParams {
  std::optional<int> targetIndex{};
  std::optional<bool> invertHit{};
  ObjectList otherObj{};
};

class DragTapEngine {
 public:
  // Arming at this time or faster attaches nothing: the exercise is passing through.
  static constexpr double kFastLimit = 50;

  // `scope` ends with the exercise; listeners left on objects are inert after that.
  DragTapEngine(ExerciseHooks& hooks, eng::ScopeRef scope) : hooks_(hooks), scope_(scope) {}

  // Arms a drag of `obj` for `step`, tested against entry `targetIndex` (from 1) of its
  // targetInfo; `otherObj` follow it and snap with it.
  void objectMove(int step, double time, const eng::ObjectPtr& obj, int targetIndex = 1,
                  bool invertHit = false, const ObjectList& otherObj = {}, int trigger = 1);
  // Arms every member with the group's size as trigger.
  void objectMoveGroup(int step, double time, const ObjectList& members,
                       const std::vector<MemberParams>& params);
  // Arms a tap on `obj` (and on each extra object) for `step`.
  void objectTap(int step, double time, const eng::ObjectPtr& obj, const ObjectList& extras = {});

  void lockPrev();
  void unlockPrev();
  void unlockNext();

 private:
  struct DragArm;
  struct TapArm;
  bool onDrag(const std::shared_ptr<DragArm>& arm, eng::TouchEvent& e);
  bool onTap(const std::shared_ptr<TapArm>& arm, eng::TouchEvent& e);
  void release(const std::shared_ptr<DragArm>& arm, eng::DisplayObject& obj, bool cancelled);
  void snap(const DragArm& arm, int key) const;
  bool guard(int step, const char* who, eng::DisplayObject& obj, int touchId) const;
  void dispatch(const char* name) const;

  ExerciseHooks& hooks_;
  eng::ScopeRef scope_;
};

}  // namespace mirelune::interact
