#pragma once
// An exercise played on its own on the virtual clock, solved the way a learner would from
// its drop records: drags into (or out of) their rectangles, taps, and the host's arrow and
// end button. Every walk and wait is bounded, so a step that does not move on fails at once.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "classes/constants/screen.h"
#include "classes/interface/ObjectData.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "interact_fixture.h"
#include "topic_seen.h"

namespace topictest {

class ExerciseWalk : public interacttest::InteractEngineTest {
 protected:
  using StepKind = mirelune::interact::StepKind;
  using StepRow = mirelune::interact::StepRow;

  // A step event with the step the exercise stood on when it came.
  struct StepEvent {
    std::string name;
    double t;
    int step;
  };
  // Steps entered by one call (an auto step passes on at once): where each began.
  struct Entered {
    int step;
    double t;
    bool back;
  };

  void SetUp() override {
    InteractEngineTest::SetUp();
    mirelune::screen = mirelune::ScreenRecord{};
    for (const char* name : mirelune::step_events::kAll) {
      engine->events().add(name, [this](eng::Event& e) {
        const int step = player ? player->getStep() : -1;
        stepEvents.push_back({e.name, now(), step});
        // Every step begins with LOCKPREV; a partial hit of a drag group sends it too, on
        // the same step.
        if (e.name == mirelune::step_events::LOCKPREV && step != lastEntered) {
          const bool back = step < lastEntered;
          if (chain.empty() || chain.back().t != now()) chain.clear();
          chain.push_back({step, now(), back});
          lastEntered = step;
        }
        return false;
      });
    }
  }
  void TearDown() override {
    player.reset();
    InteractEngineTest::TearDown();
  }

  void build(mirelune::interact::ExerciseDef def) {
    player = std::make_unique<mirelune::interact::ExercisePlayer>(std::move(def));
    engine->stage().insert(player->group());
    engine->stage().insert(player->textLabel());
    lastEntered = player->getStep();
  }

  const StepRow* forwardRow(int k) const { return rowOf(player->def().steps.forward, k); }
  const StepRow* backwardRow(int k) const { return rowOf(player->def().steps.backward, k); }
  // The row the current step plays: forward, or its way back.
  const StepRow* currentRow() const {
    const int k = player->getStep();
    return steppedBack() ? backwardRow(k) : forwardRow(k);
  }
  bool steppedBack() const { return !chain.empty() && chain.back().back; }
  // When the current step began.
  double stepStart() const { return chain.empty() ? 0 : chain.back().t; }
  // The moment the current step answers the learner: its final running delay.
  double armedAt() const {
    const StepRow* row = currentRow();
    return stepStart() + (row ? row->arm : 0) * mirelune::interact::ExercisePlayer::kStepTime;
  }
  void runToArmed() { runTo(armedAt()); }
  // Runs until no tween is left; false (with a failure) when that takes more than 20 s.
  bool settleTweens() {
    for (int i = 0; i < 400; ++i) {
      if (engine->tweens().size() == 0) return true;
      advance(50);
    }
    ADD_FAILURE() << "the tweens of step " << player->getStep() << " never ended";
    return false;
  }

  // Runs until the first step has begun, then until it answers.
  bool start() {
    const int built = player->getStep();
    for (int i = 0; i < 5000 && player->getStep() == built; ++i) advance(1, 1);
    if (player->getStep() == built) {
      ADD_FAILURE() << "the exercise never started";
      return false;
    }
    runToArmed();
    return true;
  }

  // Drags an object so that its own position ends at p.
  void dropAt(const eng::DisplayObject& o, eng::Point p) {
    const eng::Point from = centre(o);
    const eng::Point to{from.x + p.x - o.x(), from.y + p.y - o.y()};
    down(from.x, from.y);
    move((from.x + to.x) / 2, (from.y + to.y) / 2);
    move(to.x, to.y);
    up(to.x, to.y);
  }
  // A drop point computed from a record: its centre, or a point left of it when the drag
  // must leave the rectangle.
  static eng::Point dropPoint(const mirelune::DropRecord& r, bool outward) {
    if (!outward) return {r.left + r.width / 2, r.top + r.height / 2};
    return {r.left - 30, r.top + r.height / 2};
  }

