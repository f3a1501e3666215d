/*
 * Builds the service's typed defaults from the shipped file's parameter groups and the texts saved
 * by an earlier launch. WriteLastValues and ReadLastValues are a pair that keeps those texts as
 * one flat JSON object of strings. BuildRemoteDefaults lets them override the file, and AddDefault
 * converts the chosen text to its parameter's type.
 */
#include "core/remote/remote_defaults.h"

#include <set>

#include "platform/base/text.h"
#include "platform/storage/json.h"

namespace brim {
namespace {

// A type other than these three adds nothing. A boolean that does not parse is dropped silently, a
// number with a log line.
void AddDefault(RemoteConfig::Defaults& defaults, const std::string& key, std::string_view type,
                const std::string& text) {
  if (EqualsIgnoringCase(type, "string")) {
    defaults.emplace(key, text);
  } else if (EqualsIgnoringCase(type, "boolean")) {
    if (const std::optional<bool> flag = ParseBool(text)) defaults.emplace(key, *flag);
  } else if (EqualsIgnoringCase(type, "number")) {
    const std::optional<float> number = ParseFloat(text);
    if (!number) return LogError("Firebase remote config, failed to parse float parameter: {}", key);
    defaults.emplace(key, *number);
  }
}

}  // namespace

RemoteTexts ReadLastValues(std::string_view stored) {
  const auto read = [](const JsonReader& json) {
    RemoteTexts values;
    for (const auto& [key, value] : json.Members()) values[key] = value.String();
    return values;
  };
  return TryReadJson(stored, "The stored remote configuration", read).value_or(RemoteTexts());
}

std::string WriteLastValues(const RemoteTexts& values) {
  Json json = Json::Object();
  for (const auto& [key, text] : values) json.Set(key, text);
  return json.Dump();
}

RemoteConfig::Defaults BuildRemoteDefaults(const JsonReader& file, const RemoteTexts& last_values) {
  RemoteConfig::Defaults defaults;
  // Kept apart from `defaults`, since a key whose value AddDefault left out must still count as
  // taken.
  std::set<std::string> keys;
  for (const auto& [name, group] : file["parameterGroups"].Required().Members()) {
    for (const auto& [key, parameter] : group["parameters"].Required().Members()) {
      parameter.Expect(keys.insert(key).second, "a key that no other group has");
      const std::string shipped = parameter["defaultValue"].Required()["value"].String("");
      const auto last = last_values.find(key);
      // With "100" shipped and "150" saved, a number becomes 150. A saved key that the file lacks
      // is ignored.
      AddDefault(defaults, key, parameter["valueType"].String(""), last == last_values.end() ? shipped : last->second);
    }
  }
  return defaults;
}

}  // namespace brim
