// The player's record, its file, and lives.
#include <climits>

#include "core/events/level_events.h"
#include "core/events/lives_events.h"
#include "core/events/player_events.h"
#include "core/levels/level_service.h"
#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "core/routines/coroutine_service.h"
#include "core/settings/settings_service.h"
#include "platform/services/local/local_analytics.h"
#include "platform/storage/file_system.h"
#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/wall_clock.h"
#include "tests/support/services_test.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kSave = "player_data.json";

// Looked up on each call, so a test that relaunches the game never goes on with a reference taken
// from the earlier run.
PlayerService& Player() { return *PlayerService::Instance(); }
LivesService& Lives() { return *LivesService::Instance(); }

// Resource flows as "Sink coins 80 0 item_type item_id".
class PlayerTest : public ServicesTest {
 protected:
  std::vector<std::string> flows_;
  // Declared after flows_, so it is destroyed before the list that its callback fills. Other
  // analytics events return before their text is parsed.
  Subscription watch_ = LocalAnalytics::Instance().sent.Subscribe([this](auto event, const std::string& text) {
    if (event != "resource_flow") return;
    const JsonReader flow = JsonReader::Parse(text, "flow");
    flows_.push_back(fmt::format("{} {} {} {} {} {}", flow["direction"].String(), flow["currency"].String(),
                                 flow["amount"].Int(), flow["balance"].Int(), flow["item_type"].String(),
                                 flow["item_id"].String()));
  });
};

// One round trip of the record: the second file may differ from the first only in its session
// count.
TEST_F(PlayerTest, ASaveIsReadByTheNextRunAndWrittenBackWithOneMoreSession) {
  Player().Save();
  // Three neighbouring fields in one text pin their order as well as their form: a stock that was
  // never filled is written as null, not as an empty list.
  EXPECT_THAT(ReadPlayerFile(kSave), HasSubstr(R"("VibrationState":true,"Products":null,"HasQuitDuringGameplay")"));
  Player().GiveBooster(2, "test", "Hammer");
  Player().DecreaseCurrency(30, "test", "coins");
  Player().UpdateMusicState(false);
  Player().Save();
  std::string saved = ReadPlayerFile(kSave);
  EXPECT_THAT(saved, testing::StartsWith(R"({"$type":"TORVEXA.)"));
  EXPECT_THAT(saved, testing::ContainsRegex(R"("\$values":\[\{"\$type":"[^"]*","Id":2,"Amount":1\}\])"));

  Relaunch();
  EXPECT_EQ(Player().GetCurrency(), 970);
  EXPECT_EQ(Player().GetProductAmount(2), 1);
  Player().Save();
  const std::string_view sessions = R"("SessionsCount":)";
  // Raises the digit right after the key in place, such as 1 to 2, which holds while the count is
  // a single digit below 9. The comparison that follows covers the whole file, so a field lost or
  // reordered on the way shows up too.
  ++saved[saved.find(sessions) + sessions.size()];
  EXPECT_EQ(ReadPlayerFile(kSave), saved);
}

// Empty text and null count as no record and leave nothing behind. Broken JSON, a root that is not
// an object and a field of the wrong type put the file aside, and nothing of it is used: the
// readable 7 coins give way to the 1000 of a new record. An unknown type tag or field is ignored.
// Negative coins and levels become 0, and the last row's session count is the largest int, with no
// room for one more.
TEST_F(PlayerTest, NoSaveFileStopsTheGame) {
  struct Case {
    std::string_view text;
    int currency;
    bool is_set_aside;
  };
  for (const Case& c : {Case{"", 1000, false},
                        {"null", 1000, false},
                        {R"({"Currency": 7, "Lev)", 1000, true},
                        {"[1]", 1000, true},
                        {R"({"Currency": 7, "Lives": "many"})", 1000, true},
                        {R"({"$type": "Something.Else", "Currency": 7, "Unknown": 1})", 7, false},
                        {R"({"Currency": -7, "Level": -3, "SessionsCount": 2147483647})", 0, false}}) {
    SCOPED_TRACE(c.text);
    WritePlayerFile(kSave, c.text);
    Relaunch();
    // Only some rows log an error, so the count is left unchecked here.
    log_.TakeErrors(kSave);
    EXPECT_EQ(Player().GetCurrency(), c.currency);
    EXPECT_EQ(Player().GetLevel(), 0);
    // remove() returns true only if the file was there, so this both checks for the copy and
    // clears it for the next row.
    EXPECT_EQ(std::filesystem::remove(folder_.path() / "player_data.json.damaged"), c.is_set_aside);
  }
}

// Entries in the file's form, as a hand or a broken tool could write them.
std::string SaveWithStock(const std::vector<std::pair<int, int>>& entries) {
  // The callers check level 32 and 4321 coins later, to show that the rest of the record survives
  // whatever the stock holds.
  std::string text = R"({"Level": 32, "Currency": 4321, "Products": {"$type": "List", "$values": [)";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Doubled braces are fmt's escape for single ones. The entries {1, 1} and {2, 3} become
    // {"Id":1,"Amount":1},{"Id":2,"Amount":3}, with a comma before each but the first.
    text += fmt::format(R"({}{{"Id":{},"Amount":{}}})", i == 0 ? "" : ",", entries[i].first, entries[i].second);
  }
  return text + "]}}";
}

