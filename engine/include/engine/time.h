#pragma once
#include <cmath>
#include <cstdint>

namespace eng {

// Engine time is kept in whole microseconds so that virtual clocks (tests, driver)
// compare exactly; the app's APIs speak milliseconds.
using Micros = std::int64_t;

inline Micros msToMicros(double ms) { return static_cast<Micros>(std::llround(ms * 1000.0)); }
inline double microsToMs(Micros us) { return static_cast<double>(us) / 1000.0; }

}  // namespace eng
