/*
 * Answers each remote setting from the server's value or, failing that, from the shipped
 * parameters. A getter passes a member pointer, which serves both to find the server's key and to
 * read the shipped field. Single numbers go through Number, which checks their form and range,
 * while lists are split at underscores. Refused values are logged through Refuse, which remembers
 * them so that repeated reads do not flood the log.
 */
#include "core/remote/ab_test_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/remote/firebase_remote_config_manager.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/services/remote_config.h"
#include "platform/services/service_settings.h"

namespace brim {
namespace {

// Keeps the later pieces of a list in their places: "2_x_3" reads as 2, 1, 3.
constexpr float kUnreadableListElement = 1;
constexpr int kLowestInt = std::numeric_limits<int>::min();
constexpr int kHighestInt = std::numeric_limits<int>::max();

// The server's number as a 32-bit integer, cut toward zero: a JSON number, or a number written as text, with or
// without its quotes. None for anything else, and for a number that no 32-bit integer holds.
std::optional<int> ReadInt(std::string_view text) {
  text = Trim(text);
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = Trim(text.substr(1, text.size() - 2));
  const std::optional<double> number = ParseDouble(text);
  // NaN would pass both range comparisons below, and converting it to an integer is undefined.
  if (!number || !std::isfinite(*number)) return std::nullopt;
  const double whole = std::trunc(*number);
  // Checked after the cut, so 2147483647.9 still fits. A double holds every 32-bit integer
  // exactly, which makes both comparisons exact.
  if (whole < kLowestInt || whole > kHighestInt) return std::nullopt;
  return static_cast<int>(whole);
}

std::string_view KeyOf(RemoteSetting::Field field) {
  const std::span<const RemoteSetting> settings = AllRemoteSettings();
  // The result is dereferenced unchecked, so every field read through this class must be listed in
  // AllRemoteSettings.
  return std::ranges::find(settings, field, &RemoteSetting::field)->key;
}

// What the server says for the key that `field` stands in for, if that is to be used.
std::optional<ConfigValue> ServerValue(RemoteSetting::Field field) {
  const std::string_view key = KeyOf(field);
  if (ABTestManager::IsEditorEnvironment() || !FirebaseRemoteConfigManager::FirebaseHasKey(key)) return std::nullopt;
  return RemoteConfig::Instance().GetValue(key);
}

}  // namespace

bool ABTestManager::IsEditorEnvironment() { return ServiceSettings::Instance().editor_environment; }

std::vector<int> ABTestManager::GetIntArrayFromUnderscoreSeparatedValues(std::string_view text) {
  if (text.empty()) return {};
  std::vector<int> values;
  for (const std::string_view piece : Split(text, '_')) {
    const std::optional<int> value = ParseInt(piece);
    if (!value) {
      LogError("Error obtaining int array from \"{}\".", text);
      // One bad piece discards the whole list, since dropping it alone would shift the later
      // numbers to other positions.
      return {};
    }
    values.push_back(*value);
  }
  return values;
}

std::vector<float> ABTestManager::GetFloatArrayFromUnderscoreSeparatedValues(std::string_view text,
                                                                             float default_value) {
  // Without this, an empty text could be taken for one unreadable piece.
  if (text.empty()) return {};
  std::vector<float> values;
  for (const std::string_view piece : Split(text, '_')) {
    const std::optional<float> value = ParseFloat(piece);
    if (!value) LogError("Error parsing float from \"{}\".", piece);
    values.push_back(value.value_or(default_value));
  }
  return values;
}

ABTestManager::ABTestManager(ABTestParameters local_parameters) : local_parameters_(std::move(local_parameters)) {}

// With the full integer range as bounds, only text that is no readable number is refused.
int ABTestManager::Value(int P::*field) const { return Number(field, kLowestInt, kHighestInt); }

bool ABTestManager::Value(bool P::*field) const {
  const std::optional<ConfigValue> remote = ServerValue(field);
  return remote ? remote->Boolean() : local_parameters_.*field;
}

std::string ABTestManager::Value(std::string P::*field) const {
  const std::optional<ConfigValue> remote = ServerValue(field);
  return remote ? remote->text : local_parameters_.*field;
}

std::vector<int> ABTestManager::Ints(std::string P::*field) const {
  return GetIntArrayFromUnderscoreSeparatedValues(Value(field));
}

std::vector<float> ABTestManager::Floats(std::string P::*field) const {
  return GetFloatArrayFromUnderscoreSeparatedValues(Value(field), kUnreadableListElement);
}

// All refusals fall through to the shipped value at the end. For an amount with a lowest of 0,
// "12.7" gives 12, "-5" is refused, and "-0.5" is cut to 0 and accepted.
int ABTestManager::Number(int P::*field, int lowest, int highest) const {
  const std::optional<ConfigValue> remote = ServerValue(field);
  if (!remote) return local_parameters_.*field;
  const std::optional<int> value = ReadInt(remote->text);
  if (!value) {
    Refuse(field, remote->text, "is no number that the game can read");
  } else if (*value < lowest) {
    Refuse(field, remote->text, lowest == 0 ? "is below 0, which it cannot mean" : fmt::format("is below {}", lowest));
  } else if (*value > highest) {
    Refuse(field, remote->text, fmt::format("is above {}, more than the game can give or take", highest));
  } else {
    return *value;
  }
  return local_parameters_.*field;
}

int ABTestManager::Amount(int P::*field) const { return Number(field, 0, kLargestAmount); }

std::vector<int> ABTestManager::Amounts(std::string P::*field, int lowest) const {
  if (const std::optional<ConfigValue> remote = ServerValue(field)) {
    std::vector<int> values = GetIntArrayFromUnderscoreSeparatedValues(remote->text);
    // One number out of range refuses the whole list: with a lowest of 1, "3_0_5" is dropped for
    // the shipped list, not trimmed to 3 and 5.
    if (std::ranges::none_of(values, [lowest](int value) { return value < lowest || value > kLargestAmount; })) {
      return values;
    }
    Refuse(field, remote->text,
           fmt::format("holds a number below {} or above {}, which it cannot mean", lowest, kLargestAmount));
  }
  // The shipped list is not checked against the bounds.
  return GetIntArrayFromUnderscoreSeparatedValues(local_parameters_.*field);
}

void ABTestManager::Refuse(RemoteSetting::Field field, std::string_view text, std::string_view why) const {
  const std::string_view key = KeyOf(field);
  const auto refused = refused_.find(key);
  // Only the latest refused text is kept for each key, so an unchanged value stays silent and a
  // changed one is logged again.
  if (refused != refused_.end() && refused->second == text) return;
  // Stores copies, because the text belongs to a value that the caller holds only for the length
  // of its own call.
  refused_.insert_or_assign(std::string(key), std::string(text));
  LogError("Remote setting {}: \"{}\" {}; the shipped value is used.", key, text, why);
}

}  // namespace brim
