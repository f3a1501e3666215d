/*
 * Checks how a race's opponents score, from the bare rules to the stored event. The first tests
 * pass hand-made rules and seeded draws straight to the calculations. The store tests then work
 * through the events module and the cache beside it: creating an event makes a record of the
 * player and the opponents, a read may add points to the opponents and hands the record over in
 * order, and setting a score saves the player's. The callbacks run before each call returns, so
 * the tests look at the results at once.
 */
#include <gtest/gtest.h>

#include "core/remote/ab_test_manager.h"
#include "platform/base/random.h"
#include "platform/services/service_settings.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/wall_clock.h"
#include "races/opponents/bot_names.h"
#include "races/opponents/bot_rules.h"
#include "races/opponents/social_event_store.h"
#include "tests/support/services_test.h"

namespace brim {
namespace {

constexpr std::string_view kRace = MetaSocialEventsModule::kCoinsRaceId;

SocialEventBotsConfig Rules(float min_rate, float max_rate, float offline = 0.5f) {
  // The two archetypes differ in their offline points, 0.5 by default against 1, so a test can
  // tell which entry an index ended on.
  return {.bots_distribution = {{0, 0, 1}, {1, 1}},
          .bot_archetypes = {{.copy_player_point_min_rate = min_rate,
                              .copy_player_point_max_rate = max_rate,
                              .offline_point_by_game = offline},
                             {.copy_player_point_min_rate = 1,
                              .copy_player_point_max_rate = 1,
                              .offline_point_by_game = 1}},
          .games_by_hours = {{1, 1}, {6, 3}, {12, 2}}};
}

std::vector<int> Copy(std::span<const int> list) { return {list.begin(), list.end()}; }

TEST(BotRulesTest, AnAbsenceIsWorthTheMostGamesOfTheHoursItCovers) {
  const SocialEventBotsConfig rules = Rules(0.5f, 1);
  // The largest of the hours reached counts: 13 hours pass all three entries, worth 1, 3 and 2
  // games, and give 3, not the 2 of the last one. Half an hour reaches none and gives 0.
  const std::vector<std::pair<double, int>> cases{{0.5, 0}, {1, 1}, {5.9, 1}, {6, 3}, {13, 3}, {200, 3}};
  for (const auto& [hours, games] : cases) EXPECT_EQ(rules.GamesAfter(hours), games) << hours << " hours";
}

TEST(BotRulesTest, IndicesOutsideTheTablesTakeTheNearestEntry) {
  const SocialEventBotsConfig rules = Rules(0.5f, 1);
  EXPECT_EQ(Copy(rules.GetBotLevelList(5)), (std::vector<int>{1, 1}));
  EXPECT_EQ(Copy(rules.GetBotLevelList(-1)), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(rules.GetBotConfig(9).offline_point_by_game, 1);
  EXPECT_EQ(rules.GetBotConfig(-3).offline_point_by_game, 0.5f);
  EXPECT_EQ(SocialEventBotsConfig{}.GetBotConfig(0).copy_player_point_min_rate, 0.5f);
}

// A game worth x points gives its whole hundreds, and one more with the chance of the rest.
TEST(BotRulesTest, AGameIsWorthItsAmountOnAverage) {
  Random random(7);
  const std::vector<float> amounts{40, 100, 250};
  for (float amount : amounts) {
    double total = 0;
    constexpr int kGames = 20000;
    for (int game = 0; game < kGames; ++game) total += BotEvent::DrawGamePoints(amount, random);
    // An amount of 250 gives 2 points and a third one half of the time, 2.5 on average; 40 gives a
    // point in 40% of the games. Over 20000 games the standard error of the mean is at most about
    // 0.0035, well inside 0.02, and the fixed seed repeats the same draws in each run.
    EXPECT_NEAR(total / kGames, amount / 100, 0.02) << amount;
  }
}

TEST(BotRulesTest, AWinIsCopiedOnceAndAnAbsenceByItsGames) {
  Random random(3);
  // Rates of 1 leave nothing to chance: a copied game is worth exactly one point, so 13 hours give
  // the table's 3 games as 3 points.
  const SocialEventBotsConfig sure = Rules(1, 1, 1);
  // After a win the time away does not count.
  EXPECT_EQ(BotEvent::CalculateScoreToAdd(sure, 0, 100, true, random), 1);
  EXPECT_EQ(BotEvent::CalculateScoreToAdd(sure, 0, 13, false, random), 3);
  EXPECT_EQ(BotEvent::CalculateScoreToAdd(sure, 0, 0.5, false, random), 0);
  const SocialEventBotsConfig idle = Rules(0, 0);
  EXPECT_EQ(BotEvent::CalculateScoreToAdd(idle, 0, 0, true, random), 0);
}

TEST(BotRulesTest, TheDifficultyFollowsTheFinalPlace) {
  struct Case {
    int current, final_rank, next;
  };
  // Places count from zero. The first place raises the difficulty from 0 to 1, the second and
  // third keep it, and the fourth lowers it from 1 to 0. At the ends it stays: 0 does not fall
  // further and 2 does not rise.
  const std::vector<Case> cases{{0, 0, 1}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {1, 3, 0}, {1, 2, 1}, {2, 0, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(SocialEventsDifficultyHelper::GetNextDifficulty(c.current, 2, 0, 2, c.final_rank), c.next)
        << c.current << " at " << c.final_rank;
  }
}

TEST(BotRulesTest, LerpRunsFromAToBAndBeyond) {
  struct Case {
    float a, b, t, value;
  };
  // The value of t is not held between 0 and 1: 1.5 gives 2 + 8 * 1.5 = 14, and -1 gives -6. When
  // b is the smaller, the value falls: 10 - 8 * 0.25 = 8.
  const std::vector<Case> cases{{2, 10, 0, 2},     {2, 10, 1, 10},  {2, 10, 0.25f, 4},
                                {2, 10, 1.5f, 14}, {2, 10, -1, -6}, {10, 2, 0.25f, 8}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(BotEvent::Lerp(c.a, c.b, c.t), c.value) << c.a << " to " << c.b << " at " << c.t;
}

TEST(BotRulesTest, RulesThatCannotBeUsedAreRefused) {
  LogWatch log;
  // The later texts are readable JSON and fail on their content: an empty table, a negative rate,
  // a minimum of 0.9 over a maximum of 0.2, an hour that is no number.
  const std::vector<std::string> bad{
      "",
      "not json",
      "[]",
      R"({"botsDistribution":[],"botArchetypes":[{}]})",
      R"({"botsDistribution":[[0]],"botArchetypes":[]})",
      R"({"botsDistribution":[[0]],"botArchetypes":[{"copyPlayerPointMinRate":-1}]})",
      R"({"botsDistribution":[[0]],"botArchetypes":[{"copyPlayerPointMinRate":0.9,"copyPlayerPointMaxRate":0.2}]})",
      R"({"botsDistribution":[[0]],"botArchetypes":[{}],"afkBotNumberOfGames":{"gamesByHours":{"an hour":1}}})",
  };
  for (const std::string& text : bad) EXPECT_FALSE(SocialEventBotsConfig::Parse(text, "test")) << text;
  const auto good = SocialEventBotsConfig::Parse(
      R"({"botsDistribution":[[0,1]],"botArchetypes":[{"copyPlayerPointMinRate":0.2}],
          "afkBotNumberOfGames":{"gamesByHours":{"24":5,"1":1}}})",
      "test");
  ASSERT_TRUE(good);
  // The entries come back sorted by their hours, though the text has 24 first.
  EXPECT_EQ(good->games_by_hours, (std::vector<std::pair<int, int>>{{1, 1}, {24, 5}}));
  EXPECT_EQ(good->bot_archetypes[0].copy_player_point_max_rate, 1);
}

class BotNamesTest : public ServicesTest {};

TEST_F(BotNamesTest, TheShippedNicknamesAreManyAndNoneIsBlank) {
  EXPECT_GE(BotNames::Count(), 200);
  for (int index = 0; index < BotNames::Count(); ++index) {
    EXPECT_NE(BotNames::GetName(index).find_first_not_of(' '), std::string::npos) << index;
  }
}

class SocialEventStoreTest : public ServicesTest {
 protected:
  SocialEventStoreTest() { Open(); }

  // Runs for the first launch and again after each relaunch, when the new modules take their
  // records from the stored settings. Four opponents and the player make the five players that the
  // tests count on.
  void Open() {
    root().AddChild("Cache").Add<MetaCacheModule>();
    root().AddChild("Events").Add<MetaSocialEventsModule>(SocialEventConfig{.nb_opponents = 4});
  }
  void Reopen(TimeSpan away = {}) {
    Relaunch(away);
    Open();
  }
  static MetaSocialEventsModule& Store() { return *MetaSocialEventsModule::Instance(); }
  // Find gives null for an unknown event, so the record has to exist before this is called. The
  // reference is to the cached record itself: changing it changes what later reads see.
  static SocialEventData& Event() { return *MetaCacheModule::Instance()->Find(kRace); }
  static SocialEventData Read(bool after_win) {
    SocialEventData read;
    Store().GetSocialEventData(
        kRace, [&](SocialEventData& data) { read = data; }, {}, after_win);
    return read;
  }
  static int Total(const SocialEventData& data) {
    int total = 0;
    for (const auto& player : data.players_data) total += player.IsLocalPlayer() ? 0 : player.score;
    return total;
  }
  void Create(int difficulty = 0) {
    // Two days leave room for the 30 hours that one test spends away while the race still runs.
    Store().CreateSocialEventAndGetData(kRace, difficulty, DateTime::UtcNow().AddDays(2), {});
  }
};

TEST_F(SocialEventStoreTest, AnEventHasThePlayerFirstAndFreshOpponents) {
  Create(1);
  const SocialEventData& data = Event();
  ASSERT_EQ(data.players_data.size(), 5u);
  EXPECT_EQ(data.players_data[0].id, "Player");
  EXPECT_EQ(data.players_data[0].nickname, "You");
  EXPECT_EQ(data.players_data[0].order, 1);
  const std::vector<int> shipped_list = Store().coins_race_config().bot_rules.bots_distribution[1];
  for (std::size_t index = 1; index < data.players_data.size(); ++index) {
    const SocialEventPlayersData& bot = data.players_data[index];
    EXPECT_EQ(bot.id.size(), 16u);
    EXPECT_EQ(bot.id.front(), 'F');
    EXPECT_EQ(bot.id.back(), 'K');
    EXPECT_FALSE(bot.nickname.empty());
    EXPECT_EQ(bot.order, static_cast<int>(index) + 1);
    // The first bot stands at index 1 and takes entry 0 of the list; bots past the list's end get
    // 0.
    EXPECT_EQ(bot.bot_difficulty, index - 1 < shipped_list.size() ? shipped_list[index - 1] : 0);
  }
  EXPECT_EQ(data.level_for_bots, 20);

  // The id is copied, since creating the event again gives it other opponents and puts the
  // player's 6 points back to 0.
  const std::string first_bot = data.players_data[1].id;
  Store().UpdateSocialEventScore(kRace, 6, [](bool) {});
  Create(1);
  EXPECT_EQ(Event().id, kRace);
  EXPECT_NE(Event().players_data[1].id, first_bot);
  EXPECT_EQ(Event().players_data[0].score, 0);
}

TEST_F(SocialEventStoreTest, EveryReadAfterAWinCopiesItOnceAndAShortAbsenceGivesNothing) {
  Create();
  const int before = Total(Read(false));
  EXPECT_EQ(Total(Read(false)), before);
  // The shipped archetypes copy a win at rates from 0.3 up: over many reads the opponents gain a share of each.
  int gained = 0;
  // The gains stay in the store, so each total already holds those of the earlier reads; it is
  // assigned here, not added up.
  for (int read = 0; read < 50; ++read) gained = Total(Read(true)) - before;
  // Four opponents and 50 wins make 200 copies, which at a rate of 0.3 are worth about 60 points
  // on average. The upper bound allows each copy two points.
  EXPECT_GT(gained, 50);
  EXPECT_LE(gained, 4 * 50 * 2);
}

TEST_F(SocialEventStoreTest, ReadsOrderByScoreWithThePlayerAheadOfItsEquals) {
  Create();
  for (auto& player : Event().players_data) player.score = player.order == 4 ? 3 : 1;
  const SocialEventData read = Read(false);
  std::vector<int> order;
  for (const auto& player : read.players_data) order.push_back(player.order);
  EXPECT_EQ(order, (std::vector<int>{4, 1, 2, 3, 5}));
}

TEST_F(SocialEventStoreTest, RecordsSurviveARestartAndTheOpponentsCatchUpOnTheTimeAway) {
  Create();
  Store().UpdateSocialEventScore(kRace, 4, [](bool) {});
  Reopen(TimeSpan::FromHours(30));
  ASSERT_NE(MetaCacheModule::Instance()->Find(kRace), nullptr);
  EXPECT_EQ(Event().players_data[0].score, 4);
  // Loading adds nothing by itself: the opponents still stand at 0, and the read below is what
  // gives them their points for the 30 hours.
  EXPECT_EQ(Total(Event()), 0);
  // Five games each over a day away, at the shipped rates.
  EXPECT_GT(Total(Read(false)), 0);
}

TEST_F(SocialEventStoreTest, ACleanedEventKeepsItsKeyWithNobodyInIt) {
  Create();
  Store().CleanSocialEventData(kRace);
  const StoredSettings& settings = StoredSettings::Instance();
  const JsonReader stored = JsonReader::Parse(settings.GetString("SocialEvent_CoinsRace"), "test");
  EXPECT_EQ(stored["EndDate"].Int64(), 0);
  EXPECT_TRUE(stored["PlayersData"].Items().empty());
  EXPECT_EQ(JsonReader::Parse(settings.GetString("SocialEventsKey"), "test").Strings(),
            (std::vector<std::string>{"CoinsRace"}));
  // Setting a score on it changes nothing, and says so by succeeding.
  bool answered = false;
  Store().UpdateSocialEventScore(kRace, 3, [&](bool success) { answered = success; });
  EXPECT_TRUE(answered);
  EXPECT_TRUE(Event().players_data.empty());
}

// The form that reports success saves first; the forms that take a plain callback call it before they save.
TEST_F(SocialEventStoreTest, EachFormOfSettingTheScoreCallsBackAroundTheSaveAsItSays) {
  Create();
  // Parses the stored text anew on each call, so it shows what was saved at that moment and not
  // what the cache holds.
  const auto stored_score = [] {
    const std::string text = StoredSettings::Instance().GetString("SocialEvent_CoinsRace");
    return SocialEventData::Read(JsonReader::Parse(text, "test")).players_data.at(0).score;
  };
  std::vector<int> seen;
  Store().UpdateSocialEventScore(kRace, 1, [&](bool) { seen.push_back(stored_score()); });
  Store().UpdateSocialEventScore(kRace, 2, 0.5f, [&] { seen.push_back(stored_score()); });
  Store().UpdateSocialEventScore(kRace, 3, [&] { seen.push_back(stored_score()); });
  // The first form finds its own 1 already saved. The second sets 2 but its callback still finds
  // 1, and the third sets 3 and finds 2; the 3 is saved only after that callback.
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(stored_score(), 3);
  EXPECT_EQ(Event().players_data.at(0).score, 3);
}

TEST_F(SocialEventStoreTest, FastForwardMovesTheEndOfTheEventAndOfEveryoneInIt) {
  Create();
  const std::int64_t end = Event().end_date;
  std::vector<std::int64_t> ends;
  Store().FastForwardInEvent(kRace, 90, [&](SocialEventData& data) {
    for (const auto& player : data.players_data) ends.push_back(player.end_date);
  });
  // Moving the event on by 90 minutes brings its end nearer, so the time is taken off the end
  // date. The callback above already sees the players with the moved date.
  const std::int64_t moved = (DateTime::FromBinary(end) - TimeSpan::FromMinutes(90)).ToBinary();
  EXPECT_EQ(Event().end_date, moved);
  EXPECT_EQ(ends, std::vector<std::int64_t>(5, moved));
}

TEST_F(SocialEventStoreTest, AnEventNeverMadeFailsItsRead) {
  bool failed = false;
  Store().GetSocialEventData(
      "Elsewhere", {}, [&] { failed = true; }, false);
  EXPECT_TRUE(failed);
}

TEST(SocialEventDataTest, IsStoredInItsWrittenFormAndReadBack) {
  // The player leaves several fields unset, and the text below still has each of them, as 0. The
  // opponent's negative variance must keep its sign.
  SocialEventData event{.id = "CoinsRace",
                        .end_date = 638766720000000000,
                        .last_update = 5,
                        .seed = 7,
                        .start_date = 2,
                        .level_for_bots = 31,
                        .players_data = {{.id = "Player", .nickname = "You", .score = 2, .order = 1},
                                         {.id = "F1K",
                                          .nickname = "Mossy",
                                          .score = 3,
                                          .bot_difficulty = 1,
                                          .end_date = 4,
                                          .last_connexion = 6,
                                          .order = 2,
                                          .point_variance = -1}}};
  const std::string text = event.Write().Dump();
  EXPECT_EQ(text, R"({"$type":"SocialEventData","Id":"CoinsRace","EndDate":638766720000000000,"LastUpdate":5,"Seed":7,)"
                  R"("StartDate":2,"LevelForBots":31,"PlayersData":{"$type":"List<SocialEventPlayersData>","$values":[)"
                  R"({"$type":"SocialEventPlayersData","id":"Player","Nickname":"You","Score":2,"BotDifficulty":0,)"
                  R"("EndDate":0,"LastConnexion":0,"Order":1,"PointVariance":0},)"
                  R"({"$type":"SocialEventPlayersData","id":"F1K","Nickname":"Mossy","Score":3,"BotDifficulty":1,)"
                  R"("EndDate":4,"LastConnexion":6,"Order":2,"PointVariance":-1}]},"BotsVersion":1})");
  EXPECT_EQ(SocialEventData::Read(JsonReader::Parse(text, "test")).Write().Dump(), text);
}

TEST_F(SocialEventStoreTest, ADamagedRecordIsSkippedAndTheOthersStay) {
  Create();
  // The damaged record stands first in the list, so loading has to go on past it to reach the
  // race. Its PlayersData is a number where a list belongs.
  StoredSettings::Instance().SetString("SocialEventsKey", R"(["Broken","CoinsRace"])");
  StoredSettings::Instance().SetString("SocialEvent_Broken", R"({"Id":"Broken","PlayersData":7})");
  StoredSettings::Instance().Flush();
  Reopen();
  EXPECT_EQ(log_.TakeErrors("SocialEvent_Broken: PlayersData"), 1);
  EXPECT_EQ(MetaCacheModule::Instance()->Find("Broken"), nullptr);
  EXPECT_NE(MetaCacheModule::Instance()->Find(kRace), nullptr);
}

// A remote text that cannot be used must not cost the player a race running on the shipped rules.
TEST_F(SocialEventStoreTest, RemoteRulesThatCannotBeUsedGiveWayToTheShippedOnes) {
  Create();
  Restart();
  // The value is set before the services start and the modules are opened last, so the remote
  // rules are there when the store is made.
  ServiceSettings::Instance().remote_values["coins_race_bots_config"] = R"({"botsDistribution":[]})";
  StartServices();
  Step(10);
  Open();
  EXPECT_GE(log_.TakeErrors("cannot be used"), 1);
  EXPECT_EQ(Store().coins_race_config().bot_rules.bots_distribution.size(), 3u);
  EXPECT_NE(MetaCacheModule::Instance()->Find(kRace), nullptr);
}

TEST(MetaCacheModuleTest, TagsAreThePiecesWithOneEqualsSign) {
  // Pieces are cut at the bars. "c" has no equals sign and "d=4=5" has two, so both are dropped;
  // "=6" has one and stays under an empty key.
  EXPECT_EQ(MetaCacheModule::ParseTags("a=1|b=2|c|d=4=5|=6"),
            (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}, {"", "6"}}));
  EXPECT_TRUE(MetaCacheModule::ParseTags("").empty());
}

}  // namespace
}  // namespace brim
