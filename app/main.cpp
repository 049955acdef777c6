#include <cstring>

#include "AppStartup.h"
#include "config.h"
#include "engine_sdl/backend.h"

int main(int argc, char** argv) {
  eng::sdl::BackendOptions opts;
  opts.title = mirelune::config::kDisplayName;
  opts.width = 960;
  opts.height = 640;
  opts.resizable = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fullscreen") == 0) opts.fullscreen = true;
    if (std::strcmp(argv[i], "--software") == 0) opts.software = true;
  }
  return eng::sdl::runApp(opts, mirelune::startApp);
}
