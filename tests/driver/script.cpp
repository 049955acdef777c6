#include "script.h"

#include <fstream>
#include <sstream>

namespace drvtest {

namespace {

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (auto pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
}

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Splits "WORD rest" into the first word and the trimmed rest.
std::pair<std::string, std::string> firstWord(const std::string& s) {
  auto sp = s.find_first_of(" \t");
  if (sp == std::string::npos) return {s, ""};
  return {s.substr(0, sp), trim(s.substr(sp))};
}

}  // namespace

bool readScript(const std::string& path, const std::string& outDir, Script& script, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    error = path + ":" + std::to_string(lineNo) + ": " + why;
    return false;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    replaceAll(raw, "${OUT}", outDir);
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    Step step;
    step.line = lineNo;
    if (line[0] == '@') {
      if (!script.steps.empty()) return fail("driver options must come before the first command");
      std::istringstream words(line.substr(1));
      for (std::string w; words >> w;) script.driverArgs.push_back(w);
      continue;
    }
    if (line[0] == '!') {
      auto [word, rest] = firstWord(line);
      if (word != "!send") return fail("unknown directive " + word);
      step.kind = Step::Send;
      step.text = rest;
    } else if (line[0] == '?') {
      auto [word, rest] = firstWord(line);
      try {
        if (word == "?" || word == "?~") {
          step.kind = word == "?" ? Step::Expect : Step::ExpectInOrder;
          step.json = Json::parse(rest);
        } else if (word == "?keys") {
          step.kind = Step::Keys;
          step.text = rest;
        } else if (word == "?line") {
          step.kind = Step::Line;
          step.text = rest;
        } else if (word == "?obj" || word == "?objkeys" || word == "?noobj") {
          auto [name, more] = firstWord(rest);
          if (name.empty()) return fail(word + " needs an object name");
          step.text = name;
          if (word == "?obj") {
            step.kind = Step::Object;
            step.json = Json::parse(more);
          } else if (word == "?objkeys") {
            step.kind = Step::ObjectKeys;
            step.json = more;
          } else {
            step.kind = Step::NoObject;
          }
        } else if (word == "?png") {
          std::istringstream words(rest);
          step.kind = Step::Png;
          if (!(words >> step.text >> step.a >> step.b)) return fail("?png needs FILE W H");
        } else if (word == "?exit") {
          step.kind = Step::Exit;
          std::istringstream words(rest);
          if (!(words >> step.a)) return fail("?exit needs a code");
        } else {
          return fail("unknown expectation " + word);
        }
      } catch (const Json::exception& e) {
        return fail(std::string("bad JSON: ") + e.what());
      }
    } else {
      step.kind = Step::Command;
      step.text = line;
    }
    script.steps.push_back(std::move(step));
  }
  return true;
}

}  // namespace drvtest