// Amounts of the same id are added up. 1 and 1 make 2, INT_MAX and 5 stay at INT_MAX instead of
// overflowing, and 2 and -2 make 0, which drops the entry altogether.
TEST_F(PlayerTest, EntriesOfOnePowerUpAreReadAsOneAndWrittenBackSo) {
  struct Case {
    std::string_view what;
    std::vector<std::pair<int, int>> entries;
    std::vector<std::pair<int, int>> read;
  };
  // An entry with its comma takes 20 bytes, so 160,000 of them come to 3.2 MB.
  const std::vector<std::pair<int, int>> many(160'000, {1, 1});
  const Case cases[] = {
      {"apart", {{1, 1}, {2, 3}, {1, 1}}, {{1, 2}, {2, 3}}},
      {"beyond the largest count", {{0, INT_MAX}, {0, 5}}, {{0, INT_MAX}}},
      {"adding up to nothing", {{1, 2}, {3, 1}, {1, -2}}, {{3, 1}}},
      {"160,000 of them, as a 3 MB file", many, {{1, 160'000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WritePlayerFile(kSave, SaveWithStock(c.entries));
    Relaunch();
    std::vector<std::pair<int, int>> read;
    for (const Product::ProductData& entry : *Player().GetPlayerData().products)
      read.emplace_back(entry.id, entry.amount);
    EXPECT_EQ(read, c.read);
    Player().Save();
    // A small file proves that the merged entries were written, not the ones that were read.
    EXPECT_LT(ReadPlayerFile(kSave).size(), 1000);
    // The first relaunch read the handmade file, this one reads what the game wrote in its place.
    Relaunch();
    EXPECT_EQ(Player().GetLevel(), 32);
    EXPECT_EQ(Player().GetCurrency(), 4321);
  }
  // Merging is no damage to the file, so no row may log an error.
  EXPECT_EQ(log_.TakeErrors(), 0);
}

// 160,000 kinds take 3 MB as written by hand, but more than the largest file once written with their tags: the save
// could not be read back, so it is set aside before anything can replace it.
TEST_F(PlayerTest, AStockTooLargeToWriteBackIsSetAsideAsItCame) {
  std::vector<std::pair<int, int>> kinds;
  // Each id is different, so merging cannot shrink this stock.
  for (int id = 0; id < 160'000; ++id) kinds.emplace_back(id, 1);
  const std::string text = SaveWithStock(kinds);
  WritePlayerFile(kSave, text);
  Relaunch();
  EXPECT_EQ(log_.TakeErrors("a record that the game can write back"), 1);
  // The copy must match the handmade text byte for byte, as it is now the only place that holds
  // the player's stock.
  EXPECT_EQ(ReadPlayerFile("player_data.json.damaged"), text);
  EXPECT_EQ(Player().GetLevel(), 0);
  // The new record that took over can be saved as usual.
  Player().Save();
  EXPECT_EQ(log_.TakeErrors(), 0);
}

// A count of 99 from the file must not get past the limit that the game's own blueprint sets.
TEST_F(PlayerTest, LivesAboveTheMaximumAreReadAsTheMaximum) {
  WritePlayerFile(kSave, R"({"HasGrantedInitialLives": true, "Lives": 99, "LastLivesRefillBinaryDateTime": 0})");
  Relaunch();
  log_.TakeErrors("LastLivesRefillDateTime");
  EXPECT_EQ(Player().GetLives(), Lives().GetLivesBlueprint().max_lives_amount);
  EXPECT_TRUE(Player().AreLivesMaxedOut());
}

// The disk fills up halfway through a write: half of the bytes land in the file and the call
// reports failure. A save written straight over the record would therefore leave half a record
// behind, and the last check would fail.
TEST_F(PlayerTest, AFailedSaveKeepsTheOldFileAndTheWinGoesOn) {
  struct FullDisk : FileSystem {
    bool Write(const std::filesystem::path& file, std::string_view bytes) override {
      FileSystem::Write(file, bytes.substr(0, bytes.size() / 2));
      return false;
    }
  };
  Player().Save();
  const std::string before = ReadPlayerFile(kSave);
  // Set before the relaunch, so that the new run starts with this file system.
  config_.file_system = std::make_shared<FullDisk>();
  Relaunch();
  const EventRecorder<LevelEndEvent> ends;
  LevelService::Instance()->OpenLevel(false);
  LevelService::Instance()->Complete();
  EXPECT_EQ(log_.TakeErrors(kSave), 1);
  // The end of the level is still announced, once, although the save that goes with it failed.
  EXPECT_EQ(ends.heard.size(), 1u);
  EXPECT_EQ(ReadPlayerFile(kSave), before);
}

// The balance becomes exactly the starting coins, in place of the 1000 that a new record holds.
TEST_F(PlayerTest, TheStartingCoinsAreGrantedOnceAndSurviveACrash) {
  const int starting_coins = ABTestManager::Instance()->StartingCoins();
  Player().CheckFirstLaunch();
  Step();
  // No Save() comes before this, so the coins found afterwards were written by CheckFirstLaunch()
  // itself.
  Relaunch();
  EXPECT_EQ(Player().GetCurrency(), starting_coins);
  // A balance that a second grant would visibly replace.
  Player().SetCurrency(3);
  Player().CheckFirstLaunch();
  EXPECT_EQ(Player().GetCurrency(), 3);
}

// The flag lives in the stored settings, apart from the record: losing that file must not cost a player the coins.
TEST_F(PlayerTest, ARecordWhoseFirstLaunchFlagWasLostKeepsItsCoins) {
  Player().CheckFirstLaunch();
  Player().SetCurrency(4321);
  Player().Save();
  Step();
  StoredSettings::Instance().DeleteKey("First_Launch_PlayerService");
  Step();

  // The record is there and its flag is not: CheckFirstLaunch() has to take the record as proof of
  // an earlier launch and leave its 4321 coins alone.
  Relaunch();
  Player().CheckFirstLaunch();
  EXPECT_EQ(Player().GetCurrency(), 4321);
  Step();
  // A second relaunch shows that the flag was set again and reached the stored settings.
  Relaunch();
  EXPECT_TRUE(StoredSettings::Instance().HasKey("First_Launch_PlayerService"));
  EXPECT_EQ(Player().GetCurrency(), 4321);
}

TEST_F(PlayerTest, TheFirstLaunchIsOverOnlyOnceItsSaveHasWorked) {
  // The save fails while `full` holds; the stored settings are written all the same.
  struct SaveDisk : FileSystem {
    bool Write(const std::filesystem::path& file, std::string_view bytes) override {
      // The prefix also covers other names that begin like the record's, such as the damaged copy.
      // All other files go through to the real write.
      return !(full && file.filename().string().starts_with("player_data")) && FileSystem::Write(file, bytes);
    }
    bool full = true;
  };
  // The test keeps its own pointer to the disk, so it can free the space in the middle of a run.
  const auto disk = std::make_shared<SaveDisk>();
  config_.file_system = disk;
  Relaunch();
  // The coins are granted in memory only. If the flag were stored all the same, the next start
  // would find neither a record nor a reason to grant them again.
  Player().CheckFirstLaunch();
  Player().SetCurrency(3);
  Player().Save();
  Step();
  // Two saves failed; the log says so once, until one works.
  EXPECT_EQ(log_.TakeErrors(kSave), 1);

  // Without its record, the start is a first one again.
  Relaunch();
  disk->full = false;
  Player().CheckFirstLaunch();
  EXPECT_EQ(Player().GetCurrency(), ABTestManager::Instance()->StartingCoins());
  Player().SetCurrency(3);
  Player().Save();
  Step();
  Relaunch();
  Player().CheckFirstLaunch();
  EXPECT_EQ(Player().GetCurrency(), 3);
}

// From 50 coins, spending 80 takes only 50: the event carries the real change of -50, while the
// flow reports the 80 asked for and the balance of 0.
TEST_F(PlayerTest, CoinsStopAtBothEndsWhileFlowsReportWhatWasAsked) {
  const EventRecorder<CurrencySpentEvent> spent;
  Player().SetCurrency(50);
  Player().DecreaseCurrency(80, "test", "coins");
  EXPECT_THAT(spent.heard, ElementsAre(FieldsAre(-50)));
  EXPECT_THAT(flows_, ElementsAre("Sink coins 80 0 test coins"));
  // The first round reaches INT_MAX - 1. The second would overflow an int and has to stop at
  // INT_MAX.
  for (int i = 0; i < 2; ++i) Player().IncreaseCurrency(INT_MAX - 1, "test", "coins");
  EXPECT_EQ(Player().GetCurrency(), INT_MAX);
}

// The steps add up, so the spendings fall 0, 1, 3 and -45 hours from the start. Each event holds
// the count before and after. The third spending is past local midnight and counts from 0 again,
// while the fourth, on an earlier day, goes on from 1 to 2.
TEST_F(PlayerTest, SpendingsAreCountedByLocalDayAndAClockSetBackResetsNothing) {
  const EventRecorder<CoinUsageOnCurrentDayUpdatedEvent> counts;
  const EventRecorder<CoinUsageOnCurrentDayResetEvent> resets;
  WallClock::Instance().SetZone(TimeSpan::FromHours(10));
  for (const double hours : {0, 1, 2, -48}) {
    WallClock::Instance().Advance(TimeSpan::FromHours(hours));
    Player().DecreaseCurrency(1, "test", "coins");
  }
  EXPECT_THAT(counts.heard, ElementsAre(FieldsAre(0, 1), FieldsAre(1, 2), FieldsAre(0, 1), FieldsAre(1, 2)));
  EXPECT_EQ(resets.heard.size(), 2u);
}

// The price is 225 * 0.9 = 202.5, charged as 202, which leaves 798 of 1000 coins.
TEST_F(PlayerTest, PowerUpsAreBoughtAndUsedUp) {
  const EventRecorder<ProductConsumedEvent> consumed;
  Player().PurchaseBoosterBundle(
      {.amount = 1, .title = "one", .product_blueprint = {2, 225}, .discount_multiplier = 0.9f});
  // Only one is in stock. The second use sends its event with false as the last field and reports
  // no flow.
  for (int i = 0; i < 2; ++i) Player().ConsumeBooster(2, "gameplay", "Hammer");
  EXPECT_THAT(flows_, ElementsAre("Sink coins 202 798 booster_3 coins", "Source booster 1 1 purchase one",
                                  "Sink booster 1 0 gameplay Hammer"));
  EXPECT_THAT(consumed.heard, ElementsAre(FieldsAre(2, 1, true), FieldsAre(2, 1, false)));
  // A stock that falls to 0 leaves the list, rather than staying as an entry with the amount 0.
  EXPECT_THAT(*Player().GetPlayerData().products, IsEmpty());
}

TEST_F(PlayerTest, EveryKindOfRewardIsGranted) {
  // Makes room for the heart reward. With 4 of 5 lives, a grant of 3 is reported as 3 but brings
  // the balance only to 5.
  Player().DecreaseLives("test", "lives");
  flows_.clear();
  using enum RewardType;
  // RewardType{9} leaves no flow, and the rewards listed after it are still granted.
  const std::vector<RewardInfos> rewards{
      {Coins, 50}, {Heart, 3}, {RewardType{9}, 1}, {Cannon, 2}, {UnlimitedLives, 30}};
  Player().GiveInstantRewards(rewards, "race");
  EXPECT_THAT(flows_, ElementsAre("Source coins 50 1050 race coins", "Source lives 3 5 race lives",
                                  "Source booster 2 2 race Cannon", "Source unlimitedLives 30 30 race unlimitedLives"));
  // The reward names a kind of power-up and the stock counts product ids, so the blueprint has to
  // translate between them.
  const auto* cannon = SettingsService::Instance()->GetFlowBlueprint().GetPowerUpBlueprint(EPowerUp::Cannon);
  EXPECT_EQ(Player().GetProductAmount(cannon->product_id), 2);
}

using LivesTest = PlayerTest;

// A life comes back every 1800 seconds, up to 5. After 4000 seconds, 2 lives become 4, and the 400
// seconds left over shorten the next countdown to 1400. The life for leaving a level is taken
// before the time away is credited: in the longest absence 2 falls to 1 and then fills up to 5,
// not to 4.
TEST_F(LivesTest, TimeAwayBringsLivesAndLeavingALevelCostsOne) {
  struct Case {
    double seconds_away;
    bool has_quit;
    int lives;
    // 0 for no countdown.
    float countdown;
  };
  for (const Case& c : {Case{4000, false, 4, 1400},
                        {1799, true, 1, 1},
                        {3700, true, 3, 1700},
                        {1800, true, 2, 1800},
                        {1e7, true, 5, 0},
                        // A clock turned back credits nothing and waits for an interval after the last refill.
                        {-5000, false, 2, 6800},
                        {-5e6, true, 1, 5'001'800}}) {
    SCOPED_TRACE(c.seconds_away);
    PlayerData data;
    data.has_granted_initial_lives = true;
    data.lives = 2;
    data.last_lives_refill_binary_date_time = DateTime::Now().ToBinary();
    data.has_quit_during_gameplay = c.has_quit;
    // Written through the data service, so the running player service's own record plays no part.
    DataService::Instance()->Save(data);
    // Neither unlimited lives nor a journey to another zone changes any of it.
    Lives().AddUnlimitedLivesTime(600, "test");
    // The unlimited time is kept in the stored settings, which must be on disk before the
    // relaunch.
    StoredSettings::Instance().Flush();
    config_.utc_offset = config_.utc_offset + TimeSpan::FromHours(1);

    Relaunch(TimeSpan::FromSeconds(c.seconds_away));
    EXPECT_EQ(Player().GetLives(), c.lives);
    // The flag is cleared once the life is paid, or every later start would charge it again.
    EXPECT_FALSE(Player().HasQuitDuringGameplay());
    const auto& timer = Lives().RefillCountdownTimer();
    EXPECT_EQ(timer ? timer->GetLeftDuration() : 0, c.countdown);
  }
}

TEST_F(LivesTest, TurningTheClockBackAndForwardAgainBringsNoLives) {
  // All 5 lives go at once, which sets the refill time that the rest of the test holds on to.
  Player().DecreaseLives("test", "lives", ResourceFlowReason::Other, 5);
  const std::optional<DateTime> refilled = Player().TryGetLastLivesRefillDateTime();
  Player().Save();

  Relaunch(TimeSpan::FromHours(-3));
  EXPECT_EQ(Player().GetLives(), 0);
  // Half an hour for the life plus the 3 hours that the clock went back.
  EXPECT_EQ(Lives().RefillCountdownTimer()->GetLeftDuration(), 3.5f * 3600);
  Player().Save();
  Relaunch(TimeSpan::FromHours(3) + TimeSpan::FromMinutes(10));
  EXPECT_EQ(Player().GetLives(), 0);
  // The refill time must stay as it was. Had the start on the earlier clock moved it back, the 3
  // hours and 10 minutes forward would pass for six refills. As it is, 10 of the 30 minutes are
  // over and 20 remain.
  EXPECT_EQ(Player().TryGetLastLivesRefillDateTime(), refilled);
  EXPECT_EQ(Lives().RefillCountdownTimer()->GetLeftDuration(), 20 * 60);
}

// The second loss, 1000 seconds in, does not restart the countdown: the first life returns just
// after 1800 seconds and the next 1800 seconds later.
TEST_F(LivesTest, TheCountdownRunsFromTheFirstLossUntilLivesAreFull) {
  EXPECT_FALSE(Lives().RefillCountdownTimer());
  const EventRecorder<LivesTimerChangedEvent> countdowns;
  Lives().DecreaseLivesOnLevelFailed();
  engine_->Step(1000);
  Lives().DecreaseLivesOnLevelQuit();
  // The countdown has to go on even when all coroutines are cancelled.
  CoroutineService::Instance()->CancelAll();
  engine_->Step(799);
  EXPECT_EQ(Player().GetLives(), 3);
  engine_->Step(2);
  EXPECT_EQ(Player().GetLives(), 4);
  engine_->Step(1801);
  EXPECT_EQ(Player().GetLives(), 5);
  EXPECT_FALSE(Lives().RefillCountdownTimer());
  // Two losses and two refills make only two events, so not every change of lives announces the
  // countdown.
  EXPECT_EQ(countdowns.heard.size(), 2u);
}

TEST_F(LivesTest, LeavingAnAttemptStartedWithTheLastLifeCostsNothing) {
  while (Player().GetLives() > 0) Lives().DecreaseLivesOnLevelRetry();
  // There is no life left to take, so the count stays at 0 and no error is logged.
  Lives().DecreaseLivesOnLevelQuit();
  EXPECT_EQ(Player().GetLives(), 0);
  EXPECT_EQ(log_.TakeErrors(), 0);
}

// With full lives the call takes no coins. After a loss of 2 it spends the whole balance and fills
// up to 5. After the next loss nothing is left to pay with, so the lives stay at 3.
TEST_F(LivesTest, ACoinRefillChargesOnlyWhenItGivesSomething) {
  const int price = ABTestManager::Instance()->RefillPrice();
  Player().SetCurrency(price);
  Lives().TryRefillAllLivesWithCoins();
  EXPECT_EQ(Player().GetCurrency(), price);
  for (const int lives_after : {5, 3}) {
    Player().DecreaseLives("test", "lives", ResourceFlowReason::Other, 2);
    Lives().TryRefillAllLivesWithCoins();
    EXPECT_EQ(Player().GetLives(), lives_after);
    EXPECT_EQ(Player().GetCurrency(), 0);
  }
}

// The calls take minutes and the remaining time is in seconds: 15 minus the 5 spent away plus 30
// gives 40 minutes.
TEST_F(LivesTest, UnlimitedTimeAddsUpOutlastsARestartAndSparesLives) {
  Lives().AddUnlimitedLivesTime(15, "test");
  StoredSettings::Instance().Flush();
  Relaunch(TimeSpan::FromMinutes(5));
  Lives().AddUnlimitedLivesTime(30, "test");
  EXPECT_EQ(Lives().RemainingUnlimitedLivesTime(), 40 * 60);
  Lives().DecreaseLivesOnLevelRetry();
  EXPECT_EQ(Player().GetLives(), 5);

  // An end time that cannot be read counts as none, instead of as time without end.
  StoredSettings::Instance().SetString("unlimited_lives_end_time", "soon");
  StoredSettings::Instance().Flush();
  Relaunch();
  EXPECT_FALSE(Lives().IsUnlimitedLivesActive());
}

// A lost level reduced to what a revive needs: the moves left, set by the test, and a count of the
// revives that reach it.
struct LostLevel : Component, ILevelSession {
  EGameState GetGameState() const override { return EGameState::Fail; }
  int GetMovesLeft() const override { return moves_left; }
  float TimeSpentInLevel() const override { return 0; }
  void Revive() override { ++revives; }

  int moves_left = 3;
  int revives = 0;
};

// Three revives at 300 leave 100 of 1000 coins, so the fourth is refused and grants nothing. Lack
// of space clears rows, lack of moves grants the offer's 5 moves.
TEST_F(LivesTest, ARevivePaysGrantsByTheKindOfLossAndIsCountedUntilTheNextStart) {
  auto& level = root().AddChild().Add<LostLevel>();
  ILevelSession::SetCurrent(level);
  const EventRecorder<LivesKeepPlayingGrantMoreMovesEvent> moves;
  const EventRecorder<LivesKeepPlayingGrantClearRowsEvent> rows;
  const ReviveParameter offer{.price = 300, .moves = 5, .lines_cleared = 1, .powerups = {EPowerUp::Hammer}};

  Lives().GrantKeepPlaying(offer, EFailReason::NotEnoughSpace);
  EXPECT_THAT(flows_,
              ElementsAre("Sink coins 300 700 keep_playingnotenoughspace coins", "Source booster 1 1 revive Hammer"));
  // Cleared rows are no help without a move to make, so this revive grants 2 moves along with
  // them.
  level.moves_left = 0;
  Lives().GrantKeepPlaying(offer, EFailReason::NotEnoughSpace);
  for (int i = 0; i < 2; ++i) Lives().GrantKeepPlaying(offer, EFailReason::NoMovesLeft);
  EXPECT_EQ(log_.TakeErrors("not enough currency"), 1);
  EXPECT_THAT(moves.heard, ElementsAre(FieldsAre(2), FieldsAre(5)));
  EXPECT_EQ(rows.heard.size(), 2u);
  EXPECT_EQ(level.revives, 3);
  EXPECT_EQ(Lives().RevivesUsedThisGame(), 3);

  LevelService::Instance()->OpenLevel(false);
  events::Publish(GameStateUpdatedEvent{EGameState::Started});
  EXPECT_EQ(Lives().RevivesUsedThisGame(), 0);
}

}  // namespace
}  // namespace brim
