#include "races/opponents/alternative_bots.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/support/sandbox.h"

namespace brim {
namespace {

TEST(AlternativeBotsTest, ASessionProfileScoresItsFirstSessionThenEachPeriod) {
  const BotConfigV2 first{.number_of_session = 4,
                          .first_session_duration = 60,
                          .first_session_time = 2,
                          .first_session_win_rate = 0.5f,
                          .star_per_level = 1};
  const BotConfigV2 next{
      .first_session_duration = 30, .first_session_time = 3, .first_session_win_rate = 1, .star_per_level = 1};
  const std::vector<std::pair<float, int>> cases{{0, 0}, {30, 30}, {60, 60}, {250, 80}, {400, 100}, {401, 0}};
  for (const auto& [minute, score] : cases) {
    EXPECT_EQ(BotEventV2::GetScoreByTime(400, minute, 1, 1, first, next, 5), score) << minute;
  }
  // The same seed draws the same profile.
  EXPECT_EQ(BotEventV2::GetScoreByTime(400, 250, 0.9f, 1.1f, first, next, 5),
            BotEventV2::GetScoreByTime(400, 250, 0.9f, 1.1f, first, next, 5));
}

TEST(AlternativeBotsTest, TheConfigurationBuilderTakesNineGroupsOfThirtyLevels) {
  std::string table;
  for (int row = 0; row < 9 * TmpConfigForJson::kRowsPerGroup + 4; ++row) {
    table += fmt::format("{},1,2,3,4,5,6,7%;", row / TmpConfigForJson::kRowsPerGroup + 1);
  }
  const BotsConfigs configs = TmpConfigForJson::Build(table);
  ASSERT_EQ(configs.levels.size(), 30u);
  const BotConfigsPerSession& profile = configs.levels.at(1).time_remainings.front().second;
  EXPECT_EQ(configs.levels.at(30).time_remainings.size(), 8u);
  EXPECT_EQ(configs.levels.at(1).time_remainings.back().first, 4320);
  EXPECT_EQ(profile.first_session.number_of_session, 1);
  EXPECT_EQ(profile.first_session.star_per_level, 5);
  EXPECT_EQ(profile.next_sessions.star_per_level, 9);
  EXPECT_EQ(configs.levels.at(1).time_remainings.back().second.next_sessions.first_session_duration, 7);

  TemporaryFolder folder;
  ASSERT_TRUE(TmpConfigForJson::Export(table, folder.path() / "bots.json"));
  std::stringstream written;
  written << std::ifstream(folder.path() / "bots.json").rdbuf();
  EXPECT_EQ(written.str(), TmpConfigForJson::GenerateJSON(table));
  EXPECT_EQ(BotEventV2::GenerateScoresForBot(configs, 1, 240, 3).size(), 241u);
}

TEST(AlternativeBotsTest, TiersFollowThePlayersLevelAndPlaces) {
  SocialEventBot bot;
  bot.bot_difficulty_configs = SocialEventBot::GenerateDefaultJsonTiers();
  EXPECT_EQ(bot.GetLevelbracket(50), 0);
  EXPECT_EQ(bot.GetLevelbracket(100), 1);
  EXPECT_EQ(bot.GetLevelbracket(5000), 2);
  // The tier asked for has no entry; the lookup keeps within the list.
  const std::optional<TiersConfigBot> tiers = bot.GetDifficultyTiersConfig(50);
  ASSERT_TRUE(tiers);
  EXPECT_EQ(tiers->top1, 11);
  EXPECT_EQ(bot.GetDifficultyTiersConfig(9, 9)->top10, 20);
  EXPECT_EQ(SocialEventBot::GetBotLevelList(*tiers, 12), (std::vector<int>{11, 10, 8, 8, 8, 8, 7, 7, 7, 7, 4, 1}));
  EXPECT_FALSE(SocialEventBot().GetDifficultyTiersConfig(1));
}

TEST(AlternativeBotsTest, TargetsRiseWithTheEventsLengthAndScoresWithItsTime) {
  SocialEventBot bot;
  bot.bot_configs = {.scores_per_level_base = {10, 20},
                     .max_score_per_level = {20, 40},
                     .adjust_key_coef = {0, 0, 0.5f, 0.5f},
                     .first_session = {3, 3},
                     .average_points_per_minutes = {0.5f, 0.5f},
                     .average_nb_of_session = {3, 3}};
  EXPECT_EQ(bot.GenerateTargetScoreMatrix(), (std::vector<std::vector<int>>{{0, 0}, {10, 20}, {15, 30}, {20, 40}}));

  // A three-day event, longer than the matrix has rows for: its last row stands in.
  const DateTime start = DateTime::Utc(2025, 3, 7, 8);
  SocialEventData event{.end_date = start.AddHours(72).ToBinary(), .seed = 4, .start_date = start.ToBinary()};
  int previous = 0;
  for (int minute : {1, 60, 600, 2000, 4300}) {
    const int points = bot.GetBotPoints(event, 1, 0, start, minute);
    EXPECT_GE(points, previous) << minute;
    previous = points;
  }
  EXPECT_GE(previous, 20);
  EXPECT_LE(previous, 21);

  event.players_data = {{.id = "Player", .score = 4}, {.id = "FK", .bot_difficulty = 1}};
  bot.UpdateBots(event, start.AddHours(80));
  EXPECT_EQ(event.players_data[0].score, 4);
  EXPECT_EQ(event.players_data[1].score, previous);

  TemporaryFolder folder;
  ASSERT_TRUE(SocialEventBot::WriteMatrixCsvIntoFile(bot.GenerateTargetScoreMatrix(), folder.path() / "m.csv"));
  std::stringstream written;
  written << std::ifstream(folder.path() / "m.csv").rdbuf();
  EXPECT_EQ(written.str(), "0,10,15,20,\n0,20,30,40,\n");
}

TEST(AlternativeBotsTest, AConfigurationTextThatIsNotOneChangesNothing) {
  LogWatch log;
  SocialEventBot bot;
  EXPECT_FALSE(bot.ForceLoadConfig("[1, 2"));
  EXPECT_TRUE(bot.ForceLoadConfig(R"({"ScoresPerLevelBase": [5], "AdjustKeyCoef": [0, 1]})"));
  EXPECT_EQ(bot.bot_configs.scores_per_level_base, std::vector<int>{5});
  EXPECT_EQ(bot.bot_configs.starting_time_variance_pc, 50);
}

}  // namespace
}  // namespace brim
