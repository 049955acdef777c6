// Frame and start-up costs of the built app, each reported beside a floor measured in the
// same run: an empty frame (clear and present) of the same renderer and size, and a bare SDL
// program that opens the same window and presents once. Targets: every screen's frame at
// most 3 times the empty frame; no OpenGL frame over 16.7 ms, first appearance of every
// picture included; start-up to the topic screen's first drawn frame at most 1.15 times the
// bare program; peak memory at most the bare program's plus the pictures in view plus 20 MB.
//
// Counters: x_empty (time over the empty frame), x_bare (start-up over the bare program),
// peak_MiB and over_bare_MiB (a fresh process's peak resident memory, and above the bare one),
// pictures_MiB (the pictures held at the end) and over_pictures_MiB (the most resident
// memory over the bare program's, less the pictures held at that frame: loaded, being
// copied to a texture, or decoded and waiting).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AppStartup.h"
#include "app_walks.h"
#include "bench_stage.h"
#include "engine_sdl/backend.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string g_self;
std::string g_assets;  // generated pictures for the object-count stage

struct Setup {
  bool gl = false;
  int scale = 2;  // content scale: the window is 480 x 320 times this
  const char* name() const { return gl ? "gl" : "sw"; }
  int w() const { return 480 * scale; }
  int h() const { return 320 * scale; }
  std::string label() const { return std::string(name()) + "/" + std::to_string(scale) + "x"; }
};

eng::sdl::BackendOptions options(const Setup& s, std::string assetsDir) {
  eng::sdl::BackendOptions o;
  o.width = s.w();
  o.height = s.h();
  o.resizable = false;
  o.headless = !s.gl;  // headless always draws in software
  o.software = !s.gl;
  o.vsync = false;     // measure the drawing, not the display's refresh
  o.decodeThreads = eng::sdl::defaultDecodeThreads();  // as the windowed app, headless or not
  o.assetsDir = std::move(assetsDir);
  return o;
}

double nowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// ---- child processes: each starts cold, its peak memory is its own ----

// This process's peak resident memory in MiB. The rusage of a spawned child would carry the
// parent's peak across exec; VmHWM belongs to the new program alone.
double statusMiB(const char* field) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double kib = 0;
  const std::size_t n = std::strlen(field);
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, field, n) == 0) kib = std::atof(line + n);
  }
  std::fclose(f);
  return kib / 1024;
}
double peakMiB() { return statusMiB("VmHWM:"); }
double residentMiB() { return statusMiB("VmRSS:"); }

// Prints the child's answer: a number, its peak memory, the pictures it holds at the end and
// the most it held besides the pictures loaded at the time.
void answer(double value, double picturesMiB = 0, double besidesPicturesMiB = 0) {
  std::printf("%.9f %.3f %.3f %.3f\n", value, peakMiB(), picturesMiB, besidesPicturesMiB);
  std::fflush(stdout);
}

// The floor: SDL, the same window and renderer as the app's backend, one present.
int bareChild(const Setup& s) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (!s.gl) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 2;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (s.gl ? 0 : SDL_WINDOW_HIDDEN);
  SDL_Window* w = SDL_CreateWindow("Mirelune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.w(), s.h(), flags);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, s.gl ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE) : nullptr;
  if (!r) return 2;
  SDL_SetRenderDrawColor(r, 0, 0, 51, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  Uint32 px = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);  // the present has finished
  answer(bench::monotonicSeconds());
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}

// The app's start-up up to the first presented frame that shows the topic screen (the
// frame at t = 0 draws it at alpha 0; the next one shows it).
int firstFrameChild(const Setup& s) {
  eng::Engine engine;
  engine.console().setQuiet(true);
  eng::sdl::Backend backend(engine, options(s, MIRELUNE_ASSETS_DIR));
  if (!backend.ok() || backend.accelerated() != s.gl) return 2;
  bench::AppRun app(engine);
  engine.sendLifecycle(eng::Lifecycle::Start);
  backend.draw();
  engine.frame(16667);
  backend.draw();
  backend.finish();
  answer(bench::monotonicSeconds());
  return 0;
}

