#pragma once
// A small exercise scene and a fixture that builds an exercise on it from a step table.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classes/steps/interact/ExerciseBuilder.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "classes/steps/interact/TargetsBuilder.h"
#include "classes/steps/lesson/LessonDef.h"
#include "interact_fixture.h"

namespace interacttest {

enum class Fx { A, B, C, D, Note, F1, F2, F3, F4, PageNumber };
using FxList = mirelune::lesson::List<Fx>;
inline const FxList kFrames{Fx::F1, Fx::F2, Fx::F3, Fx::F4};

inline mirelune::lesson::SceneDef fixtureScene() {
  using enum Fx;
  mirelune::lesson::Scene<Fx> s;
  // A to D show from the start; the frames do not.
  s.image(A, "a", "img2/Shared/H.png", 20, 20).alpha(1).kf(1, 100, 100).kf(2, 200, 150).kf(3, 300, 50);
  s.image(B, "b", "img2/Shared/H.png", 20, 20).alpha(1).kf(1, 50, 60).kf(2, 70, 80).kf(3, 90, 100);
  s.image(C, "c", "img2/Shared/H.png", 20, 20).alpha(1).kf(1, 10, 20).kf(2, 30, 40).kf(3, 50, 60);
  s.image(D, "d", "img2/Shared/H.png", 20, 20).alpha(1).kf(1, 400, 200).kf(2, 420, 220);
  s.text(Note, "note", "0", mirelune::kSystemBold, 18).kf(1, 240, 100);
  for (Fx f : {F1, F2, F3, F4}) s.image(f, "frame", "img2/Shared/H.png", 10, 10).kf(1, 0, 0);
  s.pageNumber(PageNumber);
  return s.take();
}

using StepsFn = std::function<void(mirelune::interact::Steps<Fx>&)>;
using DefFn = std::function<void(mirelune::interact::ExerciseDef&)>;

class ExerciseTest : public InteractEngineTest {
 protected:
  // Builds the exercise on the stage; its first step starts 200 ms later (by default).
  void build(const StepsFn& fill, const DefFn& configure = {}) {
    using namespace mirelune::interact;
    ExerciseDef def;
    def.scene = fixtureScene();
    Targets<Fx> t;
    // A: 100 < x < 200, 100 < y < 200, home key 1. B, entry 2: 60 < x < 160, 60 < y < 160.
    t.drop(Fx::A, 1, {100, 100, 100, 100, 1});
    t.drop(Fx::B, 2, {60, 100, 60, 100, 1});
    t.drop(Fx::D, 1, {0, 480, 0, 320, 1});
    t.companions(Fx::B, "otherObj", {Fx::B, Fx::C});
    t.group({{.object = Fx::A}, {.object = Fx::D, .invertHit = true}});
    t.into(def);
    Steps<Fx> steps;
    fill(steps);
    def.steps = steps.take();
    def.captions = {"One.", "Two.", "Three.", "Four.", "Five.", "Six."};
    if (configure) configure(def);
    player = std::make_unique<ExercisePlayer>(std::move(def));
    engine->stage().insert(player->group());
    engine->stage().insert(player->textLabel());
    built = now();
  }
  eng::ObjectPtr obj(Fx f) const { return player->object(static_cast<int>(f)); }
  // Drops A inside its zone (a hit for an inside test).
  void dropAInside() { dragTo(*obj(Fx::A), 150, 150); }

  std::unique_ptr<mirelune::interact::ExercisePlayer> player;
  double built = 0;
};

}  // namespace interacttest
