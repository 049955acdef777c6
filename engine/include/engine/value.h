#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// A loosely typed field of an event or a screen parameter record.
using Value = std::variant<std::monostate, bool, double, std::string>;

// Named fields: screen parameter records ({dataKindOfTopic = 3}) and event fields.
class Fields {
 public:
  Fields() = default;
  Fields(std::initializer_list<std::pair<const std::string, Value>> init) : values_(init) {}

  void set(const std::string& key, Value v) { values_[key] = std::move(v); }
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  const Value* get(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }
  std::optional<double> number(const std::string& key) const {
    const Value* v = get(key);
    if (v && std::holds_alternative<double>(*v)) return std::get<double>(*v);
    return std::nullopt;
  }
  std::optional<bool> boolean(const std::string& key) const {
    const Value* v = get(key);
    if (v && std::holds_alternative<bool>(*v)) return std::get<bool>(*v);
    return std::nullopt;
  }
  std::optional<std::string> string(const std::string& key) const {
    const Value* v = get(key);
    if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
    return std::nullopt;
  }
  bool empty() const { return values_.empty(); }
  const std::map<std::string, Value>& all() const { return values_; }
  bool operator==(const Fields&) const = default;

 private:
  std::map<std::string, Value> values_;
};

using Params = Fields;

}  // namespace eng
