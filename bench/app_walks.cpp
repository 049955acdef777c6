#include "app_walks.h"

#include <unistd.h>

#include <filesystem>

#include "AppStartup.h"

namespace bench {

namespace {

constexpr eng::Micros kFrame = 16667;

Move adv(double ms) { return {Move::Advance, ms}; }
Move tap(double x, double y) { return {Move::Tap, 0, x, y}; }
Move mark() { return {Move::Mark}; }

// Topic buttons on the topic screen, and the section buttons of its menu.
struct Topic {
  const char* name;
  double x, y;
};
constexpr Topic kTopics[] = {{"glycolysis", 60.25, 75}, {"pyruvate", 92.8, 125}, {"krebs", 64, 175}, {"etc", 45.25, 225}};
const Move kNext = tap(455.5, 284.51);

std::vector<Walk> build() {
  std::vector<Walk> w;
  w.push_back({"topic", "scene02TopicScreen", {mark(), adv(1000)}});
  for (const Topic& t : kTopics) {
    const std::string n = t.name;
    // Lesson: into the section, past the prompt, step 2, then step 3 (the zoomed cell) and on.
    std::vector<Move> lesson{adv(1000), tap(t.x, t.y), adv(500), tap(260, 105), adv(500), mark(), tap(340, 292),
                             adv(1200), kNext, adv(4600), kNext, adv(1500)};
    w.push_back({n + "_lesson_step3", "scene05LearnScreen", lesson});
    std::vector<Move> late = lesson;
    late.push_back(adv(4500));
    for (int step = 4; step <= 20; ++step) late.insert(late.end(), {kNext, adv(6000)});
    w.push_back({n + "_lesson_step20", "scene05LearnScreen", late});
    w.push_back({n + "_exercise", "scene05InteractScreen",
                 {adv(1000), tap(t.x, t.y), adv(500), mark(), tap(350, 190), adv(1800)}});
    w.push_back({n + "_test", "", {adv(1000), tap(t.x, t.y), adv(500), mark(), tap(155, 210), adv(1000)}});
  }
  return w;
}

}  // namespace

const std::vector<Walk>& appWalks() {
  static const std::vector<Walk> walks = build();
  return walks;
}

const Walk* findWalk(const std::string& name) {
  for (const Walk& w : appWalks())
    if (w.name == name) return &w;
  return nullptr;
}

bool playWalk(eng::Engine& engine, const Walk& walk, const std::function<void(bool)>& eachFrame) {
  bool marked = false;
  auto frame = [&](eng::Micros t) {
    engine.frame(t);
    if (eachFrame) eachFrame(marked);
  };
  for (const Move& m : walk.moves) {
    const eng::Micros start = engine.now();
    switch (m.kind) {
      case Move::Mark:
        marked = true;
        break;
      case Move::Advance: {
        const eng::Micros end = start + eng::msToMicros(m.ms);
        for (eng::Micros t = start + kFrame; t < end; t += kFrame) frame(t);
        frame(end);
        break;
      }
      case Move::Tap:
        engine.touch().dispatch(eng::Phase::Began, m.x, m.y, 0);
        frame(start + kFrame);
        engine.touch().dispatch(eng::Phase::Ended, m.x, m.y, 0);
        break;
    }
  }
  const std::string current = engine.screens().currentName();
  if (!walk.scene.empty()) return current == walk.scene;
  // A test screen is named after its topic.
  return current.rfind("scene05Test", 0) == 0;
}

AppRun::AppRun(eng::Engine& engine) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("mirelune-bench-docs-" + std::to_string(getpid()));
  fs::create_directories(dir);
  docs = dir.string() + "/";
  auto& s = engine.services();
  s.documentsDir = docs;
  s.mail = &mail;
  s.wallClock = [] { return 1000.0; };
  mirelune::startApp(engine);
  engine.frame(0);
}

AppRun::~AppRun() {
  std::error_code ec;
  std::filesystem::remove_all(docs, ec);
}

}  // namespace bench
