#include "classes/MainClass.h"

#include "engine/engine.h"
#include "classes/constants/screenNames.h"

namespace mirelune {

void MainClass::create() {
  eng::GotoOptions go;
  go.time = 400;
  eng::Engine::current().screens().gotoScene(kTopicScreen, std::move(go));
}

}  // namespace mirelune