// Plays a walk drawing every frame; prints the worst frame after the walk's mark.
int walkChild(const std::string& name, const Setup& s) {
  const bench::Walk* walk = bench::findWalk(name);
  if (!walk) return 3;
  eng::Engine engine;
  engine.console().setQuiet(true);
  eng::sdl::Backend backend(engine, options(s, MIRELUNE_ASSETS_DIR));
  if (!backend.ok() || backend.accelerated() != s.gl) return 2;
  bench::AppRun app(engine);
  backend.draw();
  double worst = 0, besides = 0;
  auto picturesMiB = [&] { return static_cast<double>(backend.pictureBytes()) / (1024 * 1024); };
  bool reached = bench::playWalk(engine, *walk, [&](bool marked) {
    double t0 = nowMs();
    backend.draw();
    backend.finish();
    if (marked) worst = std::max(worst, nowMs() - t0);
    besides = std::max(besides, residentMiB() - picturesMiB());  // outside the timed part
  });
  if (!reached) return 4;
  answer(worst, picturesMiB(), besides);
  return 0;
}

struct ChildResult {
  bool ok = false;
  double seconds = 0;  // spawn to the printed monotonic time, when it prints one
  double value = 0;    // the number it printed
  double peakMiB = 0;
  double picturesMiB = 0;  // pictures loaded at the end
  double besidesPicturesMiB = 0;  // the most held besides the pictures loaded at the time
};

ChildResult runChild(std::vector<std::string> args) {
  ChildResult res;
  int out[2];
  if (pipe(out) != 0) return res;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&fa, out[0]);
  args.insert(args.begin(), g_self);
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
    return res;
  }
  std::string text;
  char buf[256];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(text.c_str(), "%lf %lf %lf %lf", &res.value, &res.peakMiB, &res.picturesMiB,
                  &res.besidesPicturesMiB) != 4)
    return res;
  res.ok = true;
  res.seconds = res.value - start;
  return res;
}

std::vector<std::string> setupArgs(const Setup& s) { return {s.gl ? "gl" : "sw", std::to_string(s.scale)}; }

// ---- floors, measured once per run ----

struct Bare {
  double ms = 0, peakMiB = 0;
};

const Bare& bareFloor(const Setup& s) {
  static std::map<std::string, Bare> done;
  auto it = done.find(s.label());
  if (it != done.end()) return it->second;
  std::vector<double> ms, mem;
  for (int i = 0; i < 7; ++i) {
    auto args = setupArgs(s);
    args.insert(args.begin(), "--bare-child");
    ChildResult r = runChild(args);
    if (!r.ok) continue;
    ms.push_back(r.seconds * 1000);
    mem.push_back(r.peakMiB);
  }
  Bare b;
  if (!ms.empty()) {
    std::sort(ms.begin(), ms.end());
    std::sort(mem.begin(), mem.end());
    b = {ms[ms.size() / 2], mem[mem.size() / 2]};
  }
  return done.emplace(s.label(), b).first->second;
}

// Cost of clearing and presenting an empty stage: the median of several batches, so that
// one busy moment of the machine does not move every ratio.
double emptyFrameMs(const Setup& s) {
  static std::map<std::string, double> done;
  auto it = done.find(s.label());
  if (it != done.end()) return it->second;
  eng::Engine engine;
  engine.console().setQuiet(true);
  eng::sdl::Backend backend(engine, options(s, g_assets));
  double ms = 0;
  if (backend.ok() && backend.accelerated() == s.gl) {
    engine.frame(0);
    for (int i = 0; i < 20; ++i) backend.draw();
    std::vector<double> batches;
    for (int b = 0; b < 7; ++b) {
      const int n = 60;
      double t0 = nowMs();
      for (int i = 0; i < n; ++i) {
        backend.draw();
        backend.finish();
      }
      batches.push_back((nowMs() - t0) / n);
    }
    std::sort(batches.begin(), batches.end());
    ms = batches[batches.size() / 2];
  }
  return done.emplace(s.label(), ms).first->second;
}

// Draws until loading ahead has finished (no picture made for a while), so that a still
// frame is measured with every picture of its screen in.
void settle(eng::sdl::Backend& backend) {
  for (int i = 0, still = 0; i < 3000 && still < 30; ++i) {
    const std::size_t before = backend.loadedPictures();
    backend.draw();
    still = backend.loadedPictures() == before ? still + 1 : 0;
  }
}

// ---- benchmarks ----

