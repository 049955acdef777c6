// Runs one driver script against mirelune-driver and fails on the first unmet expectation.
//
//   driver_script_runner [--expect-failure] DRIVER SCRIPT
//
// With --expect-failure it passes only when an expectation of the script is unmet (the
// scripts under must-fail/ check that the runner does reject wrong answers).
//
// A script is a text file, one item a line:
//   # ...                  a comment; blank lines are skipped too
//   @ ARG ...              options for the driver, before the first command (no quoting)
//   COMMAND                any other line is sent to the driver; its one-line answer is kept
//   !send TEXT             sends TEXT (may be empty) without waiting for an answer
//   ? {JSON}               the kept answer holds JSON: listed keys only, objects recursively,
//                          arrays element by element with the same length, numbers to 0.01
//   ?~ {JSON}              the same, but an expected array may skip actual elements (in order)
//   ?keys K ...            the kept answer has exactly these keys
//   ?line TEXT             the kept answer is exactly TEXT
//   ?obj NAME {JSON}       in a `tree` answer, the first object named NAME holds JSON
//   ?objkeys NAME K ...    ... and has exactly these keys
//   ?noobj NAME            ... there is no object named NAME
//   ?png FILE W H          FILE is a PNG of W x H pixels
//   ?exit CODE             closes the driver's input (if open); it ends with CODE, printing
//                          nothing more
// "${OUT}" anywhere stands for a fresh folder for the script's files; it is removed when the
// script passes and kept (and named) when it fails. A script that ends without ?exit must
// see the driver end with 0 once its input is closed.
#include <signal.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "child.h"
#include "match.h"
#include "script.h"

namespace {

constexpr int kAnswerTimeoutMs = 60000;

using drvtest::Json;
using drvtest::Step;

struct Run {
  std::string scriptPath;
  drvtest::Child child;
  std::string lastRaw;
  Json last;
  bool haveAnswer = false;
  bool ended = false;

  bool fail(const Step& s, const std::string& why) {
    std::cerr << scriptPath << ":" << s.line << ": " << why << "\n";
    if (haveAnswer) std::cerr << "  answer: " << lastRaw << "\n";
    return false;
  }

  const Json* findObject(const std::string& name) const {
    if (!last.contains("objects") || !last["objects"].is_array()) return nullptr;
    for (const auto& o : last["objects"])
      if (o.is_object() && o.value("name", "") == name) return &o;
    return nullptr;
  }

  // Everything after the last answer must be silence, then the exit code.
  bool expectExit(const Step& s, int code) {
    child.closeInput();
    bool timedOut = false;
    if (auto extra = child.readLine(kAnswerTimeoutMs, timedOut))
      return fail(s, "the driver printed more: " + *extra);
    if (timedOut) return fail(s, "the driver did not end");
    int rc = child.wait(kAnswerTimeoutMs);
    ended = true;
    if (rc != code) return fail(s, "the driver ended with " + std::to_string(rc) + ", expected " + std::to_string(code));
    return true;
  }

