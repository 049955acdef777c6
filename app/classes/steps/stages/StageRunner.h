#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "classes/steps/lesson/SceneTable.h"
#include "classes/steps/stages/CaptionLabel.h"
#include "classes/steps/stages/Stage.h"
#include "engine/display.h"
#include "engine/scope.h"

namespace eng {
class Engine;
}

// The one interpreter of the stages lessons and exercises share: it builds a scene table's
// objects into the module's group at their keyframe 1, finds the objects a stage names and
// the keyframes it reads, and plays each stage at once, as tweens with their delay, or from a
// timer. The module keeps its own frame (locks, unlocks, arming) and its own extra verbs,
// which call in here.
namespace mirelune::stages {

// A keyframe's coordinates; either may be absent.
struct KeyPoint {
  std::optional<double> x, y;
};
KeyPoint keyframeOf(const eng::ObjectPtr& object, int key);
// Sets the object at once at its keyframe `key`, each coordinate that the keyframe has.
void setAtKeyframe(const eng::ObjectPtr& object, int key);

class StageRunner {
 public:
  // Timers are bound to `scope` and do nothing once the module's group is removed.
  explicit StageRunner(eng::ScopeRef scope);

  // Makes the scene's objects, inserts them into `group` in the table's order (sub-groups
  // holding their members) and puts each at its keyframe 1, or at its fixed place.
  // Returns the page number, null if the scene has none.
  std::shared_ptr<eng::Text> build(const std::shared_ptr<eng::Group>& group,
                                   const lesson::SceneDef& scene, double pageNumberSize);
  void setCaption(CaptionLabel caption) { caption_ = std::move(caption); }
  const CaptionLabel& caption() const { return caption_; }

  // A scene object by its id; the module's group for kModuleGroup; null for an unknown id.
  eng::ObjectPtr object(int id) const;
  // The objects of the ids, unknown ones left out.
  std::vector<eng::ObjectPtr> objectsOf(const std::vector<int>& ids) const;
  // A coordinate's value: a number, or a keyframe's, read now. Absent where that keyframe
  // has no entry.
  std::optional<double> resolve(const std::optional<Coord>& c, bool isX,
                                const eng::ObjectPtr& self) const;

  // Plays one stage, `time` ms a unit: at once if it is at the start, else from its time.
  void run(const Stage& s, double time);
  // A Tween stage as one tween per object of x, y, scales and rotation, and of `alpha` when
  // given; at the start the values are set at once instead.
  void tween(const Stage& s, double time, std::optional<double> alpha = std::nullopt) const;
  // `fn` at once if the stage is at the start, else from a timer at the stage's time.
  void instant(const Stage& s, double time, std::function<void()> fn);
  // `fn` after `delayMs`, unless the group has been removed by then.
  void later(double delayMs, std::function<void()> fn);
  // A step event on the global dispatcher, the group as its target.
  void dispatch(const char* name) const;

 private:
  void timed(const Stage& s, double time);  // the verbs that are not tweens
  void moveCaption(const std::optional<double>& y, double time) const;

  eng::Engine& engine_;
  eng::ScopeRef scope_;
  std::shared_ptr<eng::Group> group_;
  std::vector<eng::ObjectPtr> objects_;  // by id
  CaptionLabel caption_;
};

}  // namespace mirelune::stages
