#include "core/player/player_data.h"

#include <algorithm>
#include <map>

#include "core/common/common_types.h"
#include "platform/base/math.h"
#include "platform/storage/data_folder.h"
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

// The file says null until the first power-up is granted. The stock holds one entry for each kind, so entries of one
// id, which the game never writes, are read as one, in the place of the first, with their amounts added up; an entry
// that comes to 0 or less is no stock at all.
void Read(const JsonReader& json, Stock& stock) {
  if (!json.exists() || json.IsNull()) return;
  std::vector<Product::ProductData> entries;
  std::map<int, std::size_t> place_of_id;
  for (const JsonReader& item : json.Items()) {
    const Product::ProductData entry{item["Id"].Int(0), item["Amount"].Int(0)};
    const auto [place, is_new] = place_of_id.try_emplace(entry.id, entries.size());
    if (is_new) {
      entries.push_back(entry);
    } else {
      int& amount = entries[place->second].amount;
      amount = SaturateToInt(std::int64_t{amount} + entry.amount);
    }
  }
  std::erase_if(entries, [](const Product::ProductData& entry) { return entry.amount <= 0; });
  stock = std::move(entries);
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
  // What the game could not write back whole it must not take on: the next save would be refused.
  json.Expect(data.ToJson().Dump().size() <= DataFolder::kLargestFile, "a record that the game can write back");
  return data;
}

}  // namespace brim
