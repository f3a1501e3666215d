#include "platform/storage/stored_settings.h"

#include "platform/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"

namespace brim {
StoredSettings& StoredSettings::Instance() { return Engine::Global<StoredSettings>(); }

StoredSettings::StoredSettings() : folder_(DataFolder::Instance()) {
  folder_.ReadJson(kFileName, [this](const JsonReader& json) {
    json.ExpectOnly({"ints", "floats", "strings"});
    decltype(values_) values;
    for (const auto& [key, value] : json["ints"].Members()) values[key] = value.Int();
    // JSON has no infinity or NaN; they are written as null.
    for (const auto& [key, value] : json["floats"].Members()) values[key] = value.IsNull() ? 0 : value.Float();
    for (const auto& [key, value] : json["strings"].Members()) values[key] = value.String();
    values_ = std::move(values);
  });
  // The file as it came, for a copy of a damaged value in it (KeepDamagedCopy).
  if (!values_.empty()) read_bytes_ = folder_.Read(kFileName).value_or("");
}

template <class T>
const T* StoredSettings::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) { Set(key, value); }
void StoredSettings::SetFloat(std::string_view key, float value) { Set(key, value); }
void StoredSettings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void StoredSettings::Set(std::string_view key, Value value) {
  const auto entry = values_.find(key);
  if (entry != values_.end() && entry->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void StoredSettings::KeepDamagedCopy(std::string_view reason) {
  if (has_kept_copy_) return LogError("{}", reason);
  // As read: by now the file may have been written again without the damaged record.
  has_kept_copy_ = folder_.KeepCopy(kFileName, reason, read_bytes_.empty() ? std::nullopt : std::optional(read_bytes_));
  if (has_kept_copy_) read_bytes_.clear();
}

void StoredSettings::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void StoredSettings::Flush() {
  if (!changed_) return;
  Json by_type[] = {Json::Object(), Json::Object(), Json::Object()};
  for (const auto& [key, value] : values_) {
    by_type[value.index()].Set(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  const Json file = Json::Object().Set("ints", by_type[0]).Set("floats", by_type[1]).Set("strings", by_type[2]);
  changed_ = !folder_.Write(kFileName, file.Dump());
}

}  // namespace brim