  // The objects the current step's drag, group or tap is armed on.
  std::vector<eng::ObjectPtr> interactionObjects() const {
    std::vector<eng::ObjectPtr> out;
    const StepRow* row = forwardRow(player->getStep());
    if (!row) return out;
    if (row->kind == StepKind::Drag || row->kind == StepKind::Tap) out.push_back(player->object(row->interaction.object));
    if (row->kind == StepKind::Group) {
      const auto& groups = player->def().moveGroups;
      const int g = row->interaction.group;
      if (g >= 1 && g <= static_cast<int>(groups.size()))
        for (const auto& m : groups[static_cast<std::size_t>(g - 1)]) out.push_back(player->object(m.object));
    }
    return out;
  }

  // Does what the current step asks of the learner; false (with a failure) when it asks for
  // nothing or its object or record is missing.
  bool attempt() {
    const int k = player->getStep();
    const StepRow* row = forwardRow(k);
    if (!row) {
      ADD_FAILURE() << "step " << k << " has no forward row";
      return false;
    }
    const auto& in = row->interaction;
    switch (row->kind) {
      case StepKind::Drag:
        return dragIntoTarget(in.object, in.targetIndex, in.invertHit);
      case StepKind::Group: {
        const auto& groups = player->def().moveGroups;
        if (in.group < 1 || in.group > static_cast<int>(groups.size())) {
          ADD_FAILURE() << "step " << k << " arms drag group " << in.group << ", which does not exist";
          return false;
        }
        for (const auto& m : groups[static_cast<std::size_t>(in.group - 1)])
          if (!dragIntoTarget(m.object, m.targetIndex.value_or(1), m.invertHit.value_or(false))) return false;
        return true;
      }
      case StepKind::Tap: {
        const eng::ObjectPtr o = player->object(in.object);
        if (!o) {
          ADD_FAILURE() << "step " << k << " taps object " << in.object << ", which does not exist";
          return false;
        }
        tapOn(*o);
        return true;
      }
      case StepKind::Info:  // the host's next arrow
      case StepKind::End:   // the host's end button
        player->nextStep();
        return true;
      default:
        ADD_FAILURE() << "step " << k << " asks for nothing the learner does";
        return false;
    }
  }
  // Does what the current step asks; false (with a failure) when the step does not move on.
  bool solve() {
    const int k = player->getStep();
    // A learner touches what shows: an object that only begins to fade in as its step
    // answers takes no touch in that very frame, so the touch comes a millisecond later.
    for (const auto& o : interactionObjects()) {
      if (o && o->alpha() == 0) {
        advance(1, 1);
        break;
      }
    }
    if (!attempt()) return false;
    if (player->getStep() <= k) {
      ADD_FAILURE() << "step " << k << " was not completed";
      return false;
    }
    return true;
  }
  // Solves step after step until `step`, each played until it answers.
  bool walkTo(int step) {
    for (int guard = 0; player->getStep() < step; ++guard) {
      if (guard > 1000 || !solve()) return false;
      runToArmed();
    }
    if (player->getStep() != step) {
      ADD_FAILURE() << "the walk went past step " << step << " to " << player->getStep();
      return false;
    }
    return true;
  }

  std::vector<Seen> scene() const {
    std::vector<Seen> out;
    collectSeen(*player->group(), out);
    return out;
  }
  eng::ObjectPtr named(const std::string& name) const { return findNamed(*player->group(), name); }
  // The step events from index `from` on, without the back arrow's lock and unlock.
  std::vector<std::string> ownEventsFrom(std::size_t from) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < stepEvents.size(); ++i) {
      const std::string& n = stepEvents[i].name;
      if (n != mirelune::step_events::LOCKPREV && n != mirelune::step_events::UNLOCKPREV) out.push_back(n);
    }
    return out;
  }

  std::unique_ptr<mirelune::interact::ExercisePlayer> player;
  std::vector<StepEvent> stepEvents;
  std::vector<Entered> chain;  // the steps the last call entered

 private:
  static const StepRow* rowOf(const std::map<int, StepRow>& rows, int k) {
    auto it = rows.find(k);
    return it == rows.end() ? nullptr : &it->second;
  }
  bool dragIntoTarget(int id, int index, bool outward) {
    const eng::ObjectPtr o = player->object(id);
    const auto* targets = o ? o->findExt<mirelune::TargetInfo>() : nullptr;
    if (!targets || index < 1 || index > static_cast<int>(targets->size())) {
      ADD_FAILURE() << "step " << player->getStep() << " drags object " << id << " to its drop record "
                    << index << ", which it does not have";
      return false;
    }
    dropAt(*o, dropPoint((*targets)[static_cast<std::size_t>(index - 1)], outward));
    return true;
  }

  int lastEntered = 0;
};

}  // namespace topictest
