/*
 * Keeps a bool or a date in memory beside its entry in the stored settings. Set and
 * DeleteStoredValue change both together, while Initialize fills the memory from storage and so
 * has to run before the cached values can reflect it. A date takes two keys, one for its number
 * and one for its kind.
 */
#include "shop/catalogue/save_data.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/stored_settings.h"

namespace brim {
namespace {

// A name that matches neither kind counts as Utc, so a date without a usable kind can still be
// read.
DateTimeKind KindNamed(std::string_view name) {
  for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Local}) {
    if (name == NameOf(kind)) return kind;
  }
  return DateTimeKind::Utc;
}

}  // namespace

bool SaveDataKey::HasSavedDate() const { return StoredSettings::Instance().HasKey(key_); }

void SaveDataKey::DeleteKeys() const {
  StoredSettings::Instance().DeleteKey(key_);
  StoredSettings::Instance().DeleteKey(kind_key_);
}

void SaveDataBool::Initialize() {
  if (HasSavedDate()) DoCacheSavedData();
}

void SaveDataBool::DoCacheSavedData() { cached_bool_ = StoredSettings::Instance().GetInt(key_) != 0; }

void SaveDataBool::Set(bool value) {
  cached_bool_ = value;
  StoredSettings::Instance().SetInt(key_, value ? 1 : 0);
}

void SaveDataBool::DeleteStoredValue() {
  DeleteKeys();
  cached_bool_ = false;
}

bool SaveDataBool::GetCachedDateOrRetrieveFromBinary() {
  // A cached false looks the same as nothing cached, so a stored false is fetched from the
  // settings again at each call.
  if (HasCachedData()) return true;
  if (!HasSavedDate()) LogError("SaveDataBool: Expected saved value for key {}", key_);
  Initialize();
  return cached_bool_;
}

void SaveDataDateTime::Initialize() {
  if (HasSavedDate()) DoCacheSavedData();
}

void SaveDataDateTime::DoCacheSavedData() {
  const StoredSettings& settings = StoredSettings::Instance();
  // Text that is no number becomes 0 here, and the zero check below then deletes both keys, so
  // HasSavedDate no longer reports it.
  const std::int64_t packed = ParseInt64(settings.GetString(key_)).value_or(0);
  cached_date_ = DateTime::FromBinary(packed).WithKind(KindNamed(settings.GetString(kind_key_)));
  if (cached_date_.IsZero()) DeleteStoredValue();
}

void SaveDataDateTime::Set(DateTime value) {
  cached_date_ = value;
  StoredSettings::Instance().SetString(key_, std::to_string(value.ToBinary()));
  StoredSettings::Instance().SetString(kind_key_, NameOf(value.kind()));
}

void SaveDataDateTime::DeleteStoredValue() {
  DeleteKeys();
  cached_date_ = {};
}

DateTime SaveDataDateTime::GetCachedDateOrRetrieveFromBinary() {
  if (HasCachedData()) return cached_date_;
  if (!HasSavedDate()) LogError("SaveDataDateTime: Expected saved value for key {}", key_);
  Initialize();
  return cached_date_;
}

}  // namespace brim
