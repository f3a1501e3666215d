/*
 * Keeps the score of one entry as a growing list of scores, applies level results to it, and
 * converts the entry, its summary and the whole race state to and from JSON. A level result
 * reaches RaceSoloEntry::AddScoreEvent, which passes its list to the free function of the same
 * name and caches the checkpoint index it answers; rewards are then counted from that index.
 * Reading and writing share one visitor for each flat record, so keys and order cannot drift
 * apart. The scoring functions expect checkpoints in rising order of points.
 */
#include "races/solo/race_solo_entry.h"

#include <algorithm>

#include "platform/base/log.h"

namespace brim {
namespace {

constexpr std::string_view kLogPrefix = "[Race Solo] ";

// An end state that no version wrote reads as running, so that the entry can still end.
RaceSoloEndStates ReadEndState(const JsonReader& json) {
  const int value = json.Int(0);
  // The range is tested before the cast, so a stored 3 or -1 becomes None. TimedOut serves as the
  // upper bound and has to stay the highest value of the enum.
  return value >= 0 && value <= static_cast<int>(RaceSoloEndStates::TimedOut) ? static_cast<RaceSoloEndStates>(value)
                                                                              : RaceSoloEndStates::None;
}

// Overload resolution picks this for the summary's end state, so VisitSummary needs no special
// case for the range check.
void ReadField(const JsonReader& json, RaceSoloEndStates& field) { field = ReadEndState(json); }

// Calls `visit` with every field of the entry's fixed part and its key, in stored order.
template <class Record, class Visit>
void VisitEntryData(Record& data, Visit visit) {
  // Record is const when writing and mutable when reading. A key changed here changes for both,
  // and values stored under the old key are then no longer found.
  visit("WeekInYearIndex", data.week_in_year_index);
  visit("EventInWeekIndex", data.event_in_week_index);
  visit("StartTimeUtc", data.start_time_utc);
  visit("EndTimeUtc", data.end_time_utc);
  visit("ConfigurationIndex", data.configuration_index);
  visit("Configuration", data.configuration);
  visit("EntryIndex", data.entry_index);
  visit("JoinTimeUtc", data.join_time_utc);
  visit("JoinSessionIndex", data.join_session_index);
  visit("JoinLevel", data.join_level);
}

// Calls `visit` with every field of the summary and its key, in stored order.
template <class Record, class Visit>
void VisitSummary(Record& record, Visit visit) {
  visit("WeekInYearIndex", record.week_in_year_index);
  visit("EventInWeekIndex", record.event_in_week_index);
  visit("StartTimeUtc", record.start_time_utc);
  visit("EndTimeUtc", record.end_time_utc);
  visit("LevelBracketIndex", record.level_bracket_index);
  visit("ConfigurationIndex", record.configuration_index);
  visit("CheckpointsCount", record.checkpoints_count);
  visit("EntryIndex", record.entry_index);
  visit("JoinTimeUtc", record.join_time_utc);
  visit("JoinSessionIndex", record.join_session_index);
  visit("JoinLevel", record.join_level);
  visit("Score", record.score);
  visit("CheckpointRewardsClaimedCount", record.checkpoint_rewards_claimed_count);
  visit("EndState", record.end_state);
  visit("EndSessionIndex", record.end_session_index);
  visit("LastCheckpointReachedIndex", record.last_checkpoint_reached_index);
}

RaceSoloEntryData ReadEntryData(const JsonReader& json) {
  RaceSoloEntryData data;
  VisitEntryData(data, [&](std::string_view key, auto& field) { ReadField(json[key], field); });
  return data;
}

Json WriteEntryData(const RaceSoloEntryData& data) {
  Json json = Json::Object();
  VisitEntryData(data, [&](std::string_view key, const auto& field) { json.Set(key, WriteField(field)); });
  return json;
}

LastRaceSoloEntry ReadSummary(const JsonReader& json) {
  LastRaceSoloEntry summary;
  VisitSummary(summary, [&](std::string_view key, auto& field) { ReadField(json[key], field); });
  return summary;
}

Json WriteSummary(const LastRaceSoloEntry& summary) {
  Json json = Json::Object();
  VisitSummary(summary, [&](std::string_view key, const auto& field) { json.Set(key, WriteField(field)); });
  return json;
}

// Writes a line for each member and recurses into objects with a deeper indent. The first item
// decides how an array is printed: objects are expanded one after another with no line between
// them, while numbers and empty arrays are dumped as one value after the name.
void AppendContents(const JsonReader& json, const std::string& prefix, std::string& text) {
  for (const auto& [name, value] : json.Members()) {
    if (value.IsObject()) {
      text += fmt::format("{}{}:\n", prefix, name);
      AppendContents(value, prefix + "    ", text);
    } else if (value.IsArray() && !value.Items().empty() && value.Items().front().IsObject()) {
      text += fmt::format("{}{}:\n", prefix, name);
      for (const JsonReader& item : value.Items()) AppendContents(item, prefix + "    ", text);
    } else {
      text += fmt::format("{}{}: {}\n", prefix, name, value.Dump());
    }
  }
}

}  // namespace

std::string_view ToString(RaceSoloScoreEvent score_event) {
  switch (score_event) {
    case RaceSoloScoreEvent::LevelWon:
      return "LevelWon";
    case RaceSoloScoreEvent::LevelLost:
      return "LevelLost";
    case RaceSoloScoreEvent::LevelQuit:
      return "LevelQuit";
  }
  // Reached only with a value outside the enum.
  return "";
}

namespace RaceSoloUtils {

int GetScore(std::span<const int> score_progression) {
  return score_progression.empty() ? 0 : score_progression.back();
}

int GetScore(std::span<const int> score_progression, int index) {
  // The size is cast before 1 is subtracted, so an empty list gives -1 and not a huge unsigned
  // number. For scores 1, 2, 3, position 7 answers 3 and position -1 answers 0.
  index = std::min(index, static_cast<int>(score_progression.size()) - 1);
  return index < 0 ? 0 : score_progression[index];
}

// The pointer must not be null. For scores 1, 2, 3, a position of 7 becomes 2 and -4 becomes -1,
// so the caller can go on from a position that matches the score returned.
int GetScore(std::span<const int> score_progression, int* index) {
  *index = std::max(std::min(*index, static_cast<int>(score_progression.size()) - 1), -1);
  return *index < 0 ? 0 : score_progression[*index];
}

int GetLastCheckpointReachedIndex(int score, std::span<const Checkpoint> checkpoints) {
  // Searching from the top makes the first match the highest one. On the built-in ladder a score
  // of 7 meets 2, 4 and 6 points and answers index 2.
  for (int index = static_cast<int>(checkpoints.size()) - 1; index >= 0; --index) {
    if (checkpoints[index].points_required <= score) return index;
  }
  return -1;
}

bool IsAtCheckpointOrFloor(int score, std::span<const Checkpoint> checkpoints) {
  // Points must match exactly: on the built-in ladder 6 is at a checkpoint and 7 is not. A loss
  // takes nothing from a score that stands on a checkpoint or at zero.
  return score <= 0 || std::ranges::any_of(checkpoints, [&](const Checkpoint& checkpoint) {
           return checkpoint.points_required == score;
         });
}

int CalculateAvailableRewardsAtScore(int score, std::span<const Checkpoint> checkpoints,
                                     std::span<const int> claimed_indices) {
  int available = 0;
  // When no checkpoint is reached the bound is -1 and the loop does not run. On the built-in
  // ladder, score 7 with index 0 claimed leaves indices 1 and 2, so the answer is 2.
  for (int index = 0; index <= GetLastCheckpointReachedIndex(score, checkpoints); ++index) {
    if (!checkpoints[index].rewards.empty() && std::ranges::find(claimed_indices, index) == claimed_indices.end())
      ++available;
  }
  return available;
}

int AddScoreEvent(RaceSoloScoreEvent score_event, std::vector<int>& score_progression,
                  std::span<const Checkpoint> checkpoints) {
  const int score = GetScore(score_progression);
  const int last = GetLastCheckpointReachedIndex(score, checkpoints);
  const int count = static_cast<int>(checkpoints.size());
  // On an empty ladder both sides are -1, so this return also protects the call to back() below.
  if (last == count - 1) return last;
  switch (score_event) {
    case RaceSoloScoreEvent::LevelWon: {
      const int top = checkpoints.back().points_required;
      // A win that reaches the top is stored as exactly the top score. On the built-in ladder 33
      // becomes 34 and answers index 8; 34 becomes 35 and answers index 9, the last.
      if (score + 1 < top) {
        score_progression.push_back(score + 1);
        return GetLastCheckpointReachedIndex(score + 1, checkpoints);
      }
      if (score != top) score_progression.push_back(top);
      return count - 1;
    }
    case RaceSoloScoreEvent::LevelLost:
    case RaceSoloScoreEvent::LevelQuit: {
      // The fall ends at the last checkpoint reached, or at 0 before the first. On the built-in
      // ladder 11 falls to 8 and 1 falls to 0, while 8 stays and appends nothing. The reached
      // index is the same before and after.
      const int floor = last < 0 ? 0 : checkpoints[last].points_required;
      if (score != floor) score_progression.push_back(floor);
      return last;
    }
  }
  LogError("{}Not implemented {}", kLogPrefix, static_cast<int>(score_event));
  return last;
}

}  // namespace RaceSoloUtils

RaceSoloEntry RaceSoloEntry::Read(const JsonReader& json) {
  RaceSoloEntry entry(ReadEntryData(json["_data"]));
  entry.score_progression_ =
      json["_cachedScoreProgression"].exists() ? json["_cachedScoreProgression"].Ints() : std::vector<int>{};
  // The ladder has to be loaded already, as it sets the upper bound: a stored 12 on a ladder of
  // ten becomes 9. An empty ladder makes both bounds -1, which clamp accepts. The index is taken
  // as stored and not worked out again from the scores.
  entry.last_checkpoint_reached_index_ =
      std::clamp(json["_cachedLastCheckpointReachedIndex"].Int(-1), -1, entry.CheckpointsCount() - 1);
  if (json["CheckpointRewardsClaimedIndices"].exists())
    entry.checkpoint_rewards_claimed_indices = json["CheckpointRewardsClaimedIndices"].Ints();
  entry.end_state = ReadEndState(json["EndState"]);
  entry.end_session_index = json["EndSessionIndex"].Int(0);
  // The follow-up's fields sit beside the entry's own keys in the same object, not in a nested
  // one; Write adds them the same way.
  entry.follow_up = EntryFollowUp::Read(json);
  return entry;
}

Json RaceSoloEntry::Write() const {
  Json json = Json::Object()
                  .Set("_data", WriteEntryData(data_))
                  .Set("_cachedScoreProgression", Json::ArrayOf(score_progression_))
                  .Set("_cachedLastCheckpointReachedIndex", last_checkpoint_reached_index_)
                  .Set("CheckpointRewardsClaimedIndices", Json::ArrayOf(checkpoint_rewards_claimed_indices))
                  .Set("EndState", end_state)
                  .Set("EndSessionIndex", end_session_index);
  follow_up.WriteInto(json);
  return json;
}

// Relies on the last checkpoint asking for the most points.
int RaceSoloEntry::MaxScore() const { return Checkpoints().empty() ? 0 : Checkpoints().back().points_required; }

int RaceSoloEntry::AvailableRewardsCount() const {
  int available = 0;
  // Uses the cached index, not the score, so it is right only while AddScoreEvent keeps the two in
  // step. A fresh entry has index -1 and counts nothing. Reached checkpoints without rewards are
  // skipped, or the entry would seem to have something left to claim.
  for (int index = 0; index <= last_checkpoint_reached_index_ && index < CheckpointsCount(); ++index) {
    if (!Checkpoints()[index].rewards.empty() && !IsRewardClaimed(index)) ++available;
  }
  return available;
}

bool RaceSoloEntry::IsRewardClaimed(int checkpoint_index) const {
  return std::ranges::find(checkpoint_rewards_claimed_indices, checkpoint_index) !=
         checkpoint_rewards_claimed_indices.end();
}

std::pair<int, int> RaceSoloEntry::GetMinMaxPointsForCheckpoint(int checkpoint_index) const {
  if (checkpoint_index < 0 || checkpoint_index >= CheckpointsCount()) return {-1, -1};
  // On the built-in ladder index 5 gives (12, 16).
  const int low = checkpoint_index == 0 ? 0 : Checkpoints()[checkpoint_index - 1].points_required;
  return {low, Checkpoints()[checkpoint_index].points_required};
}

void RaceSoloEntry::AddScoreEvent(RaceSoloScoreEvent score_event) {
  // The scores and the cached index change together here; appending a score by another route would
  // leave the index stale.
  last_checkpoint_reached_index_ = RaceSoloUtils::AddScoreEvent(score_event, score_progression_, Checkpoints());
}

LastRaceSoloEntry RaceSoloEntry::GetEndState() const {
  // The values are matched to LastRaceSoloEntry by position, so they must follow its declaration
  // order. Many neighbours are ints, and two swapped ones would still compile. The fifth value,
  // the bracket index, is fixed at 0 because ladders come from the first bracket.
  return {data_.week_in_year_index,
          data_.event_in_week_index,
          data_.start_time_utc.Value(),
          data_.end_time_utc.Value(),
          0,
          data_.configuration_index,
          CheckpointsCount(),
          data_.entry_index,
          data_.join_time_utc.Value(),
          data_.join_session_index,
          data_.join_level,
          Score(),
          static_cast<int>(checkpoint_rewards_claimed_indices.size()),
          end_state,
          end_session_index,
          last_checkpoint_reached_index_};
}

RaceSoloState RaceSoloState::Read(const JsonReader& json) {
  RaceSoloState state;
  json["IsParticipating"].Into(state.is_participating);
  json["IsLocked"].Into(state.is_locked);
  json["IsLockVisible"].Into(state.is_lock_visible);
  // The participation flag has to be read before this line. Outside an entry the stored record is
  // ignored and the default one stays, matching Write, which stores an empty entry under the same
  // key in that case.
  if (state.is_participating) state.current_entry_state = RaceSoloEntry::Read(json["CurrentEntryState"]);
  state.last_entry_state = ReadSummary(json["LastEntryState"]);
  json["HasOnboardingPopupBeenShown"].Into(state.has_onboarding_popup_been_shown);
  json["HasFirstTimeProgressionAnimationBeenShown"].Into(state.has_first_time_progression_animation_been_shown);
  json["EventsPlayedCount"].Into(state.events_played_count);
  json["EventEntriesCount"].Into(state.event_entries_count);
  return state;
}

Json RaceSoloState::Write() const {
  return Json::Object()
      .Set("IsParticipating", is_participating)
      .Set("IsLocked", is_locked)
      .Set("IsLockVisible", is_lock_visible)
      .Set("CurrentEntryState", (is_participating ? current_entry_state : RaceSoloEntry()).Write())
      .Set("LastEntryState", WriteSummary(last_entry_state))
      .Set("HasOnboardingPopupBeenShown", has_onboarding_popup_been_shown)
      .Set("HasFirstTimeProgressionAnimationBeenShown", has_first_time_progression_animation_been_shown)
      .Set("EventsPlayedCount", events_played_count)
      .Set("EventEntriesCount", event_entries_count);
}

std::string RaceSoloState::ContentsToString(std::string_view line_prefix) const {
  std::string text;
  // Prints what Write would store, by parsing its output again, so a field added to Write shows up
  // in the logs with no change here.
  AppendContents(JsonReader::Parse(Write().Dump(), "state"), std::string(line_prefix), text);
  return text;
}

bool RaceSoloState::IsDefault() const {
  // The whole summary is compared with an untouched one. The current entry needs no comparison,
  // since it has meaning only while participating and that flag is tested.
  return !is_locked && !is_lock_visible && !is_participating && last_entry_state == LastRaceSoloEntry{} &&
         !has_onboarding_popup_been_shown && events_played_count == 0 && event_entries_count == 0;
}

}  // namespace brim
