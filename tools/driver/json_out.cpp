#include "json_out.h"

#include <cmath>

namespace driver {

Json number(double v) {
  if (!std::isfinite(v)) return nullptr;
  double r = std::round(v * 1000.0) / 1000.0;
  if (r == 0) return 0;  // also folds -0
  if (std::abs(r) < 1e15 && r == std::trunc(r)) return static_cast<long long>(r);
  return r;
}

Json millis(eng::Micros t) {
  if (t % 1000 == 0) return static_cast<long long>(t / 1000);
  return static_cast<double>(t) / 1000.0;
}

Json stringOrNull(const std::string& s) {
  if (s.empty()) return nullptr;
  return s;
}

std::string dumpLine(const Json& j) {
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace driver
