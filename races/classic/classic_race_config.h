// What the classic race is configured by: its switch, schedule and unlock level, the rank rewards of each difficulty,
// and the rules that give a new entry its target and its difficulty. All of it is read once a run from the remote
// settings, except the target, which each join reads anew.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/rewards.h"
#include "races/schedule/weekly_schedule.h"

namespace brim {

struct RewardsByRank {
  std::vector<RewardInfos> rewards;
};
struct RewardsForDifficulty {
  // First place first.
  std::vector<RewardsByRank> rewards_by_rank;
};
struct RewardsSettings {
  // Easiest first.
  std::vector<RewardsForDifficulty> rewards_by_difficulty;

  // Lists that are absent read as empty. None, with a logged warning, for a text that is not JSON of this form.
  static std::optional<RewardsSettings> Parse(std::string_view text, std::string source);

  // The rewards of a 0-based place at a difficulty, which is clamped into the table; empty for a place it lacks.
  std::vector<RewardInfos> GetRewardsForRank(int difficulty, int rank) const;
};

struct ClassicRaceConfigParameters {
  bool enabled = false;
  int level_appearance = 0;
  Schedule start_date_and_duration;
  std::vector<int> incrementation_levels;
  int max_score_incrementation_rule = 0;
  int difficulty_variation_start = 0;
  std::vector<int> difficulty_variation_rule;
  // The last 0-based places that win and that are rewarded.
  int min_rank_to_win = 0;
  int min_rank_to_have_rewards = 0;
  std::optional<RewardsSettings> rewards_settings;
  bool automatic_reward = false;
  int automatic_reward_games_required = 0;
  int no_automatic_rewards = 0;
  bool join_automatically = false;
  bool can_enter_same_event_more_than_once = false;
};

// The counts of `increment_value` from `min_value` until `value` or `max_value` is reached, that step included.
int GetMaxScoreIndex(int value, int min_value, int increment_value, int max_value);

}  // namespace brim
