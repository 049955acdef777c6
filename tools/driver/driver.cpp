#include "driver.h"

#include <map>

#include "answers.h"
#include "parse.h"

namespace driver {

namespace {

Json error(const std::string& message) { return Json{{"error", message}}; }

std::optional<eng::Lifecycle> lifecycleNamed(const std::string& s) {
  static const std::map<std::string, eng::Lifecycle> names = {
      {"start", eng::Lifecycle::Start},
      {"suspend", eng::Lifecycle::Suspend},
      {"resume", eng::Lifecycle::Resume},
      {"exit", eng::Lifecycle::Exit}};
  auto it = names.find(s);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

// The text after the command word, without surrounding blanks (file names may hold spaces).
std::string restAfterWord(const std::string& line) {
  auto start = line.find_first_not_of(" \t");
  auto afterWord = line.find_first_of(" \t", start);
  if (afterWord == std::string::npos) return "";
  auto from = line.find_first_not_of(" \t", afterWord);
  auto to = line.find_last_not_of(" \t");
  if (from == std::string::npos) return "";
  return line.substr(from, to - from + 1);
}

}  // namespace

Json Driver::stamped() const { return Json{{"t", millis(c_.engine.now())}}; }

Json Driver::advance(eng::Micros duration) {
  const eng::Micros start = c_.engine.now(), end = start + duration;
  if (duration > 0) {
    for (eng::Micros t = start + kFrameMicros; t < end; t += kFrameMicros) c_.engine.frame(t);
    c_.engine.frame(end);
  }
  return stamped();
}

Json Driver::touch(eng::Phase phase, double x, double y) {
  lastX_ = x, lastY_ = y;
  c_.engine.touch().dispatch(phase, x, y, 0);
  return stamped();
}

Json Driver::tap(double x, double y) {
  touch(eng::Phase::Began, x, y);
  c_.engine.frame(c_.engine.now() + kFrameMicros);
  return touch(eng::Phase::Ended, x, y);
}

std::optional<Json> Driver::handle(const std::string& line) {
  const auto words = splitWords(line);
  if (words.empty()) return std::nullopt;
  const std::string& cmd = words[0];
  const std::size_t args = words.size() - 1;

  auto point = [&](double& x, double& y) {
    if (args != 2) return false;
    auto px = parseNumber(words[1]), py = parseNumber(words[2]);
    if (!px || !py) return false;
    x = *px, y = *py;
    return true;
  };
  auto noArgs = [&](auto&& answer) -> Json {
    if (args != 0) return error(cmd + " takes no arguments");
    return answer();
  };
  auto query = [&](auto&& fill) -> Json {
    return noArgs([&] {
      Json out = stamped();
      fill(out);
      return out;
    });
  };

  if (cmd == "advance") {
    auto ms = args == 1 ? parseNumber(words[1]) : std::nullopt;
    if (!ms || *ms < 0) return error("advance needs MS, a number of milliseconds >= 0");
    return advance(eng::msToMicros(*ms));
  }
  if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
    double x = 0, y = 0;
    if (!point(x, y)) return error(cmd + " needs X Y in content points");
    if (cmd == "tap") return tap(x, y);
    auto phase = cmd == "down" ? eng::Phase::Began : cmd == "move" ? eng::Phase::Moved : eng::Phase::Ended;
    return touch(phase, x, y);
  }
  if (cmd == "cancel") return noArgs([&] { return touch(eng::Phase::Cancelled, lastX_, lastY_); });
  if (cmd == "wallclock") {
    auto s = args == 1 ? parseNumber(words[1]) : std::nullopt;
    if (!s) return error("wallclock needs SECONDS");
    if (!isSaneWallClock(*s)) return error(std::string("wallclock must be ") + kWallClockRange);
    c_.clock.set(*s);
    return stamped();
  }
  if (cmd == "key") {
    if (args != 2 || words[1] != "back" || (words[2] != "down" && words[2] != "up"))
      return error("key needs: back down | back up");
    bool handled = c_.engine.sendKey("back", words[2] == "down");
    Json out = stamped();
    out["handled"] = handled;
    return out;
  }
  if (cmd == "lifecycle") {
    auto l = args == 1 ? lifecycleNamed(words[1]) : std::nullopt;
    if (!l) return error("lifecycle needs one of start, suspend, resume, exit");
    bool handled = c_.engine.sendLifecycle(*l);
    Json out = stamped();
    out["handled"] = handled;
    return out;
  }
  if (cmd == "scene") return query([&](Json& out) { addScene(c_.engine, out); });
  if (cmd == "tree") return query([&](Json& out) { addTree(c_.engine, out); });
  if (cmd == "log") return query([&](Json& out) { addLog(c_.engine, out); });
  if (cmd == "analytics") return query([&](Json& out) { addAnalytics(c_.analytics, out); });
  if (cmd == "mail") return query([&](Json& out) { addMail(c_.mail, out); });
  if (cmd == "music") return query([&](Json& out) { addMusic(c_.engine, c_.backend, out); });
  if (cmd == "shot") {
    std::string file = restAfterWord(line);
    if (file.empty()) return error("shot needs FILE");
    if (!c_.backend.saveFrame(file)) return error("could not write " + file);
    Json out = stamped();
    out["file"] = file;
    return out;
  }
  if (cmd == "quit") {
    return noArgs([&] {
      finished_ = true;
      return stamped();
    });
  }
  return error("unknown command: " + cmd);
}

}  // namespace driver
