#include "match.h"

#include <cmath>
#include <set>
#include <sstream>

namespace drvtest {

namespace {

std::string at(const std::string& where) { return where.empty() ? "the answer" : where; }

}  // namespace

std::string mismatch(const Json& expected, const Json& actual, bool subsequence, const std::string& where) {
  if (expected.is_number()) {
    if (!actual.is_number()) return at(where) + ": expected a number, got " + actual.dump();
    double e = expected.get<double>(), a = actual.get<double>();
    if (std::abs(e - a) > kTolerance) return at(where) + ": expected " + expected.dump() + ", got " + actual.dump();
    return "";
  }
  if (expected.is_object()) {
    if (!actual.is_object()) return at(where) + ": expected an object, got " + actual.dump();
    for (const auto& [key, value] : expected.items()) {
      std::string path = where.empty() ? key : where + "." + key;
      if (!actual.contains(key)) return path + ": missing";
      if (auto m = mismatch(value, actual.at(key), subsequence, path); !m.empty()) return m;
    }
    return "";
  }
  if (expected.is_array()) {
    if (!actual.is_array()) return at(where) + ": expected an array, got " + actual.dump();
    if (!subsequence) {
      if (expected.size() != actual.size())
        return at(where) + ": expected " + std::to_string(expected.size()) + " elements, got " +
               std::to_string(actual.size()) + ": " + actual.dump();
      for (std::size_t i = 0; i < expected.size(); ++i)
        if (auto m = mismatch(expected[i], actual[i], false, where + "[" + std::to_string(i) + "]"); !m.empty())
          return m;
      return "";
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      while (next < actual.size() && !mismatch(expected[i], actual[next], true).empty()) ++next;
      if (next == actual.size())
        return at(where) + ": no element matching " + expected[i].dump() + " in order in " + actual.dump();
      ++next;
    }
    return "";
  }
  if (expected != actual) return at(where) + ": expected " + expected.dump() + ", got " + actual.dump();
  return "";
}

std::string keysMismatch(const Json& object, const std::string& keys) {
  if (!object.is_object()) return "not an object: " + object.dump();
  std::set<std::string> want, have;
  std::istringstream in(keys);
  for (std::string k; in >> k;) want.insert(k);
  for (const auto& item : object.items()) have.insert(item.key());
  std::string diff;
  for (const auto& k : want)
    if (!have.count(k)) diff += " missing " + k + ";";
  for (const auto& k : have)
    if (!want.count(k)) diff += " unexpected " + k + ";";
  return diff;
}

}  // namespace drvtest
