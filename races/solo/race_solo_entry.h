// One player's go at one weekly window of the solo race, and the race's whole stored state. A won level adds a point,
// a lost one takes back what was won since the last checkpoint reached, and the score never passes the last checkpoint.
// The scoring rules are free functions, so that the button and the screen can ask them about a score they show.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "races/shared/race_records.h"
#include "races/solo/race_solo_config.h"

namespace brim {

enum class RaceSoloEndStates { None = 0, Won = 1, TimedOut = 2 };
enum class RaceSoloScoreEvent { LevelWon = 0, LevelLost = 1, LevelQuit = 2 };

std::string_view ToString(RaceSoloScoreEvent score_event);

namespace RaceSoloUtils {

// The last score, 0 for none.
int GetScore(std::span<const int> score_progression);
// The score at that position, lowered to the last one; 0 before the first.
int GetScore(std::span<const int> score_progression, int index);
// The same, writing the lowered position back: -1 before the first.
int GetScore(std::span<const int> score_progression, int* index);
// The highest checkpoint whose points the score meets; -1 for none.
int GetLastCheckpointReachedIndex(int score, std::span<const Checkpoint> checkpoints);
bool IsAtCheckpointOrFloor(int score, std::span<const Checkpoint> checkpoints);
// Reached, unclaimed checkpoints that give something.
int CalculateAvailableRewardsAtScore(int score, std::span<const Checkpoint> checkpoints,
                                     std::span<const int> claimed_indices);
// Appends the new score, if it changes; answers the checkpoint reached afterwards. At the last checkpoint (also on an
// empty ladder) nothing moves any more.
int AddScoreEvent(RaceSoloScoreEvent score_event, std::vector<int>& score_progression,
                  std::span<const Checkpoint> checkpoints);

}  // namespace RaceSoloUtils

// Fixed when the player joins. The ladder is a copy, so that a change of the remote settings leaves it alone.
struct RaceSoloEntryData {
  int week_in_year_index = 0;
  int event_in_week_index = 0;
  SerializableDateTime start_time_utc;
  SerializableDateTime end_time_utc;
  int configuration_index = 0;
  DifficultyVariation configuration;
  int entry_index = 0;
  SerializableDateTime join_time_utc;
  int join_session_index = 0;
  int join_level = 0;
};

// What is kept of the last entry that was left.
struct LastRaceSoloEntry {
  int week_in_year_index = 0;
  int event_in_week_index = 0;
  SerializableDateTime start_time_utc;
  SerializableDateTime end_time_utc;
  int level_bracket_index = 0;
  int configuration_index = 0;
  int checkpoints_count = 0;
  int entry_index = 0;
  SerializableDateTime join_time_utc;
  int join_session_index = 0;
  int join_level = 0;
  int score = 0;
  int checkpoint_rewards_claimed_count = 0;
  RaceSoloEndStates end_state = RaceSoloEndStates::None;
  int end_session_index = 0;
  int last_checkpoint_reached_index = 0;

  bool operator==(const LastRaceSoloEntry&) const = default;
};

class RaceSoloEntry {
 public:
  RaceSoloEntry() = default;
  explicit RaceSoloEntry(RaceSoloEntryData data) : data_(std::move(data)) {}

  // A stored reached index is bounded by the ladder.
  static RaceSoloEntry Read(const JsonReader& json);
  Json Write() const;

  const RaceSoloEntryData& data() const { return data_; }
  std::span<const Checkpoint> Checkpoints() const { return data_.configuration.checkpoints; }
  const std::vector<int>& ScoreProgression() const { return score_progression_; }
  int Score() const { return RaceSoloUtils::GetScore(score_progression_); }
  int LastCheckpointReachedIndex() const { return last_checkpoint_reached_index_; }
  int MaxScore() const;
  int CheckpointsCount() const { return static_cast<int>(Checkpoints().size()); }
  int AvailableRewardsCount() const;
  bool IsRewardAvailable() const { return AvailableRewardsCount() > 0; }
  bool IsLastCheckpointReached() const { return last_checkpoint_reached_index_ >= CheckpointsCount() - 1; }
  bool IsFinished() const { return end_state != RaceSoloEndStates::None; }
  bool IsRewardClaimed(int checkpoint_index) const;
  // (0, first points) for the first checkpoint, (previous points, points) after it; (-1, -1) outside the ladder.
  std::pair<int, int> GetMinMaxPointsForCheckpoint(int checkpoint_index) const;

  void AddScoreEvent(RaceSoloScoreEvent score_event);
  LastRaceSoloEntry GetEndState() const;

  std::vector<int> checkpoint_rewards_claimed_indices;
  RaceSoloEndStates end_state = RaceSoloEndStates::None;
  int end_session_index = 0;
  EntryFollowUp follow_up;

 private:
  RaceSoloEntryData data_;
  std::vector<int> score_progression_;
  int last_checkpoint_reached_index_ = -1;
};

// Stored under kRaceSoloStateKey.
struct RaceSoloState {
  bool is_participating = false;
  bool is_locked = false;
  bool is_lock_visible = false;
  // Meaningful only while participating.
  RaceSoloEntry current_entry_state;
  LastRaceSoloEntry last_entry_state;
  bool has_onboarding_popup_been_shown = false;
  bool has_first_time_progression_animation_been_shown = false;
  int events_played_count = 0;
  int event_entries_count = 0;

  static RaceSoloState Read(const JsonReader& json);
  Json Write() const;
  // Never entered and nothing shown; the first-time scroll is not looked at.
  bool IsDefault() const;
  // One line a field, "prefix Name: value", with nested records on the lines below four blanks further in. For logs.
  std::string ContentsToString(std::string_view line_prefix = {}) const;
};

inline constexpr std::string_view kRaceSoloStateKey = "RACE_SOLO_STATE_DATA";

}  // namespace brim
