// The restart screen: an empty pass-through that makes the screen which opened it start
// over, built afresh, with the record it was given.
#include "engine/engine.h"
#include "scenes.h"

namespace mirelune {

namespace {

class SceneRestart : public eng::Screen {
 public:
  void enter(const eng::Params& params) override {
    eng::Engine& engine = eng::Engine::current();
    const std::string previous = engine.screens().previousName();
    engine.console().write("Previous Scene " + previous);
    engine.screens().removeOthers();
    eng::Params record = params;
    engine.timers().after(
        100,
        [previous, record] {
          eng::GotoOptions go;
          go.time = 400;
          go.params = record;
          eng::Engine::current().screens().gotoScene(previous, std::move(go));
        },
        view()->scope());
  }
};

}  // namespace

std::unique_ptr<eng::Screen> newSceneRestart() { return std::make_unique<SceneRestart>(); }

}  // namespace mirelune