void BM_Bare(benchmark::State& state, Setup s) {
  for (auto _ : state) {
    auto args = setupArgs(s);
    args.insert(args.begin(), "--bare-child");
    ChildResult r = runChild(args);
    if (!r.ok) {
      state.SkipWithError("the bare program failed");
      return;
    }
    state.SetIterationTime(r.seconds);
    state.counters["peak_MiB"] = r.peakMiB;
  }
}

void BM_Start(benchmark::State& state, Setup s) {
  const Bare& bare = bareFloor(s);
  std::vector<double> ms;
  double peak = 0;
  for (auto _ : state) {
    auto args = setupArgs(s);
    args.insert(args.begin(), "--first-frame-child");
    ChildResult r = runChild(args);
    if (!r.ok) {
      state.SkipWithError("the start-up child failed");
      return;
    }
    state.SetIterationTime(r.seconds);
    ms.push_back(r.seconds * 1000);
    peak = std::max(peak, r.peakMiB);
  }
  std::sort(ms.begin(), ms.end());
  state.counters["bare_ms"] = bare.ms;
  state.counters["x_bare"] = bare.ms > 0 ? ms[ms.size() / 2] / bare.ms : 0;
  state.counters["peak_MiB"] = peak;
  state.counters["over_bare_MiB"] = peak - bare.peakMiB;
}

void BM_Empty(benchmark::State& state, Setup s) {
  eng::Engine engine;
  engine.console().setQuiet(true);
  eng::sdl::Backend backend(engine, options(s, g_assets));
  if (!backend.ok() || backend.accelerated() != s.gl) {
    state.SkipWithError("renderer not available");
    return;
  }
  engine.frame(0);
  for (auto _ : state) {
    backend.draw();
    backend.finish();
  }
  state.counters["empty_ms"] = emptyFrameMs(s);
  state.SetLabel(backend.rendererName());
}

// A still frame of a screen reached by a walk, its pictures loaded.
void BM_Screen(benchmark::State& state, std::string walkName, Setup s) {
  const double empty = emptyFrameMs(s);
  eng::Engine engine;
  engine.console().setQuiet(true);
  eng::sdl::Backend backend(engine, options(s, MIRELUNE_ASSETS_DIR));
  if (!backend.ok() || backend.accelerated() != s.gl) {
    state.SkipWithError("renderer not available");
    return;
  }
  bench::AppRun app(engine);
  if (!bench::playWalk(engine, *bench::findWalk(walkName))) {
    state.SkipWithError("screen not reached (not built yet?)");
    return;
  }
  settle(backend);
  const std::uint64_t drawnBefore = backend.framesDrawn();
  double t0 = nowMs();
  std::int64_t n = 0;
  for (auto _ : state) {
    backend.draw();
    backend.finish();
    ++n;
  }
  const double ms = n > 0 ? (nowMs() - t0) / static_cast<double>(n) : 0;
  state.counters["x_empty"] = empty > 0 ? ms / empty : 0;
  // Frames drawn anew rather than shown from the last one (0 for a still screen).
  state.counters["redrawn"] = n > 0 ? static_cast<double>(backend.framesDrawn() - drawnBefore) / static_cast<double>(n) : 0;
  state.SetLabel(backend.rendererName());
}

// The worst single frame of a section's first seconds in a fresh process (every picture's
// first appearance included), and that process's peak memory.
void BM_FirstSeconds(benchmark::State& state, std::string walkName, Setup s) {
  const double empty = emptyFrameMs(s);
  const Bare& bare = bareFloor(s);
  double worst = 0, peak = 0, pictures = 0, besides = 0;
  for (auto _ : state) {
    auto args = setupArgs(s);
    args.insert(args.begin(), {"--walk-child", walkName});
    ChildResult r = runChild(args);
    if (!r.ok) {
      state.SkipWithError("section not reached (not built yet?)");
      return;
    }
    state.SetIterationTime(r.value / 1000);
    worst = std::max(worst, r.value);
    peak = std::max(peak, r.peakMiB);
    pictures = std::max(pictures, r.picturesMiB);
    besides = std::max(besides, r.besidesPicturesMiB);
  }
  state.counters["worst_ms"] = worst;
  state.counters["x_empty"] = empty > 0 ? worst / empty : 0;
  state.counters["peak_MiB"] = peak;
  state.counters["over_bare_MiB"] = peak - bare.peakMiB;
  // The memory target: over the bare program, less the pictures held at the time (both
  // screens' while one gives way to the other), at most 20 MiB.
  state.counters["pictures_MiB"] = pictures;
  state.counters["over_pictures_MiB"] = besides - bare.peakMiB;
}

