#include "AppStartup.h"

namespace mirelune {

void startApp(eng::Engine& engine) {
  engine.setBackground(eng::Color::rgb255(0, 0, 51));
}

}  // namespace mirelune
