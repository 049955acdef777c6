#include "engine/console.h"

#include <iostream>

namespace eng {

void Console::write(const std::string& text) {
  if (!quiet_) std::cout << text << std::endl;
  pending_.push_back({now_, text});
  all_.push_back({now_, text});
}

std::vector<Console::Line> Console::drain() {
  std::vector<Line> out;
  out.swap(pending_);
  return out;
}

bool Console::contains(const std::string& text) const {
  for (const auto& l : all_)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace eng
