#include "core/player/player_data.h"

#include <algorithm>

#include "core/common/common_types.h"
#include "platform/storage/json.h"

namespace brim {
namespace {

constexpr std::string_view kRecordTag =
    "TORVEXA.Sources.Runtime.Container.Player.Scripts.Models.Regulars.PlayerData, Brimtower";
constexpr std::string_view kEntryTag = "TORVEXA.Sources.Runtime.Product.Scripts.Models.Regulars.ProductData, Brimtower";
constexpr std::string_view kListTag =
    "List<TORVEXA.Sources.Runtime.Product.Scripts.Models.Regulars.ProductData>, Brimtower";

using Stock = std::optional<std::vector<Product::ProductData>>;

// The file's members in their order, for writing and for reading.
template <class Record, class Visit>
void ForEachMember(Record& data, Visit visit) {
  visit("Level", data.level);
  visit("HasGrantedInitialLives", data.has_granted_initial_lives);
  visit("Lives", data.lives);
  visit("LastLivesRefillBinaryDateTime", data.last_lives_refill_binary_date_time);
  visit("Ticket", data.ticket);
  visit("Currency", data.currency);
  visit("SoundState", data.sound_state);
  visit("MusicState", data.music_state);
  visit("VibrationState", data.vibration_state);
  visit("Products", data.products);
  visit("HasQuitDuringGameplay", data.has_quit_during_gameplay);
  visit("SessionsCount", data.sessions_count);
  visit("StarterPackIntroducedForFirstTime", data.starter_pack_introduced_for_first_time);
  visit("StarterPackLastAutomaticTriggerAtSessionCount", data.starter_pack_last_automatic_trigger_at_session_count);
  visit("OccurrenceOfCoinUsageTrackedOnDay", data.occurrence_of_coin_usage_tracked_on_day);
  visit("OccurrenceOfCoinUsageOnCurrentDay", data.occurrence_of_coin_usage_on_current_day);
}

Json Write(const auto& field) { return field; }

Json Write(const Stock& stock) {
  if (!stock) return {};
  return Json::TaggedArray(kListTag, Json::ArrayOf(*stock, [](const Product::ProductData& entry) {
                             return Json::TaggedObject(kEntryTag).Set("Id", entry.id).Set("Amount", entry.amount);
                           }));
}

void Read(const JsonReader& json, auto& field) { json.Into(field); }

// The file says null until the first power-up is granted.
void Read(const JsonReader& json, Stock& stock) {
  if (!json.exists() || json.IsNull()) return;
  stock = json.List([](const JsonReader& entry) {
    return Product::ProductData{entry["Id"].Int(0), entry["Amount"].Int(0)};
  });
}

}  // namespace

std::string_view PlayerData::GetDataKey() const { return CommonTypes::PLAYER_DATA_KEY; }

Json PlayerData::ToJson() const {
  Json json = Json::TaggedObject(kRecordTag);
  ForEachMember(*this, [&](std::string_view key, const auto& field) { json.Set(key, Write(field)); });
  return json;
}

PlayerData PlayerData::FromJson(const JsonReader& json) {
  json.Expect(json.IsObject(), "an object");
  PlayerData data;
  ForEachMember(data, [&](std::string_view key, auto& field) { Read(json[key], field); });
  for (int* count : {&data.lives, &data.ticket, &data.currency}) *count = std::max(*count, 0);
  return data;
}

}  // namespace brim
