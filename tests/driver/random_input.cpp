// Drives the whole app through mirelune-driver with seeded random input, as a restless
// learner would: taps and drags on what is shown and anywhere, presses cancelled, drags off
// the edges, the back key on Android, suspend and resume, wall-clock jumps and waits.
//
//   random_input_runner DRIVER --seed N [--events N] [--sizes WxH,...] [--platform P]
//                       [--transcript FILE] [--require-screens A,B,...]
//
// One run per window size, each with its own seed (N, N + 1, ...), and up to three more
// while a required screen is unreached; the screens reached by all the runs together must
// include every required screen. The budget per run is --events,
// or MIRELUNE_RANDOM_EVENTS when that is set (for longer runs).
// Fails on a crash or a sanitizer abort (the driver's exit), a command without an answer, an
// error answer, a screen where no visible control changes anything for a long time, and a
// required screen never reached. Every run prints its seed; a failing run keeps its command
// transcript, so `driver < transcript` replays it.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "child.h"

namespace {

using Json = nlohmann::json;

constexpr int kAnswerTimeoutMs = 60000;
// Touches on visible controls that change nothing before the screen counts as stuck.
constexpr int kStuckTaps = 400;
constexpr long kPhaseEvents = 600;

struct Options {
  std::string driver;
  unsigned seed = 1;
  long events = 2000;
  std::vector<std::string> sizes = {"960x640"};
  std::string size;
  std::string platform = "android";
  std::string transcript;
  std::vector<std::string> requiredScreens;
};

// A visible object a learner could aim at.
struct Target {
  std::string name;
  double x = 0, y = 0, w = 0, h = 0;
  int weight = 1;
};

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, sep);)
    if (!part.empty()) out.push_back(part);
  return out;
}

// Controls that leave a section: a focused learner seldom touches them.
bool leaves(const std::string& name) {
  return name == "mainButton" || name == "buttonBack";
}

// Controls that move a learner on are aimed at more often than the rest, so a run gets
// through lessons, tests and the break screen rather than circling the menus.
int weightOf(const std::string& name) {
  static const std::map<std::string, int> weights = {
      {"nextArrow", 40},      {"endButton", 40},      {"continueButton", 30}, {"buttonLearning", 12},
      {"buttonInteract", 12}, {"buttonTest", 12},     {"mainButton", 6},      {"prevArrow", 4},
      {"background", 1},      {"restartHitArea", 30}, {"infoHitArea", 3},     {"exitHitArea", 3},
      {"buttonBack", 2},
  };
  auto it = weights.find(name);
  if (it != weights.end()) return it->second;
  if (name.rfind("answer", 0) == 0) return 12;
  if (name.rfind("button", 0) == 0) return 6;
  return 2;
}

class RandomRun {
 public:
  explicit RandomRun(Options o) : o_(std::move(o)), rng_(o_.seed) {}

  int run() {
    std::cout << "random input: seed " << o_.seed << ", " << o_.events << " events, " << o_.size << ", "
              << o_.platform << std::endl;
    std::string error;
    std::vector<std::string> argv = {o_.driver, "--size", o_.size, "--platform", o_.platform, "--wallclock",
                                     "1000000"};
    if (!child_.start(argv, error)) return fail("cannot start the driver: " + error);

    for (long i = 0; i < o_.events; ++i) {
      // The learner's mood changes now and then: restless, or focused on getting through.
      if (i % kPhaseEvents == 0) focused_ = pick(2) == 0;
      if (i % 25 == 0 && !refresh()) return 1;
      if (!act()) return 1;
      if (stuck()) return fail("no visible control changed anything for " + std::to_string(kStuckTaps) + " taps on " + current_);
    }
    if (!refresh()) return 1;
    if (!send("quit")) return 1;
    child_.closeInput();
    const int code = child_.wait(kAnswerTimeoutMs);
    if (code != 0) return fail("the driver ended with " + std::to_string(code));

    std::cout << "random input: " << sent_ << " commands, screens reached:";
    for (const auto& s : reached_) std::cout << " " << s;
    std::cout << std::endl;
    return 0;
  }

  const std::set<std::string>& reached() const { return reached_; }

