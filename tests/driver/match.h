#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace drvtest {

using Json = nlohmann::json;

// Numbers in answers are compared to within this.
inline constexpr double kTolerance = 0.01;

// Empty when `actual` holds `expected`: every key of an expected object is in the actual
// object with a matching value (other keys are free); arrays match element by element and
// have the same length, or with `subsequence` the expected elements match actual elements
// in order, with others between them; numbers within kTolerance; everything else equal.
// Otherwise the first difference, naming where it is ("lines[2].t").
std::string mismatch(const Json& expected, const Json& actual, bool subsequence, const std::string& where = "");

// Empty when the object's keys are exactly `keys` (in any order); else what differs.
std::string keysMismatch(const Json& object, const std::string& keys);

}  // namespace drvtest
