// Whole records as JSON files in the player's folder, each named by its key. Nothing that is wrong with a file or with
// the disk stops the game: it is logged, a file that cannot be read is set aside, and a failed save keeps the old file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/container/dependency_container.h"

namespace brim {

class Json;
class JsonReader;

class IData {
 public:
  // The file's name without its extension.
  virtual std::string_view GetDataKey() const = 0;
  virtual Json ToJson() const = 0;

 protected:
  ~IData() = default;
};

class DataService : public Service<DataService> {
 public:
  // Whether the file now holds it; on failure the old file stays.
  bool Save(const IData& data);

  // A T with its defaults when there is no such record. T has a kTypeName and a static FromJson.
  template <class T>
  T LoadObjectWithKey(std::string_view key) {
    T record;
    Load(key, T::kTypeName, [&](const JsonReader& json) { record = T::FromJson(json); });
    return record;
  }

  bool HasData(std::string_view key) const;
  // Deletes every file directly in the folder.
  void Clear();

 private:
  void Load(std::string_view key, std::string_view type_name, const std::function<void(const JsonReader&)>& read);
};

}  // namespace brim
