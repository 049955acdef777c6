#pragma once
#include <string>
#include <vector>

#include "engine/time.h"

namespace eng {

// Diagnostic console lines. Each line is echoed to standard output (unless quiet) and kept
// with its time so the driver and tests can read what was written.
class Console {
 public:
  explicit Console(const Micros& now) : now_(now) {}
  struct Line {
    Micros time = 0;
    std::string text{};
  };
  void write(const std::string& text);
  // Lines written since the last drain.
  std::vector<Line> drain();
  const std::vector<Line>& all() const { return all_; }
  bool contains(const std::string& text) const;
  void setQuiet(bool q) { quiet_ = q; }

 private:
  const Micros& now_;
  std::vector<Line> pending_;
  std::vector<Line> all_;
  bool quiet_ = false;
};

}  // namespace eng
