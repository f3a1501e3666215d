/*
 * Works out what bots have scored at a given moment, in two separate ways. In the first, Build
 * turns a text table into BotsConfigs, and the BotEventV2 functions turn those into a score for
 * each minute and level. In the second, SocialEventBot picks bot levels from difficulty tiers and
 * computes each bot's points from an event's dates and seed. Scores are computed anew from seed
 * and time instead of being added up, so the order and number of random draws is part of the
 * result.
 */
#include "races/opponents/alternative_bots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/storage/json.h"

namespace brim {
namespace {

// The minutes left that each value of a table row stands for.
constexpr std::array<int, 8> kTimeKeys{120, 240, 480, 720, 1440, 2160, 2880, 4320};
// One group for the number of sessions, four for the first session and four for the later ones.
constexpr int kParameterGroups = 9;

// In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// Scales the value by a random factor between the two coefficients: 10 with 0.8 and 1.2 lands
// between 8 and 12.
float Draw(Random& random, float value, float coeff_min, float coeff_max) {
  return random.Range(value * coeff_min, value * coeff_max);
}

float PointsOfSession(float length, float minutes_per_level, float win_share, float points_per_level) {
  const float per = minutes_per_level * win_share * points_per_level;
  // Rounding up gives at least one point for any positive length. A product of zero, as from an
  // empty profile, yields no points instead of a division by zero.
  return per > 0 ? std::ceil(length / per) : 0;
}

// Whatever the device's language, a point is the decimal mark. A value that is no number counts as 0.
float ParseValue(std::string_view text) {
  std::string clean(text);
  // The percent sign is dropped without scaling, so "45%" reads as 45.
  std::erase(clean, '%');
  return ParseFloat(clean).value_or(0);
}

// Reads a list with the index held inside it: in a list of three, index 7 gives the last element
// and -1 the first. An empty list gives a default value, which is static so that the returned
// reference stays valid.
template <class T>
const T& At(const std::vector<T>& list, int index) {
  static const T kNone{};
  if (list.empty()) return kNone;
  return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

Json WriteConfig(const BotConfigV2& config) {
  return Json::Object()
      .Set("NumberOfSession", config.number_of_session)
      .Set("FirstSessionDuration", config.first_session_duration)
      .Set("FirstSessionTime", config.first_session_time)
      .Set("FirstSessionWinRate", config.first_session_win_rate)
      .Set("StarPerLevel", config.star_per_level);
}

}  // namespace

// Nests the profiles by level and then by minutes left. Both numbers become strings, since they
// serve as JSON keys.
Json BotsConfigs::Write() const {
  Json json_levels = Json::Object();
  for (const auto& [level, per_level] : levels) {
    Json times = Json::Object();
    for (const auto& [minutes, sessions] : per_level.time_remainings) {
      times.Set(std::to_string(minutes), Json::Object()
                                             .Set("FirstSession", WriteConfig(sessions.first_session))
                                             .Set("NextSessions", WriteConfig(sessions.next_sessions)));
    }
    json_levels.Set(std::to_string(level), Json::Object().Set("TimeRemainings", times));
  }
  return Json::Object().Set("MinCoeff", min_coeff).Set("MaxCoeff", max_coeff).Set("Levels", json_levels);
}

namespace BotEventV2 {

int GetScoreByTime(float remaining_time, float time, float coeff_min, float coeff_max, const BotConfigV2& first,
                   const BotConfigV2& next, int seed) {
  // A positive seed repeats the same draws for every time asked, so the minutes of one bot belong
  // to one curve. With zero or less each call draws a new bot. Changing the order of the draws
  // below would change the scores of every seed.
  Random random(seed > 0 ? static_cast<std::uint64_t>(seed) : Random::Instance().NextBits());
  const float t1 = Draw(random, first.first_session_time, coeff_min, coeff_max);
  const float w1 = Draw(random, first.first_session_win_rate, coeff_min, coeff_max);
  const float s1 = Draw(random, first.star_per_level, coeff_min, coeff_max);
  const float l1 = Draw(random, first.first_session_duration, coeff_min, coeff_max);
  const float sessions = Draw(random, first.number_of_session, coeff_min, coeff_max);
  const float t2 = Draw(random, next.first_session_time, coeff_min, coeff_max);
  const float w2 = Draw(random, next.first_session_win_rate, coeff_min, coeff_max);
  const float s2 = Draw(random, next.star_per_level, coeff_min, coeff_max);
  const float l2 = Draw(random, next.first_session_duration, coeff_min, coeff_max);
  if (time > remaining_time) return 0;
  const float first_points = PointsOfSession(l1, t1, w1, s1);
  const float next_points = PointsOfSession(l2, t2, w2, s2);
  // Later sessions pay out in whole periods. With 480 minutes and 4 sessions a period is 120, so
  // at minute 250 two periods have passed.
  const float period = sessions > 0 ? remaining_time / sessions : 0;
  const float periods = period > 0 ? std::floor(time / period) : 0;
  // The first session pays out evenly over its length; one without length counts as done. With 10
  // first points, a length of 20 and 6 points per later session, minute 5 gives 2.5, rounded to 2,
  // and minute 250 with two periods gives 10 + 12 = 22.
  const float first_share = l1 > 0 ? std::min(time / l1, 1.0f) : 1.0f;
  return RoundHalfEven(first_points * first_share + periods * next_points);
}

std::vector<int> GenerateScoresForBot(const BotsConfigs& configs, int level, int time_remaining, int seed) {
  BotConfigsPerSession profile;
  if (auto found = configs.levels.find(level); found != configs.levels.end()) {
    for (const auto& [minutes, sessions] : found->second.time_remainings) {
      // The last match wins, so the entries must be in ascending order, as Build adds them. With
      // 600 minutes left the row for 480 is used; below the smallest key the default profile
      // stays.
      if (minutes <= time_remaining) profile = sessions;
    }
  }
  std::vector<int> scores;
  // Both ends are included, so the result has one entry more than time_remaining and its index is
  // the minute. A negative time gives an empty list.
  for (int minute = 0; minute <= time_remaining; ++minute) {
    scores.push_back(GetScoreByTime(static_cast<float>(time_remaining), static_cast<float>(minute), configs.min_coeff,
                                    configs.max_coeff, profile.first_session, profile.next_sessions, seed));
  }
  return scores;
}

std::vector<std::vector<int>> GenerateScoreMatrix(const BotsConfigs& configs, int time_remaining, int seed) {
  std::vector<std::vector<int>> matrix;
  // Counts levels from 1 up to the number of entries, which relies on the keys being consecutive,
  // as Build makes them. A gap would yield a row from the default profile.
  for (int level = 1; level <= static_cast<int>(configs.levels.size()); ++level) {
    matrix.push_back(GenerateScoresForBot(configs, level, time_remaining, seed));
  }
  return matrix;
}

}  // namespace BotEventV2

namespace TmpConfigForJson {

BotsConfigs Build(std::string_view table) {
  std::vector<std::vector<float>> rows;
  for (std::string_view row : Split(table, ';')) {
    // Skips blank rows, such as the one after a closing semicolon, which would otherwise shift
    // every row behind them.
    if (row.find_first_not_of(" \n\r\t") == std::string_view::npos) continue;
    std::vector<float> values;
    for (std::string_view value : Split(row, ',')) values.push_back(ParseValue(value));
    // Short rows are filled with 0 and long ones cut, so any key index below is valid in every
    // row.
    values.resize(kTimeKeys.size());
    rows.push_back(std::move(values));
  }
  // Integer division drops an incomplete last group, and groups beyond the ninth are ignored.
  const int groups = std::min(static_cast<int>(rows.size()) / kRowsPerGroup, kParameterGroups);
  // The table lists one parameter for all levels, then the next parameter. Group g and zero-based
  // level n are therefore found in row g * kRowsPerGroup + n, and a group that the table lacks
  // reads as 0.
  const auto value = [&](int group, int level, std::size_t key) {
    if (group >= groups) return 0.0f;
    const std::size_t row = static_cast<std::size_t>(group) * kRowsPerGroup + static_cast<std::size_t>(level);
    return rows[row][key];
  };
  BotsConfigs configs;
  if (groups == 0) return configs;
  for (int level = 0; level < kRowsPerGroup; ++level) {
    // Levels are zero-based in the table but start at 1 in the configuration.
    BotConfigsPerLevel& per_level = configs.levels[level + 1];
    for (std::size_t key = 0; key < kTimeKeys.size(); ++key) {
      const float sessions = value(0, level, key);
      // Both profiles share the session count of group 0; groups 1 to 4 then describe the first
      // session and 5 to 8 the later ones, in the same order of fields.
      BotConfigsPerSession profile{.first_session = {sessions, value(1, level, key), value(2, level, key),
                                                     value(3, level, key), value(4, level, key)},
                                   .next_sessions = {sessions, value(5, level, key), value(6, level, key),
                                                     value(7, level, key), value(8, level, key)}};
      per_level.time_remainings.emplace_back(kTimeKeys[key], profile);
    }
  }
  return configs;
}

std::string GenerateJSON(std::string_view table) { return Build(table).Write().Dump(); }

bool Export(std::string_view table, const std::filesystem::path& file) {
  std::ofstream out(file);
  out << GenerateJSON(table);
  // False when the file could not be opened or the stream has failed by this point.
  return static_cast<bool>(out);
}

bool Export(const std::filesystem::path& file) { return Export(Table(), file); }

}  // namespace TmpConfigForJson

// The key spellings, RanktoToTiersDown included, are part of the written format, so readers of
// this JSON must use them unchanged.
Json BotDifficultyConfigs::Write() const {
  return Json::Object()
      .Set("RankToTiersUp", rank_to_tiers_up)
      .Set("RanktoToTiersDown", rankto_to_tiers_down)
      .Set("DifficultyConfigs", Json::ArrayOf(difficulty_configs, [](const TiersConfigLevel& level) -> Json {
             return Json::Object()
                 .Set("LevelMin", level.level_min)
                 .Set("LevelMax", level.level_max)
                 .Set("DifficultyTiers", Json::ArrayOf(level.difficulty_tiers, [](const TiersConfigBot& tier) -> Json {
                        return Json::Object()
                            .Set("Top1", tier.top1)
                            .Set("Top2", tier.top2)
                            .Set("Top3", tier.top3)
                            .Set("Top10", tier.top10);
                      }));
           }));
}

bool SocialEventBot::ForceLoadConfig(std::string_view json) {
  const auto config = TryReadJson(json, "bot configuration", [](const JsonReader& reader) {
    BotConfigV3 read;
    reader["StartingTimeVariancePc"].Into(read.starting_time_variance_pc);
    read.scores_per_level_base = reader["ScoresPerLevelBase"].Ints();
    read.max_score_per_level = reader["MaxScorePerLevel"].Ints();
    read.adjust_key_coef = reader["AdjustKeyCoef"].Floats();
    read.first_session = reader["FirstSession"].Ints();
    read.average_points_per_minutes = reader["AveragePointsPerMinutes"].Floats();
    read.average_nb_of_session = reader["AverageNbOfSession"].Ints();
    reader["PointVariance"].Into(read.point_variance);
    return read;
  });
  // The text is read into a separate object and copied over only on success, so a failed read
  // leaves the current configuration as it was.
  if (config) bot_configs = *config;
  return config.has_value();
}

int SocialEventBot::GetLevelbracket(int player_level) const {
  const auto& brackets = bot_difficulty_configs.difficulty_configs;
  for (std::size_t index = 0; index < brackets.size(); ++index) {
    const TiersConfigLevel& bracket = brackets[index];
    // A negative level_max leaves the bracket open at the top. The first match wins, so the order
    // of the brackets matters where they overlap.
    if (bracket.level_min <= player_level && (bracket.level_max >= player_level || bracket.level_max < 0))
      return static_cast<int>(index);
  }
  // No match gives an index one past the end, which GetDifficultyTiersConfig holds to the last
  // bracket.
  return static_cast<int>(brackets.size());
}

std::optional<TiersConfigBot> SocialEventBot::GetDifficultyTiersConfig(int level_bracket, int difficulty_tiers) const {
  const auto& brackets = bot_difficulty_configs.difficulty_configs;
  if (brackets.empty()) return std::nullopt;
  const TiersConfigLevel& bracket = At(brackets, level_bracket);
  if (bracket.difficulty_tiers.empty()) return std::nullopt;
  // Tiers are counted from 1. One outside the list is held to the nearest, so tier 0 gives the
  // first.
  return At(bracket.difficulty_tiers, difficulty_tiers - 1);
}

std::optional<TiersConfigBot> SocialEventBot::GetDifficultyTiersConfig(int player_level) const {
  const int bracket = GetLevelbracket(player_level);
  const int tier = GetDifficultyTiers(bracket);
  LogInfo("Difficulty tiers : {}/{}", bracket, tier);
  return GetDifficultyTiersConfig(bracket, tier);
}

std::vector<int> SocialEventBot::GetBotLevelList(const TiersConfigBot& tiers, int nb_opponents) {
  LogInfo("GetBotLevelList :");
  std::vector<int> levels;
  for (int place = 1; place <= nb_opponents; ++place) {
    if (place == 1) {
      levels.push_back(tiers.top1);
    } else if (place == 2) {
      levels.push_back(tiers.top2);
    } else if (place == 3) {
      levels.push_back(tiers.top3);
    } else if (place < 10) {
      // Places 4 to 9 go from top3 to top10 in sixths. With 18 and 12, place 6 gets 18 - 3 = 15,
      // and place 9 already gets 12, the same as place 10.
      const double share = std::clamp((place - 3) / 6.0, 0.0, 1.0);
      levels.push_back(RoundHalfEven(tiers.top3 + share * (tiers.top10 - tiers.top3)));
    } else if (place == 10) {
      levels.push_back(tiers.top10);
    } else {
      // Beyond place 10 the levels fall evenly to 1 at the last place. With 15 opponents and a
      // top10 of 11, place 13 gets 11 - 0.6 * 10 = 5.
      const double share = nb_opponents > 10 ? std::clamp((place - 10.0) / (nb_opponents - 10), 0.0, 1.0) : 1.0;
      levels.push_back(RoundHalfEven(tiers.top10 + share * (1 - tiers.top10)));
    }
  }
  return levels;
}

std::vector<std::vector<int>> SocialEventBot::GenerateTargetScoreMatrix() const {
  const BotConfigV3& c = bot_configs;
  std::vector<std::vector<int>> matrix(c.adjust_key_coef.size(), std::vector<int>(c.scores_per_level_base.size()));
  float coefficients = 0;
  for (std::size_t hour = 0; hour < matrix.size(); ++hour) {
    // A running sum that includes the coefficients of hours 0 and 1, although those rows do not
    // use it.
    coefficients += c.adjust_key_coef[hour];
    for (std::size_t level = 0; level < c.scores_per_level_base.size(); ++level) {
      const int base = c.scores_per_level_base[level];
      const int top = At(c.max_score_per_level, static_cast<int>(level));
      if (hour == 0) {
        matrix[hour][level] = 0;
      } else if (hour == 1) {
        matrix[hour][level] = base;
      } else {
        // Moves from the base toward the maximum by the summed share: base 10, maximum 110 and
        // coefficients 0, 0.1 and 0.2 give 40 at hour 2.
        matrix[hour][level] = RoundHalfEven(base + coefficients * static_cast<float>(top - base));
      }
    }
  }
  return matrix;
}

int SocialEventBot::CalculatePointsAtSpecificTime(const std::vector<int>& session_starting_times,
                                                  const std::vector<int>& session_durations, int first_session_points,
                                                  float next_session_points, float average_points_per_minutes,
                                                  int time) {
  float points = 0;
  for (std::size_t session = 0; session < session_starting_times.size(); ++session) {
    const int start = session_starting_times[session];
    const int end = start + At(session_durations, static_cast<int>(session));
    // A session that is over pays its fixed points, while a running one pays by the minute; one
    // ending exactly at this time still counts as running. With starts 0 and 100, durations 10 and
    // 20, 15 first points and a rate of 1.5, minute 110 gives 15 + 10 * 1.5 = 30.
    if (end < time) {
      points += session == 0 ? static_cast<float>(first_session_points) : next_session_points;
    } else if (start < time) {
      points += static_cast<float>(time - start) * average_points_per_minutes;
    }
  }
  return static_cast<int>(std::ceil(points));
}

int SocialEventBot::GetBotPoints(const SocialEventData& event, int bot_level, int point_variance, DateTime now,
                                 int forced_time) const {
  const BotConfigV3& c = bot_configs;
  // A start date of 0 is replaced by now, so no time has passed yet for such an event.
  const DateTime start = event.start_date != 0 ? DateTime::FromBinary(event.start_date) : now;
  const int hours = static_cast<int>(std::floor((DateTime::FromBinary(event.end_date) - start).TotalHours()));
  // The event's seed rebuilds the same session plan on every call. All bots of an event share it,
  // so they differ through their level and point variance.
  Random random(static_cast<std::uint64_t>(event.seed));
  const int level = std::max(bot_level - 1, 0);
  const int average_sessions = At(c.average_nb_of_session, level);
  const int sessions = random.Range(std::max(0, average_sessions - 2), average_sessions + 3);
  const int first_points = std::max(1, At(c.first_session, level) + point_variance);
  const std::vector<std::vector<int>> matrix = GenerateTargetScoreMatrix();
  // Hours beyond the matrix use its last row, and levels beyond it the last column.
  const int target = point_variance + (matrix.empty() ? 0 : At(At(matrix, hours), level));
  // What the first session leaves of the target is split evenly over the others: target 100, first
  // 20 and 5 sessions give 80 / 4 = 20 each. The divisor is at least 1, so a single session does
  // not divide by zero.
  const float next_points = sessions >= 1 ? static_cast<float>(std::max(1, target) - first_points) /
                                                static_cast<float>(std::max(sessions - 1, 1))
                                          : 0;
  const float speed = At(c.average_points_per_minutes, level);
  const float variance = static_cast<float>(c.starting_time_variance_pc) / 100;

  std::vector<int> starts;
  std::vector<int> durations;
  for (int session = 0; session < sessions; ++session) {
    // Drawn for the first session too, although that one starts at 0. Moving it into the branch
    // would shift the draws of all later sessions for the same seed.
    const float spread = random.Range(1 - variance, 1 + variance);
    int session_start = 0;
    if (session > 0) {
      // Spreads the sessions still to come over the time from the previous one's end to an hour
      // before the event's end. With 25 hours, 5 sessions and a first one of 40 minutes, the gap
      // is (1440 - 0 - 40) / 4 = 350, counted from the previous start.
      const float gap = static_cast<float>((hours - 1) * 60 - starts.back() - durations.back()) /
                        static_cast<float>(sessions - session);
      session_start = static_cast<int>(std::ceil(gap * spread + static_cast<float>(starts.back())));
    }
    const float points = session == 0 ? static_cast<float>(first_points) : next_points;
    starts.push_back(session_start);
    // A session lasts as long as its points take at this speed: 30 points at 1.5 a minute need 20
    // minutes. Without a speed it has no length and pays out in full once its start has passed.
    durations.push_back(speed > 0 ? static_cast<int>(std::ceil(points / speed)) : 0);
  }
  // A forced time of at least 1 replaces the minutes elapsed since the start.
  const int minute = forced_time >= 1 ? forced_time : static_cast<int>((now - start).TotalMinutes());
  return CalculatePointsAtSpecificTime(starts, durations, first_points, next_points, speed, minute);
}

void SocialEventBot::UpdateBots(SocialEventData& event, DateTime now) const {
  for (SocialEventPlayersData& player : event.players_data) {
    if (player.IsLocalPlayer()) continue;
    // The score is replaced, not added to, so updating twice with the same time changes nothing.
    // The local player's entry is left untouched above.
    player.score = GetBotPoints(event, player.bot_difficulty, player.point_variance, now);
    player.last_connexion = now.ToBinary();
  }
}

bool SocialEventBot::WriteMatrixCsvIntoFile(const std::vector<std::vector<int>>& matrix,
                                            const std::filesystem::path& file) {
  std::ofstream out(file);
  const std::size_t levels = matrix.empty() ? 0 : matrix.front().size();
  // The matrix is written turned around: a line for each level and a column for each hour, with a
  // comma after the last value too. An empty matrix leaves an empty file.
  for (std::size_t level = 0; level < levels; ++level) {
    for (const std::vector<int>& hour : matrix) out << At(hour, static_cast<int>(level)) << ",";
    out << "\n";
  }
  return static_cast<bool>(out);
}

BotDifficultyConfigs SocialEventBot::GenerateDefaultJsonTiers() {
  BotDifficultyConfigs configs;
  // The brackets join without gaps from level 0, and the last one is open at the top, so
  // GetLevelbracket finds a match for every level from 0 on. Level 200 falls in the second bracket
  // and 201 in the third.
  configs.difficulty_configs = {
      {0, 75, {{11, 10, 8, 7}, {12, 11, 10, 8}, {13, 12, 11, 10}}},
      {76, 200, {{15, 14, 13, 10}, {17, 16, 15, 12}, {18, 17, 16, 13}}},
      {201, -1, {{19, 18, 17, 14}, {20, 19, 18, 17}, {21, 20, 19, 18}, {24, 23, 22, 20}}},
  };
  LogInfo("JSONCONFIG : {}", configs.Write().Dump());
  return configs;
}

}  // namespace brim