  bool step(const Step& s) {
    switch (s.kind) {
      case Step::Command: {
        if (ended) return fail(s, "the driver has ended");
        if (!child.writeLine(s.text)) return fail(s, "cannot send '" + s.text + "': the driver has gone");
        bool timedOut = false;
        auto line = child.readLine(kAnswerTimeoutMs, timedOut);
        if (!line) return fail(s, timedOut ? "no answer to '" + s.text + "'" : "the driver ended at '" + s.text + "'");
        lastRaw = *line;
        haveAnswer = true;
        try {
          last = Json::parse(lastRaw);
        } catch (const Json::exception& e) {
          return fail(s, std::string("the answer is not JSON: ") + e.what());
        }
        if (!last.is_object()) return fail(s, "the answer is not a JSON object");
        return true;
      }
      case Step::Send:
        child.writeLine(s.text);  // may fail once the driver has ended: that is the point
        return true;
      case Step::Exit:
        return expectExit(s, s.a);
      case Step::Png:
        return checkPng(s);
      default:
        break;
    }
    if (!haveAnswer) return fail(s, "no answer to check yet");
    switch (s.kind) {
      case Step::Expect:
      case Step::ExpectInOrder:
        if (auto m = drvtest::mismatch(s.json, last, s.kind == Step::ExpectInOrder); !m.empty()) return fail(s, m);
        return true;
      case Step::Keys:
        if (auto m = drvtest::keysMismatch(last, s.text); !m.empty()) return fail(s, "keys:" + m);
        return true;
      case Step::Line:
        if (lastRaw != s.text) return fail(s, "expected the line " + s.text);
        return true;
      case Step::Object:
      case Step::ObjectKeys: {
        const Json* o = findObject(s.text);
        if (!o) return fail(s, "no object named " + s.text);
        auto m = s.kind == Step::Object ? drvtest::mismatch(s.json, *o, false, s.text)
                                        : drvtest::keysMismatch(*o, s.json.get<std::string>());
        if (!m.empty()) return fail(s, m + "\n  object: " + o->dump());
        return true;
      }
      case Step::NoObject:
        if (findObject(s.text)) return fail(s, "unexpected object named " + s.text);
        return true;
      default:
        return fail(s, "unhandled step");
    }
  }

  bool checkPng(const Step& s) {
    std::ifstream f(s.text, std::ios::binary);
    unsigned char h[24] = {};
    if (!f.read(reinterpret_cast<char*>(h), sizeof h)) return fail(s, "cannot read a PNG header from " + s.text);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(sig, sig + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR")
      return fail(s, s.text + " is not a PNG");
    auto be32 = [&](int at) {
      return static_cast<int>((unsigned(h[at]) << 24) | (unsigned(h[at + 1]) << 16) | (unsigned(h[at + 2]) << 8) |
                              unsigned(h[at + 3]));
    };
    int w = be32(16), ht = be32(20);
    if (w != s.a || ht != s.b)
      return fail(s, s.text + " is " + std::to_string(w) + "x" + std::to_string(ht) + ", expected " +
                         std::to_string(s.a) + "x" + std::to_string(s.b));
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  bool expectFailure = argc == 4 && std::string(argv[1]) == "--expect-failure";
  if (expectFailure) ++argv, --argc;
  if (argc != 3) {
    std::cerr << "usage: driver_script_runner [--expect-failure] DRIVER SCRIPT\n";
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);  // a driver that has ended must not end us

  namespace fs = std::filesystem;
  std::string stem = fs::path(argv[2]).stem().string();
  std::string pattern = (fs::current_path() / ("out-" + stem + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    std::cerr << "cannot make a folder for " << pattern << "\n";
    return 2;
  }
  const std::string outDir = pattern;

  drvtest::Script script;
  std::string error;
  if (!drvtest::readScript(argv[2], outDir, script, error)) {
    std::cerr << error << "\n";
    return 2;
  }

  Run run;
  run.scriptPath = argv[2];
  std::vector<std::string> args{argv[1]};
  args.insert(args.end(), script.driverArgs.begin(), script.driverArgs.end());
  if (!run.child.start(args, error)) {
    std::cerr << error << "\n";
    return 2;
  }
  bool ok = true;
  for (const auto& s : script.steps)
    if (!(ok = run.step(s))) break;
  if (ok && !run.ended) {
    Step end;
    end.line = script.steps.empty() ? 0 : script.steps.back().line;
    ok = run.expectExit(end, 0);
  }
  std::error_code ec;
  if (expectFailure) {
    fs::remove_all(outDir, ec);
    if (ok) std::cerr << run.scriptPath << ": every expectation was met, but one should fail\n";
    else std::cerr << "(failed as it should)\n";
    return ok ? 1 : 0;
  }
  if (!ok) {
    std::cerr << "files kept in " << outDir << "\n";
    return 1;
  }
  fs::remove_all(outDir, ec);
  return 0;
}
