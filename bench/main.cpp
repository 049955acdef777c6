// Start-up to the first presented frame (in a fresh process) and one frame of a busy stage,
// with the software renderer and, when the machine has one, an accelerated renderer.
// Targets: first frame within 150 ms; a frame under 4 ms accelerated, 12 ms software.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "AppStartup.h"
#include "bench_stage.h"
#include "engine_sdl/backend.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string g_self;
std::string g_assets;  // generated pictures for the frame benchmark
bool g_hasAccelerated = false;

eng::sdl::BackendOptions options(bool accelerated, std::string assetsDir) {
  eng::sdl::BackendOptions o;
  o.width = 960;
  o.height = 640;
  o.headless = !accelerated;  // headless always draws in software
  o.software = !accelerated;
  o.vsync = false;            // measure the drawing, not the display's refresh
  o.assetsDir = std::move(assetsDir);
  return o;
}

// Child process: the app's start-up up to its first presented frame. Prints the monotonic
// time of that present and whether the renderer was accelerated.
int firstFrameChild(bool accelerated, const char* shot) {
  eng::Engine engine;
  engine.console().setQuiet(true);
  eng::sdl::Backend backend(engine, options(accelerated, MIRELUNE_ASSETS_DIR));
  if (!backend.ok()) return 2;
  fs::path docs = fs::temp_directory_path() / ("mirelune-bench-" + std::to_string(getpid()));
  fs::create_directories(docs);
  engine.services().documentsDir = docs.string() + "/";
  mirelune::startApp(engine);
  engine.sendLifecycle(eng::Lifecycle::Start);
  engine.setTime(0);
  backend.pumpEvents();
  engine.step();
  backend.draw();
  double presented = bench::monotonicSeconds();
  if (shot) backend.saveFrame(shot);
  std::printf("%.9f %d\n", presented, backend.accelerated() ? 1 : 0);
  std::fflush(stdout);
  std::error_code ec;
  fs::remove_all(docs, ec);
  return 0;
}

// Spawns the child and returns seconds from spawn to its first present (negative on failure).
double timeFirstFrame(bool accelerated, bool* wasAccelerated) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&fa, out[0]);
  std::vector<std::string> args{g_self, "--first-frame-child", accelerated ? "accelerated" : "software"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  double start = bench::monotonicSeconds();
  int rc = posix_spawn(&pid, g_self.c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return -1;
  }
  std::string text;
  char buf[256];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  double presented = 0;
  int acc = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || std::sscanf(text.c_str(), "%lf %d", &presented, &acc) != 2)
    return -1;
  if (wasAccelerated) *wasAccelerated = acc == 1;
  return presented - start;
}

void BM_FirstFrame(benchmark::State& state, bool accelerated) {
  for (auto _ : state) {
    double s = timeFirstFrame(accelerated, nullptr);
    if (s < 0) {
      state.SkipWithError("the start-up child failed");
      break;
    }
    state.SetIterationTime(s);
  }
  state.counters["target_ms"] = 150;
}

void BM_Frame(benchmark::State& state, bool accelerated) {
  eng::Engine engine;
  engine.console().setQuiet(true);
  eng::sdl::Backend backend(engine, options(accelerated, g_assets));
  if (!backend.ok() || backend.accelerated() != accelerated) {
    state.SkipWithError("renderer not available");
    return;
  }
  bench::buildBenchStage(engine);
  engine.frame(0);
  backend.draw();  // textures and glyphs are loaded once, as in the app
  for (auto _ : state) backend.draw();
  state.counters["target_ms"] = accelerated ? 4 : 12;
  state.SetLabel(backend.rendererName());
}

bool probeAccelerated() {
  eng::Engine engine;
  engine.console().setQuiet(true);
  eng::sdl::Backend backend(engine, options(true, g_assets));
  return backend.ok() && backend.accelerated();
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // figures without a sound card's start-up
  g_self = fs::canonical("/proc/self/exe").string();
  if (argc >= 3 && std::strcmp(argv[1], "--first-frame-child") == 0) {
    return firstFrameChild(std::strcmp(argv[2], "accelerated") == 0, argc >= 4 ? argv[3] : nullptr);
  }
  fs::path assets = fs::temp_directory_path() / ("mirelune-bench-assets-" + std::to_string(getpid()));
  g_assets = assets.string() + "/";
  bench::writeBenchAssets(g_assets);

  // --shot FILE: the benchmark's stage as a picture, to look at.
  if (argc >= 3 && std::strcmp(argv[1], "--shot") == 0) {
    eng::Engine engine;
    eng::sdl::Backend backend(engine, options(false, g_assets));
    bench::buildBenchStage(engine);
    engine.frame(0);
    backend.draw();  // a drawn frame first, so the shot shows what later frames draw
    backend.draw();
    bool ok = backend.saveFrame(argv[2]);
    fs::remove_all(assets);
    return ok ? 0 : 1;
  }

  g_hasAccelerated = probeAccelerated();
  benchmark::RegisterBenchmark("first_frame/software", BM_FirstFrame, false)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10);
  benchmark::RegisterBenchmark("frame_960x640/software", BM_Frame, false)->Unit(benchmark::kMillisecond);
  if (g_hasAccelerated) {
    benchmark::RegisterBenchmark("first_frame/accelerated", BM_FirstFrame, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark("frame_960x640/accelerated", BM_Frame, true)->Unit(benchmark::kMillisecond);
  } else {
    std::printf("No accelerated renderer on this machine: its benchmarks are skipped.\n");
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(assets, ec);
  return 0;
}