// Cost against the number of objects, still or moving a little every frame.
void BM_Objects(benchmark::State& state, int count, bool moving, Setup s) {
  const double empty = emptyFrameMs(s);
  eng::Engine engine;
  engine.console().setQuiet(true);
  eng::sdl::Backend backend(engine, options(s, g_assets));
  if (!backend.ok() || backend.accelerated() != s.gl) {
    state.SkipWithError("renderer not available");
    return;
  }
  auto& stage = bench::buildBenchStage(engine, count);
  engine.frame(0);
  backend.draw();
  backend.draw();
  double t0 = nowMs();
  std::int64_t n = 0;
  for (auto _ : state) {
    if (moving) {
      const double d = (n % 2 == 0 ? 0.37 : -0.37);
      for (const auto& child : stage.children()) child->moveTo(child->x() + d, child->y() + d);
    }
    backend.draw();
    backend.finish();
    ++n;
  }
  const double ms = n > 0 ? (nowMs() - t0) / static_cast<double>(n) : 0;
  state.counters["x_empty"] = empty > 0 ? ms / empty : 0;
  state.SetLabel(backend.rendererName());
}

bool hasGl() {
  eng::Engine engine;
  engine.console().setQuiet(true);
  eng::sdl::Backend backend(engine, options(Setup{true, 2}, g_assets));
  return backend.ok() && backend.accelerated();
}

Setup parseSetup(char** argv) { return Setup{std::strcmp(argv[0], "gl") == 0, std::atoi(argv[1])}; }

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // figures without a sound card's start-up
  g_self = fs::canonical("/proc/self/exe").string();
  if (argc >= 4 && std::strcmp(argv[1], "--bare-child") == 0) return bareChild(parseSetup(argv + 2));
  if (argc >= 4 && std::strcmp(argv[1], "--first-frame-child") == 0) return firstFrameChild(parseSetup(argv + 2));
  if (argc >= 5 && std::strcmp(argv[1], "--walk-child") == 0) return walkChild(argv[2], parseSetup(argv + 3));

  fs::path assets = fs::temp_directory_path() / ("mirelune-bench-assets-" + std::to_string(getpid()));
  g_assets = assets.string() + "/";
  bench::writeBenchAssets(g_assets);

  std::vector<Setup> setups{{false, 2}, {false, 4}};
  if (hasGl()) {
    setups.push_back({true, 2});
    setups.push_back({true, 4});
  } else {
    std::printf("No accelerated renderer on this machine: its benchmarks are skipped.\n");
  }
  using benchmark::RegisterBenchmark;
  for (const Setup& s : setups) {
    RegisterBenchmark(("floor/bare_start/" + s.label()).c_str(), BM_Bare, s)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    RegisterBenchmark(("start/topic_first_frame/" + s.label()).c_str(), BM_Start, s)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    RegisterBenchmark(("floor/empty_frame/" + s.label()).c_str(), BM_Empty, s)->Unit(benchmark::kMillisecond);
  }
  for (const Setup& s : setups) {
    for (const bench::Walk& w : bench::appWalks()) {
      RegisterBenchmark(("screen/" + w.name + "/" + s.label()).c_str(), BM_Screen, w.name, s)
          ->Unit(benchmark::kMillisecond)->MinTime(0.3);
    }
  }
  for (const Setup& s : setups) {
    for (const bench::Walk& w : bench::appWalks()) {
      if (w.name.find("step20") != std::string::npos) continue;  // step 3 opens the lesson's pictures
      RegisterBenchmark(("first_seconds/" + w.name + "/" + s.label()).c_str(), BM_FirstSeconds, w.name, s)
          ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
    }
  }
  for (const Setup& s : setups) {
    if (s.scale != 2) continue;
    for (int count : {50, 200, 800, 3200}) {
      for (bool moving : {false, true}) {
        RegisterBenchmark(("objects/" + std::to_string(count) + (moving ? "/moving/" : "/still/") + s.label()).c_str(),
                          BM_Objects, count, moving, s)
            ->Unit(benchmark::kMillisecond)->MinTime(0.3);
      }
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(assets, ec);
  return 0;
}
