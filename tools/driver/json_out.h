#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/time.h"

namespace driver {

// Keys keep the order the answers are documented in.
using Json = nlohmann::ordered_json;

// A number rounded to 1e-3, printed as an integer when it is one (1, not 1.0).
Json number(double v);
// Virtual time in milliseconds (whole microseconds, so at most three decimals).
Json millis(eng::Micros t);
// A string, or null when empty.
Json stringOrNull(const std::string& s);
// One line of JSON; invalid UTF-8 is replaced rather than thrown on.
std::string dumpLine(const Json& j);

}  // namespace driver
