// How the simulated opponents score. After a won level each opponent plays one game that copies the player's, at a
// rate drawn from its archetype; otherwise it is credited with the games it would have played while it was away, each
// worth less. A game is worth x / 100 points: the whole part, and one more with the chance of the remainder.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/time/date_time.h"

namespace brim {

class Random;

struct BotConfig {
  float copy_player_win_rate = 1;
  float copy_player_point_min_rate = 0.5f;
  float copy_player_point_max_rate = 1;
  float offline_point_by_game = 0.5f;
};

struct SocialEventBotsConfig {
  // One list a difficulty; entry k is the archetype of the k-th opponent made at that difficulty.
  std::vector<std::vector<int>> bots_distribution;
  std::vector<BotConfig> bot_archetypes;
  // Whole hours away and the games they are worth, by ascending hours.
  std::vector<std::pair<int, int>> games_by_hours;

  // None, with a logged warning, for a text that is not JSON of this form, that has no list or no archetype, or whose
  // rates are negative or out of order.
  static std::optional<SocialEventBotsConfig> Parse(std::string_view text, std::string source);

  // These clamp their index into what there is; an empty config gives the default archetype and an empty list.
  BotConfig GetBotConfig(int difficulty) const;
  std::span<const int> GetBotLevelList(int bot_repartition_key) const;
  // The most games among the entries whose hours are at most `hours`; 0 below the first.
  int GamesAfter(double hours) const;
  int MaxDifficulty() const { return bots_distribution.empty() ? 0 : static_cast<int>(bots_distribution.size()) - 1; }
};

// What the race is configured with: how many opponents, their rules, and whether a read keeps the creation order.
struct SocialEventConfig {
  int nb_opponents = 0;
  SocialEventBotsConfig bot_rules;
  bool keep_order = false;
};

namespace BotEvent {

// The points of one game worth `amount`.
int DrawGamePoints(float amount, Random& random);
// One opponent's gain for one read: one copied game after a win, else the games of `hours_away`.
int CalculateScoreToAdd(const SocialEventBotsConfig& rules, int difficulty, double hours_away,
                        bool update_after_winning_game, Random& random);

// `duration` minutes less the whole minutes from `end_date` to now.
int GetEventElapsedTime(int duration, DateTime end_date);

// b * t + (1 - t) * a, also for a t outside [0, 1].
float Lerp(float a, float b, float t);

}  // namespace BotEvent

namespace SocialEventsDifficultyHelper {

// Up one for a final rank at most `increase_min_rank`, the same up to `stay_min_rank`, else down one; within
// [0, max_difficulty].
int GetNextDifficulty(int current_difficulty, int max_difficulty, int increase_min_rank, int stay_min_rank,
                      int final_rank);
// Replaces the stored integer `player_pref_id` (0 when absent) by its next difficulty, capped by `max_difficulty`.
void SetNextDifficulty(std::string_view player_pref_id, int max_difficulty, int increase_min_rank, int stay_min_rank,
                       int final_rank);

}  // namespace SocialEventsDifficultyHelper

}  // namespace brim
