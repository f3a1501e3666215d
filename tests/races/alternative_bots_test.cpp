/*
 * Checks the bots that stand in for opponents: the scores they reach over a race, the tables their
 * settings are built from, and the names and tiers they are given. Most cases feed in small
 * made-up settings whose results can be worked out by hand; others go through the built-in data
 * row by row. Scores are drawn from a seed, so equal arguments have to give equal results. Files
 * are written to a temporary folder and read back to compare them with the text made in memory.
 */
#include "races/opponents/alternative_bots.h"

#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "platform/base/text.h"
#include "races/opponents/opponent_groups.h"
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
  // The first session brings 60 by minute 60, and the 340 minutes after it add 40 by the end: 20
  // of them are in by minute 250. Minute 401 is past the race's 400 and scores 0.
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
  // A row's first value is the number of its group, so a field read from that column tells which
  // group filled it. The four rows past the ninth group must not add levels.
  for (int row = 0; row < 9 * TmpConfigForJson::kRowsPerGroup + 4; ++row) {
    table += fmt::format("{},1,2,3,4,5,6,7%;", row / TmpConfigForJson::kRowsPerGroup + 1);
  }
  const BotsConfigs configs = TmpConfigForJson::Build(table);
  ASSERT_EQ(configs.levels.size(), 30u);
  const BotConfigsPerSession& profile = configs.levels.at(1).time_remainings.front().second;
  EXPECT_EQ(configs.levels.at(30).time_remainings.size(), 8u);
  EXPECT_EQ(configs.levels.at(1).time_remainings.back().first, 4320);
  EXPECT_EQ(profile.first_session.number_of_session, 1);
  // The fifth group fills this field and the ninth the stars of the later sessions, hence 5 and 9.
  EXPECT_EQ(profile.first_session.star_per_level, 5);
  EXPECT_EQ(profile.next_sessions.star_per_level, 9);
  // The longest time reads the last column, where "7%" counts as 7 with its sign dropped.
  EXPECT_EQ(configs.levels.at(1).time_remainings.back().second.next_sessions.first_session_duration, 7);

  TemporaryFolder folder;
  ASSERT_TRUE(TmpConfigForJson::Export(table, folder.path() / "bots.json"));
  std::stringstream written;
  written << std::ifstream(folder.path() / "bots.json").rdbuf();
  EXPECT_EQ(written.str(), TmpConfigForJson::GenerateJSON(table));
  // A race of 240 minutes has a score for both minute 0 and minute 240, which makes 241.
  EXPECT_EQ(BotEventV2::GenerateScoresForBot(configs, 1, 240, 3).size(), 241u);
}

TEST(AlternativeBotsTest, TheShippedTableGivesEveryLevelAndTimeAWholeProfile) {
  const std::vector<std::string_view> rows = Split(TmpConfigForJson::Table(), ';');
  // Split keeps empty pieces, so a separator after the last row would show here as one row more.
  ASSERT_EQ(rows.size(), 292u);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::vector<std::string_view> values = Split(rows[row], ',');
    ASSERT_EQ(values.size(), 8u) << row;
    // A value that does not parse becomes 0 and fails the same check as a zero in the table.
    for (std::string_view value : values) EXPECT_GT(ParseFloat(value).value_or(0), 0) << row << ": " << value;
  }

  const BotsConfigs configs = TmpConfigForJson::Build();
  ASSERT_EQ(configs.levels.size(), 30u);
  for (const auto& [level, per_level] : configs.levels) {
    ASSERT_EQ(per_level.time_remainings.size(), 8u) << level;
    for (const auto& [minutes, profile] : per_level.time_remainings) {
      for (const BotConfigV2& session : {profile.first_session, profile.next_sessions}) {
        // One zero among the five makes the product zero, so a field left unfilled is caught
        // without a check for each.
        EXPECT_GT(session.number_of_session * session.first_session_duration * session.first_session_time *
                      session.first_session_win_rate * session.star_per_level,
                  0)
            << level << " at " << minutes;
      }
    }
    // A bot of any level has scored by the end of the shortest and of the longest race.
    EXPECT_GT(BotEventV2::GenerateScoresForBot(configs, level, 120, 3).back(), 0) << level;
    EXPECT_GT(BotEventV2::GenerateScoresForBot(configs, level, 4320, 3).back(), 0) << level;
  }

  TemporaryFolder folder;
  ASSERT_TRUE(TmpConfigForJson::Export(folder.path() / "bots.json"));
  std::stringstream written;
  written << std::ifstream(folder.path() / "bots.json").rdbuf();
  EXPECT_EQ(written.str(), TmpConfigForJson::GenerateJSON());
  EXPECT_EQ(written.str(), configs.Write().Dump());
}

