// One stored setting each, written through and remembered, so that the shop's checks every second parse nothing.
#pragma once

#include <string>

#include "platform/time/date_time.h"

namespace brim {

class SaveDataKey {
 public:
  const std::string& Key() const { return key_; }
  // Whether the stored settings hold the key.
  bool HasSavedDate() const;

 protected:
  explicit SaveDataKey(std::string save_key) : key_(std::move(save_key)), kind_key_(key_ + "_kind") {}

  void DeleteKeys() const;

  std::string key_;
  std::string kind_key_;
};

class SaveDataBool : public SaveDataKey {
 public:
  explicit SaveDataBool(std::string save_key) : SaveDataKey(std::move(save_key)) {}

  // Reads the stored value, if there is one.
  void Initialize();
  void DoCacheSavedData();
  void Set(bool value);
  void DeleteStoredValue();

  bool CachedBool() const { return cached_bool_; }
  // A remembered false does not count.
  bool HasCachedData() const { return cached_bool_; }
  // False, with a logged error, when nothing is stored.
  bool GetCachedDateOrRetrieveFromBinary();

 private:
  bool cached_bool_ = false;
};

class SaveDataDateTime : public SaveDataKey {
 public:
  explicit SaveDataDateTime(std::string save_key) : SaveDataKey(std::move(save_key)) {}

  // Reads the stored value, if there is one. A damaged one is deleted: it is no date.
  void Initialize();
  void DoCacheSavedData();
  void Set(DateTime value);
  void DeleteStoredValue();

  // The zero date when there is none.
  DateTime CachedDate() const { return cached_date_; }
  bool HasCachedData() const { return !cached_date_.IsZero(); }
  // The zero date, with a logged error, when nothing is stored.
  DateTime GetCachedDateOrRetrieveFromBinary();

 private:
  DateTime cached_date_;
};

}  // namespace brim
