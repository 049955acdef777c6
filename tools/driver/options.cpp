#include "options.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "parse.h"
#include "wall_clock.h"

namespace driver {

const char* const kUsage =
    "usage: mirelune-driver [--platform android|ios|other] [--model NAME] [--size WxH]\n"
    "                       [--wallclock SECONDS] [--documents DIR] [--fixture NAME]\n"
    "(--fixture: a test-only stage instead of the app: empty, frames, stage)\n"
    "Reads commands from standard input, one a line; answers one JSON line each.\n";

namespace {

bool parseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  auto pw = parseInt(s.substr(0, x));
  auto ph = parseInt(s.substr(x + 1));
  if (!pw || !ph || *pw <= 0 || *ph <= 0 || *pw > 16384 || *ph > 16384) return false;
  w = static_cast<int>(*pw);
  h = static_cast<int>(*ph);
  return true;
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    bool inlineValue = false;
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    if (name == "--help" || name == "-h") {
      error = "";
      return std::nullopt;
    }
    if (name != "--platform" && name != "--model" && name != "--size" && name != "--wallclock" &&
        name != "--documents" && name != "--fixture") {
      error = "unknown option: " + args[i];
      return std::nullopt;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        error = name + " needs a value";
        return std::nullopt;
      }
      value = args[++i];
    }
    if (name == "--platform") {
      if (value != "android" && value != "ios" && value != "other") {
        error = "--platform must be android, ios or other";
        return std::nullopt;
      }
      o.platform = value;
    } else if (name == "--model") {
      o.model = value;
    } else if (name == "--size") {
      if (!parseSize(value, o.width, o.height)) {
        error = "--size must be WxH in pixels, for example 960x640";
        return std::nullopt;
      }
    } else if (name == "--wallclock") {
      auto s = parseNumber(value);
      if (!s || !driver::isSaneWallClock(*s)) {
        error = std::string("--wallclock must be a number of seconds ") + driver::kWallClockRange;
        return std::nullopt;
      }
      o.wallclock = *s;
    } else if (name == "--documents") {
      if (value.empty()) {
        error = "--documents needs a folder";
        return std::nullopt;
      }
      o.documents = value;
    } else {
      o.fixture = value;
    }
  }
  return o;
}

std::string platformName(const std::string& platform) {
  if (platform == "android") return "Android";
  if (platform == "ios") return "iPhone OS";
  return "Linux";
}

}  // namespace driver
