#pragma once
#include <optional>
#include <string>

namespace driver {

// Command-line options of mirelune-driver.
struct Options {
  std::string platform = "other";  // android | ios | other
  std::string model;               // empty: the default device model
  int width = 480, height = 320;   // window pixels
  std::optional<double> wallclock; // wall clock at start, seconds; default: real time now
  std::string documents;           // empty: a fresh temporary folder
  std::string fixture;             // test-only stage instead of the app
};

// Parses argv; on a bad option returns nullopt and sets `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

// "Android", "iPhone OS" or "Linux", as the platform reports itself.
std::string platformName(const std::string& platform);

extern const char* const kUsage;

}  // namespace driver