TEST(OpponentGroupsTest, NamesAreShortWithOneRepeatAndBothDescriptionsAreBlank) {
  ASSERT_EQ(GroupDBEntryNames::Count(), 375);
  std::set<std::string> distinct;
  std::size_t length = 0;
  for (int index = 0; index < GroupDBEntryNames::Count(); ++index) {
    const std::string name = GroupDBEntryNames::GroupName(index);
    EXPECT_FALSE(Trim(name).empty()) << index;
    EXPECT_LE(name.size(), 22u) << name;
    distinct.insert(name);
    // Counts the names as if joined by single separators; the one after the last name is taken off
    // again below.
    length += name.size() + 1;
  }
  EXPECT_EQ(distinct.size(), 374u);
  EXPECT_EQ(length - 1, 4321u);
  // An index outside the list is moved to its nearest end, so -1 reads the first name and 999 the
  // last, 374.
  EXPECT_EQ(GroupDBEntryNames::GroupName(-1), GroupDBEntryNames::GroupName(0));
  EXPECT_EQ(GroupDBEntryNames::GroupName(999), GroupDBEntryNames::GroupName(374));

  Random random(5);
  EXPECT_TRUE(distinct.contains(GroupDBEntryNames::GetRandomName(random)));
  EXPECT_EQ(GroupDBEntryNames::DescriptionCount(), 2);
  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(GroupDBEntryNames::GetRandomDescription(random), "");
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
  // The list runs from the first place down: one bot at 11, one at 10, four at 8, four at 7, then
  // 4 and 1 for the last two of the twelve.
  EXPECT_EQ(SocialEventBot::GetBotLevelList(*tiers, 12), (std::vector<int>{11, 10, 8, 8, 8, 8, 7, 7, 7, 7, 4, 1}));
  // With no tiers at all there is no nearest entry to fall back on, so the result is empty.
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
  // The coefficients add up from row to row, each taking its share of the way from base to
  // maximum. The first column goes 10, then 10 + 0.5 * 10 = 15, then 20.
  EXPECT_EQ(bot.GenerateTargetScoreMatrix(), (std::vector<std::vector<int>>{{0, 0}, {10, 20}, {15, 30}, {20, 40}}));

  // A three-day event, longer than the matrix has rows for: its last row stands in.
  const DateTime start = DateTime::Utc(2025, 3, 7, 8);
  SocialEventData event{.end_date = start.AddHours(72).ToBinary(), .seed = 4, .start_date = start.ToBinary()};
  int previous = 0;
  for (int minute : {1, 60, 600, 2000, 4300}) {
    const int points = bot.GetBotPoints(event, 1, 0, start, minute);
    // Points may stand still between two readings but must not drop, since players would see an
    // opponent lose score.
    EXPECT_GE(points, previous) << minute;
    previous = points;
  }
  // The last row's first column holds 20, and the bot may end one point above it.
  EXPECT_GE(previous, 20);
  EXPECT_LE(previous, 21);

  event.players_data = {{.id = "Player", .score = 4}, {.id = "FK", .bot_difficulty = 1}};
  // Eight hours after the end the bot still has the score of minute 4300, and the player's own 4
  // is left alone.
  bot.UpdateBots(event, start.AddHours(80));
  EXPECT_EQ(event.players_data[0].score, 4);
  EXPECT_EQ(event.players_data[1].score, previous);

  TemporaryFolder folder;
  ASSERT_TRUE(SocialEventBot::WriteMatrixCsvIntoFile(bot.GenerateTargetScoreMatrix(), folder.path() / "m.csv"));
  std::stringstream written;
  written << std::ifstream(folder.path() / "m.csv").rdbuf();
  // The file is turned on its side: each line holds one column of the matrix, and each value is
  // followed by a comma, the last one too.
  EXPECT_EQ(written.str(), "0,10,15,20,\n0,20,30,40,\n");
}

TEST(AlternativeBotsTest, AConfigurationTextThatIsNotOneChangesNothing) {
  LogWatch log;
  SocialEventBot bot;
  EXPECT_FALSE(bot.ForceLoadConfig("[1, 2"));
  // A text with only some of the keys is accepted. It replaces the lists it names, and the fields
  // it leaves out keep their defaults, such as the 50 below.
  EXPECT_TRUE(bot.ForceLoadConfig(R"({"ScoresPerLevelBase": [5], "AdjustKeyCoef": [0, 1]})"));
  EXPECT_EQ(bot.bot_configs.scores_per_level_base, std::vector<int>{5});
  EXPECT_EQ(bot.bot_configs.starting_time_variance_pc, 50);
}

}  // namespace
}  // namespace brim
