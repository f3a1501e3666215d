/*
 * Turns race records into JSON and back, and keeps count of the levels played after an entry gives
 * a reward or ends. VisitFields is the one list of EntryFollowUp's keys, and both Read and
 * WriteInto walk it, so reading and writing cannot drift apart. The counting methods change only
 * the record in memory; it has to be written into its entry and stored afterwards.
 */
#include "races/shared/race_records.h"

#include <limits>

#include "platform/base/math.h"

namespace brim {
namespace {

// Calls `visit` with every field and its key, in stored order.
template <class Record, class Visit>
void VisitFields(Record& record, Visit visit) {
  // These keys are the stored format. A renamed key is no longer found in records already saved,
  // and a new field without a line here is neither read nor written.
  visit("HasRewardEverBeenAvailable", record.has_reward_ever_been_available);
  visit("LevelsPlayedSinceLastTimeRewardBecameAvailableCount",
        record.levels_played_since_last_time_reward_became_available_count);
  visit("LevelsPlayedSinceEventEndedCount", record.levels_played_since_event_ended_count);
  visit("LevelsPlayedSinceProgressionScreenShownAfterEventEndedCount",
        record.levels_played_since_progression_screen_shown_after_event_ended_count);
  visit("LevelsPlayedSinceEventEndedWhileNoRewardAvailableCount",
        record.levels_played_since_event_ended_while_no_reward_available_count);
  visit("HasProgressionScreenBeenShownSinceReachingFirstCheckpoint",
        record.has_progression_screen_been_shown_since_reaching_first_checkpoint);
  visit("HasProgressionScreenBeenShownSinceEventEnded", record.has_progression_screen_been_shown_since_event_ended);
  visit("HasProgressionScreenBeenShownSincePlayerLost", record.has_progression_screen_been_shown_since_player_lost);
}

// Adds in 64 bits and then saturates, so a count at the int maximum stays there instead of
// overflowing.
void Raise(int& count) { count = SaturateToInt(std::int64_t{count} + 1); }

}  // namespace

SerializableDateTime SerializableDateTime::Read(const JsonReader& json) {
  const std::string text = json["SerializedValue"].String("");
  // An empty text stays unset, while an unreadable one becomes a set zero date. Value() is the
  // same for both, but the two do not compare equal.
  if (text.empty()) return {};
  return DateTime::Parse(text).value_or(DateTime());
}

Json SerializableDateTime::Write() const { return Json::Object().Set("SerializedValue", SerializedValue()); }

std::vector<RewardInfos> ReadRaceRewards(const JsonReader& json) {
  return json.List([](const JsonReader& reward) {
    // Below 0, a reward would take what it names.
    const JsonReader amount = reward["rewardAmount"];
    // A reward with no amount is read as 0.
    return RewardInfos{reward["rewardType"].Enum(kRewardTypeNames, RewardType::Coins),
                       amount.exists() ? amount.IntBetween(0, std::numeric_limits<int>::max()) : 0};
  });
}

Json WriteRaceRewards(std::span<const RewardInfos> rewards) {
  return Json::ArrayOf(rewards, [](const RewardInfos& reward) -> Json {
    return Json::Object().Set("rewardType", reward.reward_type).Set("rewardAmount", reward.reward_amount);
  });
}

void StoreRaceRecord(std::string_view key, const Json& record, std::string_view log_prefix, std::string_view name) {
  const std::string text = record.Dump();
  LogInfo("{}Saving {} data:\n{}", log_prefix, name, text);
  StoredSettings::Instance().SetString(key, text);
}

EntryFollowUp EntryFollowUp::Read(const JsonReader& entry) {
  EntryFollowUp record;
  VisitFields(record, [&](std::string_view key, auto& field) { ReadField(entry[key], field); });
  return record;
}

void EntryFollowUp::WriteInto(Json& entry) const {
  VisitFields(*this, [&](std::string_view key, const auto& field) { entry.Set(key, WriteField(field)); });
}

void EntryFollowUp::CountLevelAfterEnd(bool is_reward_available) {
  // Three levels after the end, then the screen, then two more levels give 5 here and 2 in the
  // count since the screen was shown.
  Raise(levels_played_since_event_ended_count);
  if (has_progression_screen_been_shown_since_event_ended)
    Raise(levels_played_since_progression_screen_shown_after_event_ended_count);
  if (!is_reward_available) Raise(levels_played_since_event_ended_while_no_reward_available_count);
}

void EntryFollowUp::CountLevelForRewards(int available_before, int available_now) {
  // Counts before the flag is set, so the level that brings the first reward is not counted. Going
  // from 0 to 1 waiting leaves the count at 0, a level that stays at 1 makes it 1, and going from
  // 1 to 2 resets it to 0. A drop in waiting rewards does not reset it.
  if (has_reward_ever_been_available) Raise(levels_played_since_last_time_reward_became_available_count);
  if (available_now > 0) has_reward_ever_been_available = true;
  if (available_now > available_before) levels_played_since_last_time_reward_became_available_count = 0;
}

void EntryFollowUp::OnShownAfterEnd(bool has_won) {
  // From here on CountLevelAfterEnd also raises the count of levels since the screen was shown.
  has_progression_screen_been_shown_since_event_ended = true;
  if (!has_won) has_progression_screen_been_shown_since_player_lost = true;
}

}  // namespace brim
