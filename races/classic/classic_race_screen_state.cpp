#include "races/classic/classic_race_screen_state.h"

#include <algorithm>

#include "platform/storage/stored_settings.h"
#include "races/classic/classic_race_manager.h"

namespace brim {
namespace {

// A number outside the enumeration reads as a running entry, which is how the button shows it.
ClassicRaceEndStates ReadEndState(const JsonReader& json) {
  const int value = json.Int(0);
  return value >= 1 && value <= 3 ? static_cast<ClassicRaceEndStates>(value) : ClassicRaceEndStates::None;
}

void Store(std::string_view key, const Json& json) {
  StoredSettings::Instance().SetString(key, json.Dump());
  StoredSettings::Instance().Flush();
}

}  // namespace

ClassicRaceButtonState ClassicRaceButtonState::Load() { return LoadSnapshot<ClassicRaceButtonState>(kKey); }

void ClassicRaceButtonState::Save() const { Store(kKey, Write()); }

void ClassicRaceButtonState::Take(const ClassicRaceManager& manager) {
  is_participating = manager.IsParticipating();
  is_locked = manager.IsLocked();
  is_lock_visible = manager.IsLockVisible();
  entry_index = manager.CurrentEntryEntryIndex();
  end_time_utc = manager.CurrentEntryEndTimeUtc();
  levels_to_beat = manager.CurrentEntryLevelsToBeat();
  player_score = manager.CurrentEntryPlayerScore();
  player_position = manager.CurrentEntryPlayerPosition();
  is_reward_available = manager.CurrentEntryIsRewardAvailable();
  end_state = manager.CurrentEntryEndState();
}

ClassicRaceButtonState ClassicRaceButtonState::Read(const JsonReader& json) {
  if (!json.exists()) return {};
  json.Expect(json.IsObject(), "the classic race button's state");
  ClassicRaceButtonState state;
  json["IsParticipating"].Into(state.is_participating);
  json["IsLocked"].Into(state.is_locked);
  json["IsLockVisible"].Into(state.is_lock_visible);
  json["EntryIndex"].Into(state.entry_index);
  if (json["_endTimeUtc"].exists()) state.end_time_utc = SerializableDateTime::Read(json["_endTimeUtc"]);
  json["LevelsToBeat"].Into(state.levels_to_beat);
  json["PlayerScore"].Into(state.player_score);
  json["PlayerPosition"].Into(state.player_position);
  json["IsRewardAvailable"].Into(state.is_reward_available);
  state.end_state = ReadEndState(json["EndState"]);
  return state;
}

Json ClassicRaceButtonState::Write() const {
  return Json::Object()
      .Set("IsParticipating", is_participating)
      .Set("IsLocked", is_locked)
      .Set("IsLockVisible", is_lock_visible)
      .Set("EntryIndex", entry_index)
      .Set("_endTimeUtc", end_time_utc.Write())
      .Set("LevelsToBeat", levels_to_beat)
      .Set("PlayerScore", player_score)
      .Set("PlayerPosition", player_position)
      .Set("IsRewardAvailable", is_reward_available)
      .Set("EndState", end_state);
}

ClassicRaceProgressionScreenState ClassicRaceProgressionScreenState::Load() {
  return LoadSnapshot<ClassicRaceProgressionScreenState>(kKey);
}

void ClassicRaceProgressionScreenState::Save() const { Store(kKey, Write()); }

void ClassicRaceProgressionScreenState::Take(const ClassicRaceManager& manager) {
  const auto copy = [](std::span<const ClassicRaceParticipant> list) {
    return std::vector<ClassicRaceParticipant>(list.begin(), list.end());
  };
  participants = copy(manager.CurrentEntryParticipants());
  sorted_participants = copy(manager.CurrentEntrySortedParticipants());
  is_participating = manager.IsParticipating();
  entry_index = manager.CurrentEntryEntryIndex();
  end_time_utc = manager.CurrentEntryEndTimeUtc();
  levels_to_beat = manager.CurrentEntryLevelsToBeat();
  end_state = manager.CurrentEntryEndState();
  is_reward_claimed = manager.CurrentEntryIsRewardClaimed();
}

int ClassicRaceProgressionScreenState::GetPosition(std::string_view player_id) const {
  auto found = std::ranges::find(sorted_participants, player_id, &ClassicRaceParticipant::id);
  return found == sorted_participants.end() ? -1 : static_cast<int>(found - sorted_participants.begin());
}

ClassicRaceProgressionScreenState ClassicRaceProgressionScreenState::Read(const JsonReader& json) {
  if (!json.exists()) return {};
  json.Expect(json.IsObject(), "the classic race screen's state");
  ClassicRaceProgressionScreenState state;
  json["IsParticipating"].Into(state.is_participating);
  json["EntryIndex"].Into(state.entry_index);
  if (json["_endTimeUtc"].exists()) state.end_time_utc = SerializableDateTime::Read(json["_endTimeUtc"]);
  json["LevelsToBeat"].Into(state.levels_to_beat);
  state.participants = ReadParticipants(json["Participants"]);
  state.sorted_participants = ReadParticipants(json["SortedParticipants"]);
  state.end_state = ReadEndState(json["EndState"]);
  json["IsRewardClaimed"].Into(state.is_reward_claimed);
  return state;
}

Json ClassicRaceProgressionScreenState::Write() const {
  return Json::Object()
      .Set("IsParticipating", is_participating)
      .Set("EntryIndex", entry_index)
      .Set("_endTimeUtc", end_time_utc.Write())
      .Set("LevelsToBeat", levels_to_beat)
      .Set("Participants", WriteParticipants(participants))
      .Set("SortedParticipants", WriteParticipants(sorted_participants))
      .Set("EndState", end_state)
      .Set("IsRewardClaimed", is_reward_claimed);
}

}  // namespace brim