 private:
  int fail(const std::string& why) {
    std::cerr << "random input (seed " << o_.seed << "): " << why << "\n";
    if (!o_.transcript.empty()) {
      std::ofstream out(o_.transcript);
      out << "# mirelune-driver --size " << o_.size << " --platform " << o_.platform << " --wallclock 1000000\n";
      for (const auto& line : transcript_) out << line << "\n";
      std::cerr << "  transcript: " << o_.transcript << "\n";
    }
    return 1;
  }

  std::optional<Json> ask(const std::string& command) {
    transcript_.push_back(command);
    ++sent_;
    if (!child_.writeLine(command)) {
      fail("the driver stopped reading at: " + command);
      return std::nullopt;
    }
    bool timedOut = false;
    auto line = child_.readLine(kAnswerTimeoutMs, timedOut);
    if (!line) {
      fail(timedOut ? "no answer to: " + command : "the driver ended (crash?) at: " + command);
      return std::nullopt;
    }
    Json answer = Json::parse(*line, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
      fail("not a JSON object: " + *line);
      return std::nullopt;
    }
    if (answer.contains("error")) {
      fail("error answer to " + command + ": " + *line);
      return std::nullopt;
    }
    return answer;
  }
  bool send(const std::string& command) { return ask(command).has_value(); }
  // Reads the screen and what is shown on it.
  bool refresh() {
    auto scene = ask("scene");
    if (!scene) return false;
    current_ = scene->value("current", "");
    reached_.insert(current_);
    auto tree = ask("tree");
    if (!tree) return false;
    targets_.clear();
    // An overlay laid on the stage (the info window) covers every screen: aim at it alone.
    bool overlay = false;
    for (const Json& o : (*tree)["objects"])
      if (o["screen"].is_null() && o.value("visible", false) && o.value("alpha", 0.0) > 0 && o.value("kind", "") != "group")
        overlay = true;
    std::hash<std::string> hash;
    std::size_t signature = std::hash<std::string>{}(current_);
    for (const Json& o : (*tree)["objects"]) {
      // Nearly transparent objects (alpha 0.01) still take touches.
      if (!o.value("visible", false) || o.value("alpha", 0.0) <= 0) continue;
      const std::string name = o.value("name", "");
      const std::string kind = o.value("kind", "");
      std::ostringstream sig;
      sig << name << '|' << (o["text"].is_string() ? o["text"].get<std::string>() : "") << '|'
          << static_cast<int>(o.value("x", 0.0)) << ',' << static_cast<int>(o.value("y", 0.0)) << '|'
          << static_cast<int>(o.value("alpha", 0.0) * 20) << '|' << (o["path"].is_string() ? o["path"].get<std::string>() : "");
      signature = signature * 31 + hash(sig.str());
      if (kind == "group" || kind == "text" || kind == "line") continue;
      if (overlay && !o["screen"].is_null()) continue;

      Target t{name, o.value("x", 0.0), o.value("y", 0.0), o.value("width", 0.0) * o.value("xScale", 1.0),
               o.value("height", 0.0) * o.value("yScale", 1.0), focused_ && leaves(name) ? 1 : weightOf(name)};
      if (t.w > 0 && t.h > 0 && t.w < 2000 && t.h < 2000) targets_.push_back(t);
    }
    if (signature != signature_) {
      signature_ = signature;
      tapsSinceChange_ = 0;
    }
    return true;
  }

  bool stuck() const { return tapsSinceChange_ >= kStuckTaps; }

  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::string at(const char* verb, double x, double y) {
    std::ostringstream s;
    s << verb << ' ' << x << ' ' << y;
    return s.str();
  }

  // A point inside a target, or anywhere on (and a little beyond) the content area.
  std::pair<double, double> aim() {
    if (!targets_.empty() && pick(10) < (focused_ ? 9 : 7)) {
      int total = 0;
      for (const auto& t : targets_) total += t.weight;
      int r = pick(total);
      for (const auto& t : targets_) {
        if ((r -= t.weight) < 0) return {t.x + uniform(-0.4, 0.4) * t.w, t.y + uniform(-0.4, 0.4) * t.h};
      }
    }
    return {uniform(-60, 540), uniform(-30, 350)};
  }

  bool wait(double maxMs) { return send("advance " + std::to_string(static_cast<int>(uniform(0, maxMs)))); }

