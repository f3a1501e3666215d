// What the stored records of both races are made of, and how a record gets into and out of the stored settings.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/rewards.h"
#include "platform/storage/json.h"
#include "platform/storage/json_fields.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/date_time.h"

namespace brim {

// A date that is stored as {"SerializedValue": round-trip text}; one that was never set has an empty text.
class SerializableDateTime {
 public:
  SerializableDateTime() = default;
  SerializableDateTime(DateTime value) : value_(value) {}

  // A text that is no date reads as the zero date.
  static SerializableDateTime Read(const JsonReader& json);
  Json Write() const;

  // The zero date when never set.
  DateTime Value() const { return value_.value_or(DateTime()); }
  std::string SerializedValue() const { return value_ ? value_->ToRoundTripText() : std::string(); }

  bool operator==(const SerializableDateTime&) const = default;

 private:
  std::optional<DateTime> value_;
};

// [{"rewardType": 0, "rewardAmount": 50}, ...]. A kind may be read by its name too.
std::vector<RewardInfos> ReadRaceRewards(const JsonReader& json);
Json WriteRaceRewards(std::span<const RewardInfos> rewards);

// What the player has played and seen since an entry gave a reward or ended: it decides when the home page presents an
// entry and when it lets one go. Stored as members of the entry's own object.
struct EntryFollowUp {
  bool has_reward_ever_been_available = false;
  int levels_played_since_last_time_reward_became_available_count = 0;
  int levels_played_since_event_ended_count = 0;
  int levels_played_since_progression_screen_shown_after_event_ended_count = 0;
  int levels_played_since_event_ended_while_no_reward_available_count = 0;
  bool has_progression_screen_been_shown_since_reaching_first_checkpoint = false;
  bool has_progression_screen_been_shown_since_event_ended = false;
  bool has_progression_screen_been_shown_since_player_lost = false;

  static EntryFollowUp Read(const JsonReader& entry);
  void WriteInto(Json& entry) const;

  void CountLevelAfterEnd(bool is_reward_available);
  // After every level, with the number of rewards that waited before it and that wait now.
  void CountLevelForRewards(int available_before, int available_now);
  void OnShownAfterEnd(bool has_won);

  bool operator==(const EntryFollowUp&) const = default;
};

// A manager's state, which has a static Read. None, with a line in the log, when it is absent, empty or damaged.
template <class State>
std::optional<State> TryLoadRaceState(std::string_view key, std::string_view log_prefix) {
  const StoredSettings& settings = StoredSettings::Instance();
  const std::string text = settings.GetString(key);
  if (text.empty()) {
    LogInfo("{}{} under \"{}\".", log_prefix, settings.HasKey(key) ? "The value is empty" : "No state is stored", key);
    return std::nullopt;
  }
  std::optional<State> state = StoredSettings::Instance().ReadRecord(key, &State::Read);
  if (state) {
    LogInfo("{}Loaded {}:\n{}", log_prefix, key, text);
  } else {
    LogError("{}Could not read {}:\n{}", log_prefix, key, text);
  }
  return state;
}

// What a button or a screen showed last. The default record when it is absent or damaged.
template <class Snapshot>
Snapshot LoadSnapshot(std::string_view key) {
  return StoredSettings::Instance().ReadRecord(key, &Snapshot::Read).value_or(Snapshot{});
}

// The same, with the stored text in the log as `name`'s.
template <class Snapshot>
Snapshot LoadLoggedSnapshot(std::string_view key, std::string_view log_prefix, std::string_view name) {
  const std::string text = StoredSettings::Instance().GetString(key);
  if (!text.empty()) LogInfo("{}Loading {} data:\n{}", log_prefix, name, text);
  return LoadSnapshot<Snapshot>(key);
}

// Stores a record's text under `key`, and puts it in the log as `name`'s. The settings are written out later.
void StoreRaceRecord(std::string_view key, const Json& record, std::string_view log_prefix, std::string_view name);

}  // namespace brim
