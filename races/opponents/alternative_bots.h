// Two further ways of scoring simulated opponents, kept beside the one the race uses: scores by time from session
// profiles per level, and scores by time from sessions aimed at a target taken from a score matrix, with difficulty
// tiers by the player's level, and the builder of the first model's configuration.
// Nothing in the game calls them; every file they write goes to a path that the caller gives.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/date_time.h"
#include "races/opponents/social_event_data.h"

namespace brim {

// --- Scores from session profiles

struct BotConfigV2 {
  float number_of_session = 0;
  float first_session_duration = 0;
  float first_session_time = 0;
  float first_session_win_rate = 0;
  float star_per_level = 0;
};

struct BotConfigsPerSession {
  BotConfigV2 first_session;
  BotConfigV2 next_sessions;
};

struct BotConfigsPerLevel {
  // By minutes left, in the order they were added.
  std::vector<std::pair<int, BotConfigsPerSession>> time_remainings;
};

struct BotsConfigs {
  float min_coeff = 0.95f;
  float max_coeff = 1.05f;
  // By level, from 1.
  std::map<int, BotConfigsPerLevel> levels;

  Json Write() const;
};

namespace BotEventV2 {

// A bot's score `time` minutes into an event `remaining_time` minutes long. A positive seed draws the same profile
// every time.
int GetScoreByTime(float remaining_time, float time, float coeff_min, float coeff_max, const BotConfigV2& first,
                   const BotConfigV2& next, int seed);
// The scores at every whole minute from 0 to `time_remaining`, from the level's last profile that fits the time.
std::vector<int> GenerateScoresForBot(const BotsConfigs& configs, int level, int time_remaining, int seed);
std::vector<std::vector<int>> GenerateScoreMatrix(const BotsConfigs& configs, int time_remaining, int seed);

}  // namespace BotEventV2

// The first model's configuration from a table of rows "a,b,...;" in groups of `kRowsPerGroup`, one group a parameter.
// Each row has a value for each of the eight times left; a "%" in a value is ignored.
namespace TmpConfigForJson {

inline constexpr int kRowsPerGroup = 30;
// The shipped table: 292 rows of 8 values.
std::string_view Table();
BotsConfigs Build(std::string_view table = Table());
std::string GenerateJSON(std::string_view table = Table());
bool Export(std::string_view table, const std::filesystem::path& file);
bool Export(const std::filesystem::path& file);

}  // namespace TmpConfigForJson

// --- Scores aimed at a target

struct BotConfigV3 {
  int starting_time_variance_pc = 50;
  std::vector<int> scores_per_level_base;
  std::vector<int> max_score_per_level;
  // One a hour of the event's length.
  std::vector<float> adjust_key_coef;
  std::vector<int> first_session;
  std::vector<float> average_points_per_minutes;
  std::vector<int> average_nb_of_session;
  int point_variance = 5;
};

struct TiersConfigBot {
  int top1 = 0;
  int top2 = 0;
  int top3 = 0;
  int top10 = 0;
};

struct TiersConfigLevel {
  int level_min = 0;
  // Below 0: no upper end.
  int level_max = 0;
  std::vector<TiersConfigBot> difficulty_tiers;
};

struct BotDifficultyConfigs {
  int rank_to_tiers_up = 10;
  int rankto_to_tiers_down = 11;
  std::vector<TiersConfigLevel> difficulty_configs;

  Json Write() const;
};

class SocialEventBot {
 public:
  void LoadConfig(std::string_view event_id) { event_id_ = event_id; }
  // False, with a warning, for a text that is not such a configuration.
  bool ForceLoadConfig(std::string_view json);

  // The first bracket that holds the 1-based player level; the count of brackets when none does.
  int GetLevelbracket(int player_level) const;
  int GetDifficultyTiers(int /*index_level*/) const { return 0; }
  void SaveDifficultyTiers() const {}
  // Both indices are clamped into the lists; none when there is no tier at all.
  std::optional<TiersConfigBot> GetDifficultyTiersConfig(int level_bracket, int difficulty_tiers) const;
  std::optional<TiersConfigBot> GetDifficultyTiersConfig(int player_level) const;
  // The bot level of each opponent, by the place it is meant to finish in.
  static std::vector<int> GetBotLevelList(const TiersConfigBot& tiers, int nb_opponents);
  std::vector<std::vector<int>> GenerateTargetScoreMatrix() const;
  // Now, or at `forced_time` minutes into the event when that is 1 or more.
  int GetBotPoints(const SocialEventData& event, int bot_level, int point_variance, DateTime now,
                   int forced_time = 0) const;
  static int CalculatePointsAtSpecificTime(const std::vector<int>& session_starting_times,
                                           const std::vector<int>& session_durations, int first_session_points,
                                           float next_session_points, float average_points_per_minutes, int time);
  // Every opponent's score at `now`; the player is left alone.
  void UpdateBots(SocialEventData& event, DateTime now) const;
  static bool WriteMatrixCsvIntoFile(const std::vector<std::vector<int>>& matrix, const std::filesystem::path& file);
  static BotDifficultyConfigs GenerateDefaultJsonTiers();

  BotConfigV3 bot_configs;
  BotDifficultyConfigs bot_difficulty_configs;

 private:
  std::string event_id_;
};

}  // namespace brim
