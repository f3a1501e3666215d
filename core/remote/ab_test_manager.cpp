#include "core/remote/ab_test_manager.h"

#include <algorithm>

#include "core/remote/firebase_remote_config_manager.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/services/remote_config.h"
#include "platform/services/service_settings.h"

namespace brim {
namespace {

constexpr float kUnreadableListElement = 1;

std::string_view KeyOf(RemoteSetting::Field field) {
  const std::span<const RemoteSetting> settings = AllRemoteSettings();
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
      return {};
    }
    values.push_back(*value);
  }
  return values;
}

std::vector<float> ABTestManager::GetFloatArrayFromUnderscoreSeparatedValues(std::string_view text,
                                                                             float default_value) {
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

int ABTestManager::Value(int P::*field) const {
  const std::optional<ConfigValue> remote = ServerValue(field);
  return remote ? TruncateToInt(remote->Number()) : local_parameters_.*field;
}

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

int ABTestManager::Amount(int P::*field) const {
  const std::optional<ConfigValue> remote = ServerValue(field);
  if (!remote) return local_parameters_.*field;
  const int value = TruncateToInt(remote->Number());
  if (value >= 0) return value;
  RefuseBelowZero(field, remote->text);
  return local_parameters_.*field;
}

std::vector<int> ABTestManager::Amounts(std::string P::*field) const {
  if (const std::optional<ConfigValue> remote = ServerValue(field)) {
    std::vector<int> values = GetIntArrayFromUnderscoreSeparatedValues(remote->text);
    if (std::ranges::none_of(values, [](int value) { return value < 0; })) return values;
    RefuseBelowZero(field, remote->text);
  }
  return GetIntArrayFromUnderscoreSeparatedValues(local_parameters_.*field);
}

void ABTestManager::RefuseBelowZero(RemoteSetting::Field field, std::string_view text) const {
  const std::string_view key = KeyOf(field);
  const auto refused = refused_.find(key);
  if (refused != refused_.end() && refused->second == text) return;
  refused_.insert_or_assign(std::string(key), std::string(text));
  LogError("Remote setting {}: \"{}\" is below 0, which it cannot mean; the shipped value is used.", key, text);
}

}  // namespace brim
