/*
 * Cuts text into views without copying, and parses numbers strictly: after trimming, either the
 * whole text is a number or there is no result. The parsers for each type share ParseNumber. Large
 * numbers are shortened with integer arithmetic, so no float rounding creeps in.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace brim {
namespace {

char LowerCaseOf(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
  // fails, as it must not read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // Checking the end pointer rejects leftovers such as "12a"; the finite check rejects "inf" and
  // "nan", which from_chars accepts for floating types.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // In a text of blanks alone nothing is found, and npos + 1 wraps to 0, which gives an empty
  // view.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), LowerCaseOf);
  return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerCaseOf, LowerCaseOf);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(Trim(text), "true")) return true;
  if (EqualsIgnoringCase(Trim(text), "false")) return false;
  return std::nullopt;
}

std::string FormatLargeNumber(std::int64_t value) {
  struct Unit {
    std::int64_t from;
    std::int64_t size;
    char letter;
  };
  constexpr Unit kUnits[] = {{1'000'000'000, 1'000'000'000, 'B'}, {1'000'000, 1'000'000, 'M'}, {10'000, 1'000, 'K'}};
  for (const Unit& unit : kUnits) {
    // Compared with both bounds rather than by absolute value, since the lowest int64 has no
    // positive counterpart.
    if (value < unit.from && value > -unit.from) continue;
    const std::int64_t tenths = value / (unit.size / 10);
    if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, unit.letter);
    // -12,399 gives -123 tenths: -12 carries the sign, so the digit after the point drops its own.
    return fmt::format("{}.{}{}", tenths / 10, std::abs(tenths % 10), unit.letter);
  }
  return std::to_string(value);
}

}  // namespace brim
