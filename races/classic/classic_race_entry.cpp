/*
 * Saves and loads the race's state as JSON, keeps an entry's rankings up to date and judges the
 * player's result. The keys of a record are named in one place, and Read and Write both send a
 * visitor through it, so the two directions stay in step. New scores enter an entry through
 * UpdateParticipantsLists, which also records who has reached the target and in what order.
 * JudgeEntry and GetEndState work from those lists, so the update has to come before them.
 */
#include "races/classic/classic_race_entry.h"

#include <algorithm>
#include <array>

#include "platform/base/log.h"

namespace brim {
namespace {

// A number outside the enumeration makes the whole state unreadable.
void ReadField(const JsonReader& json, ClassicRaceEndStates& field) {
  // A missing key leaves the field at its default.
  if (json.exists())
    field = static_cast<ClassicRaceEndStates>(json.IntBetween(0, static_cast<int>(ClassicRaceEndStates::TimedOut)));
}

// ToString indexes this by the state's number, so the order must follow the enumeration.
constexpr std::array<std::string_view, 4> kEndStateNames{"None", "Won", "Lost", "TimedOut"};

// Record is deduced as const when writing and as mutable when reading, which lets one list serve
// both. The keys are the saved format: after a rename, values stored under the old key are no
// longer found.
template <class Record, class Visit>
void VisitParticipant(Record& participant, Visit visit) {
  visit("Id", participant.id);
  visit("Nickname", participant.nickname);
  visit("AvatarPicture", participant.avatar_picture);
  visit("AvatarFrame", participant.avatar_frame);
  visit("Score", participant.score);
}

template <class Record, class Visit>
void VisitData(Record& data, Visit visit) {
  visit("PlayFabEventId", data.play_fab_event_id);
  visit("WeekInYearIndex", data.week_in_year_index);
  visit("EventInWeekIndex", data.event_in_week_index);
  visit("StartTimeUtc", data.start_time_utc);
  visit("EndTimeUtc", data.end_time_utc);
  visit("DifficultyIndex", data.difficulty_index);
  visit("LevelsToBeat", data.levels_to_beat);
  visit("LevelsToBeatIndex", data.levels_to_beat_index);
  visit("EntryIndex", data.entry_index);
  visit("EntryInEventIndex", data.entry_in_event_index);
  visit("JoinTimeUtc", data.join_time_utc);
  visit("JoinSessionIndex", data.join_session_index);
  visit("JoinLevel", data.join_level);
}

// Holds what VisitData does without the PlayFab event id, and adds how the entry ended.
template <class Record, class Visit>
void VisitPrevious(Record& previous, Visit visit) {
  visit("WeekInYearIndex", previous.week_in_year_index);
  visit("EventInWeekIndex", previous.event_in_week_index);
  visit("StartTimeUtc", previous.start_time_utc);
  visit("EndTimeUtc", previous.end_time_utc);
  visit("DifficultyIndex", previous.difficulty_index);
  visit("LevelsToBeatIndex", previous.levels_to_beat_index);
  visit("LevelsToBeat", previous.levels_to_beat);
  visit("EntryIndex", previous.entry_index);
  visit("EntryInEventIndex", previous.entry_in_event_index);
  visit("JoinTimeUtc", previous.join_time_utc);
  visit("JoinSessionIndex", previous.join_session_index);
  visit("JoinLevel", previous.join_level);
  visit("EndSessionIndex", previous.end_session_index);
  visit("EndState", previous.end_state);
  visit("PlayerScore", previous.player_score);
  visit("PlayerPosition", previous.player_position);
  visit("IsRewardClaimed", previous.is_reward_claimed);
}

// The entry's fields after its three lists.
template <class Record, class Visit>
void VisitEntryFlags(Record& entry, Visit visit) {
  // These keys lie beside the three lists, not inside `_data`.
  visit("IsRewardClaimed", entry.is_reward_claimed);
  visit("EndSessionIndex", entry.end_session_index);
  visit("EndState", entry.end_state);
  visit("HasRewardEverBeenAvailable", entry.has_reward_ever_been_available);
  visit("LevelsPlayedSinceLastTimeRewardBecameAvailableCount",
        entry.levels_played_since_last_time_reward_became_available_count);
  visit("LevelsPlayedSinceEventEndedCount", entry.levels_played_since_event_ended_count);
  visit("LevelsPlayedSinceProgressionScreenShownAfterEventEndedCount",
        entry.levels_played_since_progression_screen_shown_after_event_ended_count);
  visit("LevelsPlayedSinceEventEndedWhileNoRewardAvailableCount",
        entry.levels_played_since_event_ended_while_no_reward_available_count);
  visit("HasProgressionScreenBeenShownSinceEventEnded", entry.has_progression_screen_been_shown_since_event_ended);
  visit("HasProgressionScreenBeenShownSinceEventEndedAndPlayerDidNotWin",
        entry.has_progression_screen_been_shown_since_event_ended_and_player_did_not_win);
  visit("HasProgressionScreenBeenShownSincePlayerLost", entry.has_progression_screen_been_shown_since_player_lost);
}

template <class Record, class Visit>
void VisitState(Record& state, Visit visit) {
  visit("IsParticipatingInRace", state.is_participating_in_race);
  visit("IsLocked", state.is_locked);
  visit("IsLockVisible", state.is_lock_visible);
  visit("CurrentEntryState", state.current_entry_state);
  visit("PreviousEntryState", state.previous_entry_state);
  visit("HasOnboardingPopupBeenShown", state.has_onboarding_popup_been_shown);
  visit("EventsPlayedCount", state.events_played_count);
  visit("EventEntriesCount", state.event_entries_count);
}

// With a target of 10, a score of 13 becomes 10 and -2 becomes 0. A negative target is taken as 0,
// because std::clamp needs its lower bound to be no greater than its upper one.
void ClampScores(std::vector<ClassicRaceParticipant>& list, int levels_to_beat) {
  for (ClassicRaceParticipant& participant : list) {
    participant.score = std::clamp(participant.score, 0, std::max(levels_to_beat, 0));
  }
}

}  // namespace

std::string_view ToString(ClassicRaceEndStates state) {
  const auto index = static_cast<std::size_t>(state);
  // A negative number turns into a huge index, so this one test catches both ends and yields an
  // empty view.
  return index < kEndStateNames.size() ? kEndStateNames[index] : std::string_view();
}

// The avatar picture and frame are not filled in here and stay at their defaults.
ClassicRaceParticipant ClassicRaceParticipant::From(const SocialEventPlayersData& record) {
  return {.id = record.id, .nickname = record.nickname, .score = record.score};
}

// When this participant has an id, only the id decides. The nickname is compared only if both
// sides lack an id, so a shared nickname alone never matches a player who has one.
bool ClassicRaceParticipant::Matches(std::string_view other_id, std::string_view other_nickname) const {
  if (!id.empty()) return !other_id.empty() && other_id == id;
  return other_id.empty() && other_nickname == nickname;
}

ClassicRaceParticipant ClassicRaceParticipant::Read(const JsonReader& json) {
  ClassicRaceParticipant participant;
  VisitParticipant(participant, [&](std::string_view key, auto& field) { ReadField(json[key], field); });
  return participant;
}

Json ClassicRaceParticipant::Write() const {
  Json object = Json::Object();
  VisitParticipant(*this, [&](std::string_view key, const auto& field) { object.Set(key, WriteField(field)); });
  return object;
}

std::vector<ClassicRaceParticipant> ReadParticipants(const JsonReader& json) {
  return json.List(&ClassicRaceParticipant::Read);
}

Json WriteParticipants(std::span<const ClassicRaceParticipant> participants) {
  return Json::ArrayOf(participants, &ClassicRaceParticipant::Write);
}

ClassicRacePreviousEntryData ClassicRacePreviousEntryData::Read(const JsonReader& json) {
  ClassicRacePreviousEntryData previous;
  VisitPrevious(previous, [&](std::string_view key, auto& field) { ReadField(json[key], field); });
  return previous;
}

Json ClassicRacePreviousEntryData::Write() const {
  Json object = Json::Object();
  VisitPrevious(*this, [&](std::string_view key, const auto& field) { object.Set(key, WriteField(field)); });
  return object;
}

// 0 is the leader; -1 means that the list holds no local player.
int ClassicRaceEntry::PlayerPosition() const {
  auto found = std::ranges::find_if(sorted_participants, &ClassicRaceParticipant::IsLocalPlayer);
  return found == sorted_participants.end() ? -1 : static_cast<int>(found - sorted_participants.begin());
}

int ClassicRaceEntry::GetPosition(std::string_view player_id) const {
  auto found = std::ranges::find(sorted_participants, player_id, &ClassicRaceParticipant::id);
  return found == sorted_participants.end() ? -1 : static_cast<int>(found - sorted_participants.begin());
}

// A snapshot of the entry. The score and the place are worked out from the lists as they stand
// now, so take it while the entry still holds its final ranking.
ClassicRacePreviousEntryData ClassicRaceEntry::GetEndState() const {
  return {.week_in_year_index = data.week_in_year_index,
          .event_in_week_index = data.event_in_week_index,
          .start_time_utc = data.start_time_utc,
          .end_time_utc = data.end_time_utc,
          .difficulty_index = data.difficulty_index,
          .levels_to_beat_index = data.levels_to_beat_index,
          .levels_to_beat = data.levels_to_beat,
          .entry_index = data.entry_index,
          .entry_in_event_index = data.entry_in_event_index,
          .join_time_utc = data.join_time_utc,
          .join_session_index = data.join_session_index,
          .join_level = data.join_level,
          .end_session_index = end_session_index,
          .end_state = end_state,
          .player_score = PlayerScore(),
          .player_position = PlayerPosition(),
          .is_reward_claimed = is_reward_claimed};
}

// Finishers keep the places in which they reached the target, and the rest follow by score. With a
// target of 10, A already finished and new scores of B 7, C 10 and D 12, the order becomes A, D,
// C, B; D and C join the finishers in that order, and D's score is then cut to 10.
void ClassicRaceEntry::UpdateParticipantsLists(std::span<const SocialEventPlayersData> source) {
  const std::size_t n = source.size();
  const int levels_to_beat = data.levels_to_beat;
  // Lists of the right length are written over in place, so a slot that is not written below keeps
  // its earlier participant.
  if (participants.size() != n) participants.assign(n, {});
  if (sorted_participants.size() != n) sorted_participants.assign(n, {});

  // The player first; a source without one leaves that place as it was, and writes no further than the list goes.
  auto player = std::ranges::find_if(source, &SocialEventPlayersData::IsLocalPlayer);
  if (player != source.end()) participants[0] = ClassicRaceParticipant::From(*player);
  // Slot 0 is the player's. Without a player there are n records for n - 1 slots, and the `next >=
  // n` test drops the last.
  std::size_t next = 1;
  for (const SocialEventPlayersData& record : source) {
    if (&record == std::to_address(player) || next >= n) continue;
    participants[next++] = ClassicRaceParticipant::From(record);
  }

  // Holds the records that have no place yet. Each one leaves it when placed, so nobody is ranked
  // twice and `position` cannot run past n.
  std::vector<SocialEventPlayersData> working(source.begin(), source.end());
  std::size_t position = 0;
  for (const ClassicRaceParticipant& finisher : finished_participants) {
    auto match = std::ranges::find_if(working, [&](const auto& record) { return finisher.Matches(record); });
    if (match == working.end()) {
      LogWarning(
          "[Classic Race] Could not find matching finished participant in list from PlayFab. Something is "
          "broken.");
      continue;
    }
    // Takes the place from the saved finisher but the score from the new record.
    sorted_participants[position++] = ClassicRaceParticipant::From(*match);
    working.erase(match);
  }
  // Being stable, the sort leaves equal scores in the source's order.
  std::ranges::stable_sort(working, std::greater{}, &SocialEventPlayersData::score);
  for (const SocialEventPlayersData& record : working)
    sorted_participants[position++] = ClassicRaceParticipant::From(record);

  // The start is fixed before anything is appended, so the growing list does not disturb the loop.
  // Going through the places in order appends new finishers best first.
  for (std::size_t p = finished_participants.size(); p < n; ++p) {
    if (sorted_participants[p].score >= levels_to_beat) finished_participants.push_back(sorted_participants[p]);
  }
  // Clamping comes last because the raw scores decide the order: 12 and 10 against a target of 10
  // would otherwise tie.
  ClampScores(participants, levels_to_beat);
  ClampScores(sorted_participants, levels_to_beat);
  ClampScores(finished_participants, levels_to_beat);
}

ClassicRaceEntry ClassicRaceEntry::Read(const JsonReader& json) {
  ClassicRaceEntry entry;
  const JsonReader data = json["_data"];
  // The entry's own data is nested one level down, under `_data`; the lists and flags are read
  // from the outer object.
  VisitData(entry.data, [&](std::string_view key, auto& field) { ReadField(data[key], field); });
  entry.participants = ReadParticipants(json["Participants"]);
  entry.sorted_participants = ReadParticipants(json["SortedParticipants"]);
  entry.finished_participants = ReadParticipants(json["FinishedParticipants"]);
  VisitEntryFlags(entry, [&](std::string_view key, auto& field) { ReadField(json[key], field); });
  return entry;
}

// Must keep the nesting that Read expects.
Json ClassicRaceEntry::Write() const {
  Json data_object = Json::Object();
  VisitData(data, [&](std::string_view key, const auto& field) { data_object.Set(key, WriteField(field)); });
  Json object = Json::Object()
                    .Set("_data", data_object)
                    .Set("Participants", WriteParticipants(participants))
                    .Set("SortedParticipants", WriteParticipants(sorted_participants))
                    .Set("FinishedParticipants", WriteParticipants(finished_participants));
  VisitEntryFlags(*this, [&](std::string_view key, const auto& field) { object.Set(key, WriteField(field)); });
  return object;
}

// Builds both lists from nothing, for use without any record of finishers: places go by score
// alone, and scores are not clamped.
void CreateParticipantsAndSortedParticipantsLists(std::span<const SocialEventPlayersData> source,
                                                  std::vector<ClassicRaceParticipant>& participants,
                                                  std::vector<ClassicRaceParticipant>& sorted_participants) {
  participants.clear();
  auto player = std::ranges::find_if(source, &SocialEventPlayersData::IsLocalPlayer);
  if (player != source.end()) participants.push_back(ClassicRaceParticipant::From(*player));
  for (const SocialEventPlayersData& record : source) {
    // Local records are skipped here because the first one has already been put at the front.
    if (!record.IsLocalPlayer()) participants.push_back(ClassicRaceParticipant::From(record));
  }
  sorted_participants = participants;
  // The player stands first in the copied list and the sort is stable, so the player ranks above
  // rivals with an equal score. If all scores are 0, the player starts at place 0.
  std::ranges::stable_sort(sorted_participants, std::greater{}, &ClassicRaceParticipant::score);
}

// Ranks are 0-based, so a `min_rank_to_win` of 2 means that three places win. A player at place 3
// has lost once three participants have finished; until then the verdict stays None, as the player
// may still climb. A player at place 2 wins only after reaching the target.
ClassicRaceVerdict JudgeEntry(const ClassicRaceEntry& entry, int min_rank_to_win) {
  const int position = entry.PlayerPosition();
  // Without this test, -1 would pass below as a winning place.
  if (position < 0) return ClassicRaceVerdict::None;
  if (position > min_rank_to_win && std::ssize(entry.finished_participants) >= min_rank_to_win + 1) {
    return ClassicRaceVerdict::Lost;
  }
  if (position <= min_rank_to_win && entry.PlayerScore() >= entry.data.levels_to_beat) return ClassicRaceVerdict::Won;
  return ClassicRaceVerdict::None;
}

// The two lock flags are not compared, so a state that differs only in them still counts as
// default.
bool ClassicRaceState::IsDefault() const {
  return !is_participating_in_race && current_entry_state == ClassicRaceEntry{} &&
         previous_entry_state == ClassicRacePreviousEntryData{} && !has_onboarding_popup_been_shown &&
         events_played_count == 0 && event_entries_count == 0;
}

ClassicRaceState ClassicRaceState::Read(const JsonReader& json) {
  // Only the outer shape is demanded here; an empty object is accepted.
  json.Expect(json.IsObject(), "the classic race's state");
  ClassicRaceState state;
  VisitState(state, [&](std::string_view key, auto& field) { ReadField(json[key], field); });
  return state;
}

Json ClassicRaceState::Write() const {
  Json object = Json::Object();
  VisitState(*this, [&](std::string_view key, const auto& field) { object.Set(key, WriteField(field)); });
  return object;
}

}  // namespace brim
