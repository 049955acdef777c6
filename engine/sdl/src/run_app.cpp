#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/mail_xdg.h"
#include "engine_sdl/backend.h"

namespace eng::sdl {

namespace {

constexpr Micros kFrameMicros = 16667;  // 60 frames per second

std::string prefPath() {
  std::string dir;
  if (char* p = SDL_GetPrefPath("Brightcell", "Mirelune")) {
    dir = p;
    SDL_free(p);
  }
  return dir;
}

double wallClockSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int runApp(BackendOptions opts, const std::function<void(Engine&)>& start) {
  std::unique_ptr<XdgMailComposer> mail;  // outlives the engine that points at it
  Engine engine;
  Backend backend(engine, std::move(opts));
  if (!backend.ok()) {
    std::fprintf(stderr, "Mirelune cannot start: %s\n", backend.error().c_str());
    return 1;
  }
  mail = std::make_unique<XdgMailComposer>(engine.console());
  Services& s = engine.services();
  // The app's platform flags use the names "Android" and "iPhone OS".
  const std::string platform = SDL_GetPlatform();
  s.system.platformName = platform == "iOS" ? "iPhone OS" : platform;
  s.system.model = "Desktop";
  s.wallClock = wallClockSeconds;
  s.mail = mail.get();
  s.documentsDir = prefPath();

  start(engine);

  const auto t0 = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return static_cast<Micros>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count());
  };
  bool first = true;
  Micros nextFrame = 0;
  while (true) {
    engine.setTime(elapsed());
    if (first) {
      engine.sendLifecycle(Lifecycle::Start);
      first = false;
    }
    if (!backend.pumpEvents()) break;
    engine.step();
    if (engine.quitRequested()) break;
    backend.draw();
    // Vsync may run faster than 60 Hz; the schedule keeps frames at 60 per second.
    nextFrame += kFrameMicros;
    Micros now = elapsed();
    if (now < nextFrame) {
      SDL_Delay(static_cast<Uint32>((nextFrame - now) / 1000));
    } else if (now - nextFrame > 4 * kFrameMicros) {
      nextFrame = now;  // fell behind (a stall): do not race to catch up
    }
  }
  return 0;
}

}  // namespace eng::sdl
