#pragma once
#include <string>
#include <vector>

#include "match.h"

namespace drvtest {

struct Step {
  enum Kind { Command, Send, Expect, ExpectInOrder, Keys, Line, Object, ObjectKeys, NoObject, Png, Exit };
  Kind kind = Command;
  int line = 0;      // in the script
  std::string text;  // command, raw line, key list, object name, file
  Json json;         // expectation
  int a = 0, b = 0;  // PNG size, exit code
};

struct Script {
  std::vector<std::string> driverArgs;
  std::vector<Step> steps;
};

// Reads a script; every "${OUT}" becomes `outDir`. False with `error` on a malformed line.
bool readScript(const std::string& path, const std::string& outDir, Script& script, std::string& error);

}  // namespace drvtest
