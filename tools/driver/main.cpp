// mirelune-driver: runs the app headless on a virtual clock, reading commands from standard
// input and answering each with one line of JSON on standard output.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <utility>

#include "AppStartup.h"
#include "documents.h"
#include "driver.h"
#include "engine/engine.h"
#include "engine_sdl/backend.h"
#include "fixtures.h"
#include "options.h"
#include "wall_clock.h"

namespace {

int run(const driver::Options& opts) {
  // Headless whatever the environment: no window system, no sound device.
  for (auto [name, value] : {std::pair{"SDL_VIDEODRIVER", "offscreen"}, std::pair{"SDL_AUDIODRIVER", "dummy"}}) {
    const char* set = std::getenv(name);
    if (!set || !*set) setenv(name, value, 1);
  }

  std::string error;
  driver::DocumentsFolder documents;
  if (!documents.open(opts.documents, error)) {
    std::cerr << "mirelune-driver: " << error << "\n";
    return 1;
  }
  // Declared before the engine so that they outlive it.
  eng::RecordingMail mail;
  eng::RecordingAnalytics analytics;

  eng::Engine engine;
  // Standard output carries the answers only; `log` reports console lines.
  engine.console().setQuiet(true);

  eng::sdl::BackendOptions bo;
  bo.width = opts.width;
  bo.height = opts.height;
  bo.resizable = false;
  bo.headless = true;
  bo.software = true;
  eng::sdl::Backend backend(engine, bo);
  if (!backend.ok()) {
    std::cerr << "mirelune-driver: " << backend.error() << "\n";
    return 1;
  }

  auto& services = engine.services();
  services.mail = &mail;
  services.analytics.setSink(&analytics);
  services.system.platformName = driver::platformName(opts.platform);
  if (!opts.model.empty()) services.system.model = opts.model;
  services.documentsDir = documents.path();
  driver::WallClock clock(engine);
  clock.set(opts.wallclock ? *opts.wallclock : static_cast<double>(std::time(nullptr)));
  services.wallClock = [&clock] { return clock.seconds(); };

  if (opts.fixture.empty()) {
    mirelune::startApp(engine);
  } else if (!driver::fixtures::build(opts.fixture, engine)) {
    std::cerr << "mirelune-driver: no fixture named " << opts.fixture << "\n";
    return 2;
  }
  engine.frame(0);

  driver::Driver d({engine, backend, mail, analytics, clock});
  std::string line;
  while (!d.finished() && std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (auto answer = d.handle(line)) std::cout << driver::dumpLine(*answer) << std::endl;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto opts = driver::parseOptions(argc, argv, error);
  if (!opts) {
    if (error.empty()) {
      std::cout << driver::kUsage;
      return 0;
    }
    std::cerr << "mirelune-driver: " << error << "\n" << driver::kUsage;
    return 2;
  }
  return run(*opts);
}
