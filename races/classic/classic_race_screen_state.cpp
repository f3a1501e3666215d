/*
 * Moves two snapshots between the live manager, memory and stored settings. Take copies the
 * manager's present values into a record, Save turns the record into JSON text under its own key,
 * and Load brings it back in a later run. Reading and writing share one field list per record, so
 * both directions use the same keys. Take alone stores nothing: without a Save after it, the next
 * run still sees the older snapshot.
 */
#include "races/classic/classic_race_screen_state.h"

#include <algorithm>

#include "platform/storage/stored_settings.h"
#include "races/classic/classic_race_manager.h"

namespace brim {
namespace {

// A number outside the enumeration reads as a running entry, which is how the button shows it.
void ReadField(const JsonReader& json, ClassicRaceEndStates& field) {
  // The fallback of 0 lies below the accepted range of 1 to TimedOut, so it gives None.
  const int value = json.Int(0);
  field = value >= 1 && value <= static_cast<int>(ClassicRaceEndStates::TimedOut)
              ? static_cast<ClassicRaceEndStates>(value)
              : ClassicRaceEndStates::None;
}

// Participant lists, read and written whole.
void ReadField(const JsonReader& json, std::vector<ClassicRaceParticipant>& field) { field = ReadParticipants(json); }
Json WriteField(const std::vector<ClassicRaceParticipant>& field) { return WriteParticipants(field); }

// Record deduces as const when writing and as mutable when reading, so one list serves both. The
// keys are the stored format: renaming one loses the value saved under the old name, and a field
// missing here is neither saved nor restored.
template <class Record, class Visit>
void VisitButtonState(Record& state, Visit visit) {
  visit("IsParticipating", state.is_participating);
  visit("IsLocked", state.is_locked);
  visit("IsLockVisible", state.is_lock_visible);
  visit("EntryIndex", state.entry_index);
  visit("_endTimeUtc", state.end_time_utc);
  visit("LevelsToBeat", state.levels_to_beat);
  visit("PlayerScore", state.player_score);
  visit("PlayerPosition", state.player_position);
  visit("IsRewardAvailable", state.is_reward_available);
  visit("EndState", state.end_state);
}

// Both participant lists are stored, so the race order comes back as it was shown and is not
// sorted again on load.
template <class Record, class Visit>
void VisitScreenState(Record& state, Visit visit) {
  visit("IsParticipating", state.is_participating);
  visit("EntryIndex", state.entry_index);
  visit("_endTimeUtc", state.end_time_utc);
  visit("LevelsToBeat", state.levels_to_beat);
  visit("Participants", state.participants);
  visit("SortedParticipants", state.sorted_participants);
  visit("EndState", state.end_state);
  visit("IsRewardClaimed", state.is_reward_claimed);
}

// The flush follows each write at once, so the snapshot does not wait for some later save of the
// settings.
void Store(std::string_view key, const Json& json) {
  StoredSettings::Instance().SetString(key, json.Dump());
  StoredSettings::Instance().Flush();
}

}  // namespace

ClassicRaceButtonState ClassicRaceButtonState::Load() { return LoadSnapshot<ClassicRaceButtonState>(kKey); }

void ClassicRaceButtonState::Save() const { Store(kKey, Write()); }

// When the player is not participating, the entry queries give neutral values, such as index 0,
// score 0 and end state None, so an ended entry's numbers do not linger in the record.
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

// An absent value gives the default record without complaint; a present value must be an object.
ClassicRaceButtonState ClassicRaceButtonState::Read(const JsonReader& json) {
  if (!json.exists()) return {};
  json.Expect(json.IsObject(), "the classic race button's state");
  ClassicRaceButtonState state;
  VisitButtonState(state, [&](std::string_view key, auto& field) { ReadField(json[key], field); });
  return state;
}

Json ClassicRaceButtonState::Write() const {
  Json object = Json::Object();
  VisitButtonState(*this, [&](std::string_view key, const auto& field) { object.Set(key, WriteField(field)); });
  return object;
}

ClassicRaceProgressionScreenState ClassicRaceProgressionScreenState::Load() {
  return LoadSnapshot<ClassicRaceProgressionScreenState>(kKey);
}

void ClassicRaceProgressionScreenState::Save() const { Store(kKey, Write()); }

void ClassicRaceProgressionScreenState::Take(const ClassicRaceManager& manager) {
  // The manager hands out spans, which own nothing. Copying them gives the snapshot its own
  // participants, so later score changes in the live entry cannot alter what was last shown.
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

// Searches the snapshot's order, not the live race, and counts from zero: with ids a, b and c in
// that order, c gives 2.
int ClassicRaceProgressionScreenState::GetPosition(std::string_view player_id) const {
  auto found = std::ranges::find(sorted_participants, player_id, &ClassicRaceParticipant::id);
  return found == sorted_participants.end() ? -1 : static_cast<int>(found - sorted_participants.begin());
}

ClassicRaceProgressionScreenState ClassicRaceProgressionScreenState::Read(const JsonReader& json) {
  if (!json.exists()) return {};
  json.Expect(json.IsObject(), "the classic race screen's state");
  ClassicRaceProgressionScreenState state;
  VisitScreenState(state, [&](std::string_view key, auto& field) { ReadField(json[key], field); });
  return state;
}

// Every listed field is written, even at its default value, so the text holds the whole record and
// replaces the earlier one completely.
Json ClassicRaceProgressionScreenState::Write() const {
  Json object = Json::Object();
  VisitScreenState(*this, [&](std::string_view key, const auto& field) { object.Set(key, WriteField(field)); });
  return object;
}

}  // namespace brim
