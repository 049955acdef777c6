#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

// Strict parsers: the whole text must be the number, and it must be finite.
std::optional<double> parseNumber(std::string_view s);
std::optional<long long> parseInt(std::string_view s);

// Splits on spaces and tabs.
std::vector<std::string> splitWords(std::string_view line);

}  // namespace driver
