/*
 * Reads the opponents' rules from JSON and turns them into points and difficulty steps. Parse
 * checks the values that later draws depend on; CalculateScoreToAdd then takes an archetype, draws
 * a rate for each game and lets DrawGamePoints round it to whole points by chance. The difficulty
 * helper works apart from this, on one stored integer.
 */
#include "races/opponents/bot_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/random.h"
#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"

namespace brim {
namespace {

BotConfig ReadArchetype(const JsonReader& json) {
  BotConfig config;
  json["copyPlayerWinRate"].Into(config.copy_player_win_rate);
  json["copyPlayerPointMinRate"].Into(config.copy_player_point_min_rate);
  json["copyPlayerPointMaxRate"].Into(config.copy_player_point_max_rate);
  json["offlinePointByGame"].Into(config.offline_point_by_game);
  json.Expect(config.copy_player_point_min_rate >= 0 && config.offline_point_by_game >= 0, "rates of 0 or more");
  // DrawRate passes these two as the ends of a range, so they must be in order. With the check
  // above, this keeps the maximum at 0 or more too.
  json.Expect(config.copy_player_point_min_rate <= config.copy_player_point_max_rate,
              "copyPlayerPointMinRate at most copyPlayerPointMaxRate");
  return config;
}

std::vector<std::pair<int, int>> ReadGamesByHours(const JsonReader& json) {
  std::vector<std::pair<int, int>> games;
  for (const auto& [key, value] : json.Members()) {
    int hours = -1;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), hours);
    // The whole key has to be a number: "12h" stops early and "-1" is below 0, so both are
    // refused.
    value.Expect(error == std::errc() && end == key.data() + key.size() && hours >= 0,
                 "a key of whole hours, 0 or more");
    games.emplace_back(hours, value.IntBetween(0, 1000));
  }
  std::ranges::sort(games);
  return games;
}

float DrawRate(const BotConfig& config, Random& random) {
  return random.Range(config.copy_player_point_min_rate, config.copy_player_point_max_rate);
}

}  // namespace

std::optional<SocialEventBotsConfig> SocialEventBotsConfig::Parse(std::string_view text, std::string source) {
  return TryReadJson(text, std::move(source), [](const JsonReader& json) {
    json.Expect(json.IsObject(), "an object with botsDistribution, botArchetypes and afkBotNumberOfGames");
    SocialEventBotsConfig config;
    config.bots_distribution = json["botsDistribution"].List(&JsonReader::Ints);
    config.bot_archetypes = json["botArchetypes"].List(&ReadArchetype);
    config.games_by_hours = ReadGamesByHours(json["afkBotNumberOfGames"]["gamesByHours"]);
    json["botsDistribution"].Expect(!config.bots_distribution.empty(), "at least one list");
    json["botArchetypes"].Expect(!config.bot_archetypes.empty(), "at least one archetype");
    return config;
  });
}

BotConfig SocialEventBotsConfig::GetBotConfig(int difficulty) const {
  // Without this, clamp would get an upper end of -1, below its lower end, which is undefined.
  if (bot_archetypes.empty()) return {};
  return bot_archetypes[static_cast<std::size_t>(std::clamp(difficulty, 0, int(bot_archetypes.size()) - 1))];
}

// The span looks into this config, so it must not outlive the config or a change to its lists.
std::span<const int> SocialEventBotsConfig::GetBotLevelList(int bot_repartition_key) const {
  if (bots_distribution.empty()) return {};
  return bots_distribution[static_cast<std::size_t>(std::clamp(bot_repartition_key, 0, MaxDifficulty()))];
}

int SocialEventBotsConfig::GamesAfter(double hours) const {
  int games = 0;
  // Takes the largest count, not the last: with (1, 2), (4, 5) and (12, 3), 3.5 hours give 2 and
  // 13 hours still give 5.
  for (const auto& [key, count] : games_by_hours) {
    if (key <= hours) games = std::max(games, count);
  }
  return games;
}

namespace BotEvent {

// For 250 the whole part is 2 and the remainder 50, so about half the draws give 3 points and the
// rest 2.
int DrawGamePoints(float amount, Random& random) {
  const float draw = random.Range(0.0f, 100.0f);
  const int whole = static_cast<int>(amount) / 100;
  return whole + (draw <= std::fmod(amount, 100.0f) ? 1 : 0);
}

int CalculateScoreToAdd(const SocialEventBotsConfig& rules, int difficulty, double hours_away,
                        bool update_after_winning_game, Random& random) {
  const BotConfig config = rules.GetBotConfig(difficulty);
  if (update_after_winning_game) return DrawGamePoints(100 * DrawRate(config, random), random);

  int points = 0;
  for (int game = rules.GamesAfter(hours_away); game > 0; --game) {
    const float rate = DrawRate(config, random);
    // A rate of 0.8 and an offline value of 0.5 make 40, so this game has about a 40% chance of
    // one point.
    points += DrawGamePoints(rate * config.offline_point_by_game * 100, random);
  }
  return points;
}

int GetEventElapsedTime(int duration, DateTime end_date) {
  // The minutes left are cut to whole ones: 30.5 left of 120 gives 90. The result is not clamped,
  // so it passes `duration` once the event is over.
  return duration - static_cast<int>((end_date - DateTime::UtcNow()).TotalMinutes());
}

float Lerp(float a, float b, float t) { return b * t + (1 - t) * a; }

}  // namespace BotEvent

namespace SocialEventsDifficultyHelper {

int GetNextDifficulty(int current_difficulty, int max_difficulty, int increase_min_rank, int stay_min_rank,
                      int final_rank) {
  int next = current_difficulty - 1;
  if (final_rank <= increase_min_rank) {
    next = current_difficulty + 1;
  } else if (final_rank <= stay_min_rank) {
    next = current_difficulty;
  }
  // With limits 3 and 10, rank 2 goes up, 7 stays and 11 goes down, before the clamp. The inner
  // max keeps the upper end from falling below 0.
  return std::clamp(next, 0, std::max(max_difficulty, 0));
}

void SetNextDifficulty(std::string_view player_pref_id, int max_difficulty, int increase_min_rank, int stay_min_rank,
                       int final_rank) {
  // Each call moves the stored value again, so one final rank should be applied once.
  StoredSettings& settings = StoredSettings::Instance();
  settings.SetInt(player_pref_id, GetNextDifficulty(settings.GetInt(player_pref_id, 0), max_difficulty,
                                                    increase_min_rank, stay_min_rank, final_rank));
}

}  // namespace SocialEventsDifficultyHelper

}  // namespace brim
