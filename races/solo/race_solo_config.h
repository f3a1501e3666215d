// The solo race's ladders: which checkpoints a player climbs and what each one gives, as the remote settings offer them
// in rising difficulty, and the rule that picks the ladder of a new entry from how far the player climbed last time.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/rewards.h"
#include "races/schedule/weekly_schedule.h"

namespace brim {

class Json;
class JsonReader;

struct Checkpoint {
  int points_required = 0;
  // May be empty.
  std::vector<RewardInfos> rewards;

  bool operator==(const Checkpoint&) const = default;
};

// "Checkpoint(PointsRequired: 4, Rewards: Coins 15, UnlimitedLives 15)", for logs.
std::string ToString(const Checkpoint& checkpoint);

// One ladder, climbed from its first checkpoint.
struct DifficultyVariation {
  std::vector<Checkpoint> checkpoints;

  static DifficultyVariation Read(const JsonReader& json);
  Json Write() const;

  bool operator==(const DifficultyVariation&) const = default;
};

struct LevelBracketConfig {
  // Easiest first; a ladder's place here is its difficulty index.
  std::vector<DifficultyVariation> difficulty_variations;
};

struct LevelBracketsConfigurations {
  int min_checkpoints_reached_percent_to_increase_difficulty = 0;
  int min_checkpoints_reached_percent_to_maintain_difficulty = 0;
  // Only the first is used.
  std::vector<LevelBracketConfig> level_bracket_configs;

  // The ladders of the first bracket; none when there is no bracket.
  std::span<const DifficultyVariation> Ladders() const;
};

// The built-in configuration, for a remote one that is missing or unusable: one ladder of ten checkpoints.
LevelBracketsConfigurations GetDefaultConfiguration();

// None for an empty text. Text that is no configuration, or one without a ladder, is logged and gives none as well.
std::optional<LevelBracketsConfigurations> ReadLevelBracketsConfigurations(std::string_view text,
                                                                           std::string_view setting);

struct RaceSoloConfigParameters {
  bool enabled = false;
  int level_appearance = 0;
  Schedule start_date_and_duration;
  std::optional<LevelBracketsConfigurations> difficulty_variation_and_rewards;
  std::optional<LevelBracketsConfigurations> second_difficulty_variation_and_rewards;
};

// The share of the previous entry's checkpoints that were reached, in whole percent rounded up in single precision,
// as the thresholds have always been compared: 3 of 10 is 31. 0 for a ladder without checkpoints.
int GetCheckpointsReachedPercent(int last_checkpoint_reached_index, int checkpoints_count);

// What the previous entry left for the choice of the next one's ladder.
struct PreviousEntry {
  int configuration_index = 0;
  int last_checkpoint_reached_index = -1;
  int checkpoints_count = 0;
};

// One step harder, the same, or one step easier than last time, within the ladders on offer; the first entry ever
// starts on the easiest. The configuration must have a ladder.
int GetNextConfigurationIndex(const LevelBracketsConfigurations& configuration,
                              const std::optional<PreviousEntry>& previous);

}  // namespace brim
