// Small values kept between runs, by key. Changes reach the disk at the end of the frame, in the commit of all that the
// frame wrote (DataFolder).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/storage/json.h"

namespace brim {

class DataFolder;

class StoredSettings {
 public:
  static constexpr std::string_view kFileName = "stored_settings.json";

  static StoredSettings& Instance();

  // Loads the file.
  StoredSettings();

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  // A key that is missing, or holds another type, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  // A JSON record that the game stored under `key`, read as strictly as a file (JsonReader::ParseStored): what `read`
  // makes of it, or none when it is absent, empty or damaged. Before anything can replace a damaged record, a copy of
  // the whole file is kept aside (DataFolder::KeepCopy), once a run; the other settings are read as they are.
  template <class Read>
  auto ReadRecord(std::string_view key, Read read) -> std::optional<std::invoke_result_t<Read, const JsonReader&>> {
    const std::string text = GetString(key);
    if (text.empty()) return std::nullopt;
    try {
      return read(JsonReader::ParseStored(text, std::string(key)));
    } catch (const JsonError& error) {
      KeepDamagedCopy(error.what());
      return std::nullopt;
    }
  }

  // Logs `reason` and keeps a copy of the file as it was read at the start, once a run, for a damaged value in it
  // that is about to be replaced.
  void KeepDamagedCopy(std::string_view reason);

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

  // Writes, if anything has changed since the last write that worked: at once outside a frame, else with the frame's
  // commit.
  void Flush();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  DataFolder& folder_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool has_kept_copy_ = false;
  // The file as read at the start, until a copy of it has been kept.
  std::string read_bytes_;
};

}  // namespace brim
