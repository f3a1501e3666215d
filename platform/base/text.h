// Splitting, comparing and parsing text, and writing large numbers. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brim {

// Keeps empty pieces, so there is always at least one. The pieces look into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
// These two know ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The whole text must be one decimal number that fits the type; a sign and surrounding blanks are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// With a point and an exponent too. Infinities and NaN do not parse.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

// As it is below 10,000; then in K, M or B with at most one decimal, cut toward zero: 12,399 is "12.3K".
std::string FormatLargeNumber(std::int64_t value);

}  // namespace brim
