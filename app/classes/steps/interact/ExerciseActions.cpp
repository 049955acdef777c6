// Playing the stages of an exercise's step rows: the shared ones through the stage
// interpreter, and the exercise's own.
#include "classes/interface/GlobalFn.h"
#include "classes/steps/interact/ExerciseFields.h"
#include "classes/steps/interact/ExercisePlayer.h"

namespace mirelune::interact {

void ExercisePlayer::runActions(const std::vector<Action>& actions, double time) {
  for (const Action& a : actions) {
    const stages::Stage& s = a.step;
    switch (a.kind) {
      case Action::Kind::Shared:
        if (s.verb == stages::Verb::Tween) {
          stages_.tween(s, time, a.tweenAlpha);
        } else {
          stages_.run(s, time);
        }
        break;
      case Action::Kind::SetOffset:
        stages_.instant(s, time, [this, ids = s.objects, value = a.offset] {
          for (const auto& o : objectsOf(ids)) o->ext<DragFields>().offset = value;
        });
        break;
      case Action::Kind::HideMoveShow: {
        // From the stage's time, also at the step's start.
        std::vector<std::pair<Item, int>> pairs;
        for (const auto& [ids, key] : a.pairs) pairs.emplace_back(Item(objectsOf(ids)), key);
        hideMoveShow(s.from * time, time, false, pairs);
        break;
      }
    }
  }
}

double ExercisePlayer::hideMoveShow(double delay, double time, bool advance,
                                    const std::vector<std::pair<Item, int>>& pairs) const {
  for (const auto& [item, key] : pairs) {
    newAlpha(delay, time, 0, item);
    newPos(delay + time, time, item, key);
    newAlpha(delay + 2 * time, time, 1, item);
  }
  return advance ? delay + 2 * time : delay;
}

}  // namespace mirelune::interact