  // A release that opens a screen makes it current at once; the restart screen stays current
  // only a fifth of a second, so it is noted here rather than left to the next refresh.
  bool note() {
    auto scene = ask("scene");
    if (!scene) return false;
    reached_.insert(scene->value("current", ""));
    return true;
  }

  bool act() {
    const int r = focused_ ? pick(62) : pick(100);
    if (r < 45) {  // a tap, then time for what it started
      auto [x, y] = aim();
      ++tapsSinceChange_;
      return send(at("tap", x, y)) && note() && wait(2500);
    }
    if (r < 62) {  // a drag, maybe off an edge
      auto [x, y] = aim();
      if (!send(at("down", x, y))) return false;
      const int moves = 1 + pick(6);
      const bool offEdge = pick(5) == 0;
      double tx = offEdge ? (pick(2) ? -80 : 560) : uniform(0, 480), ty = offEdge ? uniform(-50, 370) : uniform(0, 320);
      for (int k = 1; k <= moves; ++k) {
        if (!send(at("move", x + (tx - x) * k / moves, y + (ty - y) * k / moves))) return false;
        if (!send("advance 16.667")) return false;
      }
      ++tapsSinceChange_;
      return send(at("up", tx, ty)) && note() && wait(1500);
    }
    if (r < 67) {  // a press cancelled half-way
      auto [x, y] = aim();
      return send(at("down", x, y)) && send("advance 50") && send("cancel") && wait(500);
    }
    if (r < 72 && o_.platform == "android") return send("key back down") && send("key back up") && wait(800);
    if (r < 75) return send("lifecycle suspend") && wait(3000) && send("lifecycle resume");
    if (r < 80) {  // the clock jumps, mostly forward (a break may end), sometimes back
      clock_ += pick(4) == 0 ? -uniform(0, 600) : uniform(0, 1500);
      return send("wallclock " + std::to_string(static_cast<long long>(1000000 + clock_)));
    }
    return wait(6000);
  }

  Options o_;
  std::mt19937 rng_;
  drvtest::Child child_;
  std::vector<std::string> transcript_;
  std::vector<Target> targets_;
  std::set<std::string> reached_;
  std::string current_;
  std::size_t signature_ = 0;
  int tapsSinceChange_ = 0;
  bool focused_ = false;
  long sent_ = 0;
  double clock_ = 0;
};

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    auto value = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : ""; };
    if (args[i] == "--seed") o.seed = static_cast<unsigned>(std::stoul(value()));
    else if (args[i] == "--events") o.events = std::stol(value());
    else if (args[i] == "--sizes") o.sizes = split(value(), ',');
    else if (args[i] == "--platform") o.platform = value();
    else if (args[i] == "--transcript") o.transcript = value();
    else if (args[i] == "--require-screens") o.requiredScreens = split(value(), ',');
    else if (o.driver.empty()) o.driver = args[i];
    else return std::nullopt;
  }
  if (const char* budget = std::getenv("MIRELUNE_RANDOM_EVENTS")) o.events = std::atol(budget);
  if (o.driver.empty() || o.events <= 0) return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  auto o = parse(argc, argv);
  if (!o) {
    std::cerr << "usage: random_input_runner DRIVER --seed N [--events N] [--sizes WxH,...] [--platform P]"
                 " [--transcript FILE] [--require-screens A,B]\n";
    return 2;
  }
  std::set<std::string> reached;
  auto missing = [&] {
    std::vector<std::string> out;
    for (const std::string& s : o->requiredScreens)
      if (!reached.count(s)) out.push_back(s);
    return out;
  };
  // One run per size; while a required screen is still unreached, a few more runs with the
  // next seeds, so that a screen counts as unreachable only when none of them gets there.
  constexpr std::size_t kExtraRuns = 3;
  for (std::size_t k = 0; k < o->sizes.size() + kExtraRuns; ++k) {
    if (k >= o->sizes.size() && missing().empty()) break;
    Options one = *o;
    one.size = o->sizes[k % o->sizes.size()];
    one.seed = o->seed + static_cast<unsigned>(k);
    if (!one.transcript.empty()) one.transcript += "." + std::to_string(one.seed) + ".drv";
    RandomRun run(one);
    if (run.run() != 0) return 1;
    reached.insert(run.reached().begin(), run.reached().end());
  }
  for (const std::string& s : missing()) std::cerr << "random input: no run reached " << s << "\n";
  return missing().empty() ? 0 : 1;
}
