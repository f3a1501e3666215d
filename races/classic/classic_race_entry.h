// One player's go at the classic race, and the race's whole stored state. The entry keeps the participants three
// ways: as the store lists them (the player first), in race order (finishers in the order they finished, then the
// others by score) and the finishers alone. Finishers keep their places for the rest of the entry.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "races/opponents/social_event_data.h"
#include "races/shared/race_records.h"

namespace brim {

enum class ClassicRaceEndStates { None = 0, Won = 1, Lost = 2, TimedOut = 3 };

std::string_view ToString(ClassicRaceEndStates state);

struct ClassicRaceParticipant {
  std::string id;
  std::string nickname;
  std::string avatar_picture;
  std::string avatar_frame;
  int score = 0;

  static ClassicRaceParticipant From(const SocialEventPlayersData& record);
  bool IsLocalPlayer() const { return id == SocialEventPlayersData::kPlayerId; }
  // By id when this one has one, else by nickname between two without.
  bool Matches(std::string_view other_id, std::string_view other_nickname) const;
  bool Matches(const ClassicRaceParticipant& other) const { return Matches(other.id, other.nickname); }
  bool Matches(const SocialEventPlayersData& other) const { return Matches(other.id, other.nickname); }

  static ClassicRaceParticipant Read(const JsonReader& json);
  Json Write() const;

  bool operator==(const ClassicRaceParticipant&) const = default;
};

std::vector<ClassicRaceParticipant> ReadParticipants(const JsonReader& json);
Json WriteParticipants(std::span<const ClassicRaceParticipant> participants);

// Fixed when the player joins.
struct ClassicRaceEntryData {
  std::string play_fab_event_id;
  int week_in_year_index = 0;
  int event_in_week_index = 0;
  SerializableDateTime start_time_utc;
  // The window's end as the store keeps it.
  SerializableDateTime end_time_utc;
  int difficulty_index = 0;
  int levels_to_beat = 0;
  int levels_to_beat_index = 0;
  int entry_index = 0;
  int entry_in_event_index = 0;
  SerializableDateTime join_time_utc;
  int join_session_index = 0;
  int join_level = 0;

  bool operator==(const ClassicRaceEntryData&) const = default;
};

// What is kept of the last entry that was left: it decides the next one's difficulty.
struct ClassicRacePreviousEntryData {
  int week_in_year_index = 0;
  int event_in_week_index = 0;
  SerializableDateTime start_time_utc;
  SerializableDateTime end_time_utc;
  int difficulty_index = 0;
  int levels_to_beat_index = 0;
  int levels_to_beat = 0;
  int entry_index = 0;
  int entry_in_event_index = 0;
  SerializableDateTime join_time_utc;
  int join_session_index = 0;
  int join_level = 0;
  int end_session_index = 0;
  ClassicRaceEndStates end_state = ClassicRaceEndStates::None;
  int player_score = 0;
  int player_position = 0;
  bool is_reward_claimed = false;

  static ClassicRacePreviousEntryData Read(const JsonReader& json);
  Json Write() const;

  bool operator==(const ClassicRacePreviousEntryData&) const = default;
};

struct ClassicRaceEntry {
  ClassicRaceEntryData data;
  std::vector<ClassicRaceParticipant> participants;
  std::vector<ClassicRaceParticipant> sorted_participants;
  std::vector<ClassicRaceParticipant> finished_participants;
  bool is_reward_claimed = false;
  int end_session_index = 0;
  ClassicRaceEndStates end_state = ClassicRaceEndStates::None;
  bool has_reward_ever_been_available = false;
  int levels_played_since_last_time_reward_became_available_count = 0;
  int levels_played_since_event_ended_count = 0;
  int levels_played_since_progression_screen_shown_after_event_ended_count = 0;
  int levels_played_since_event_ended_while_no_reward_available_count = 0;
  bool has_progression_screen_been_shown_since_event_ended = false;
  bool has_progression_screen_been_shown_since_event_ended_and_player_did_not_win = false;
  bool has_progression_screen_been_shown_since_player_lost = false;

  int PlayerScore() const { return participants.empty() ? 0 : participants.front().score; }
  // -1 when the race order has no local player.
  int PlayerPosition() const;
  int GetPosition(std::string_view player_id) const;
  bool IsFinished() const { return end_state != ClassicRaceEndStates::None; }
  ClassicRacePreviousEntryData GetEndState() const;

  // Rebuilds the three lists from the store's records after a read; scores are clamped to the target.
  void UpdateParticipantsLists(std::span<const SocialEventPlayersData> source);

  static ClassicRaceEntry Read(const JsonReader& json);
  Json Write() const;

  bool operator==(const ClassicRaceEntry&) const = default;
};

// The two lists of a new entry: the player first, then the opponents, and the same by score.
void CreateParticipantsAndSortedParticipantsLists(std::span<const SocialEventPlayersData> source,
                                                  std::vector<ClassicRaceParticipant>& participants,
                                                  std::vector<ClassicRaceParticipant>& sorted_participants);

enum class ClassicRaceVerdict { None, Won, Lost };

// The finish rule of a running entry: fourth or lower once three others have finished loses; a place among the
// first `min_rank_to_win` + 1 at the target wins.
ClassicRaceVerdict JudgeEntry(const ClassicRaceEntry& entry, int min_rank_to_win);

struct ClassicRaceState {
  static constexpr std::string_view kKey = "CLASSIC_RACE_STATE_DATA";

  bool is_participating_in_race = false;
  bool is_locked = false;
  bool is_lock_visible = false;
  ClassicRaceEntry current_entry_state;
  ClassicRacePreviousEntryData previous_entry_state;
  bool has_onboarding_popup_been_shown = false;
  int events_played_count = 0;
  int event_entries_count = 0;

  // The lock flags are not compared.
  bool IsDefault() const;

  static ClassicRaceState Read(const JsonReader& json);
  Json Write() const;
};

}  // namespace brim
