/*
 * Checks that a reward owed to the player is paid in full and just once, wherever a kill falls
 * between owing it and paying it. The tests put entries in the record through OwedRewards or write
 * the record's file by hand, then call KillAndStart, which restarts the engine over the same save
 * folder and lets the starting services pay what is left. The outcome is read from the balance in
 * PlayerService and from the resource flows that the fixture hears from LocalAnalytics. An awaited
 * purchase is the exception: a start keeps it without paying. The later tests cover how much a
 * start writes and records that are damaged, too large or out of ids.
 */
#include "core/player/owed_rewards.h"

#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "platform/services/local/local_analytics.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"
#include "tests/support/cuttable_disk.h"
#include "tests/support/services_test.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class OwedRewardsTest : public ServicesTest {
 protected:
  // Saves a balance of 100, so that it is also what a restarted game reads back, and sums such as
  // 125 can be checked after a kill.
  OwedRewardsTest() {
    player().SetCurrency(100);
    player().Save();
    Listen();
  }

  static PlayerService& player() { return *PlayerService::Instance(); }
  static OwedRewards& owed() { return *OwedRewards::Instance(); }
  // A start after a kill, with the flows it reports heard from its first service on.
  void KillAndStart() {
    flows_.clear();
    // Read before Restart ends the old engine, so the new one starts at the present time.
    config_.start_time = DateTime::UtcNow();
    Restart();
    // Has to stand between the two calls: the subscription needs the new engine, and what is owed
    // is paid inside StartServices, so a later one would miss those flows.
    Listen();
    StartServices();
  }
  void Listen() {
    listening_ = LocalAnalytics::Instance().sent.Subscribe([this](std::string_view name, const std::string& json) {
      const JsonReader flow = JsonReader::Parse(json, "flow");
      if (name == "resource_flow")
        flows_.push_back(fmt::format("{} {}", flow["item_type"].String(), flow["amount"].Int()));
    });
  }

  std::vector<std::string> flows_;
  // Declared after flows_ and so destroyed before it: the handler can never write into a list that
  // is gone.
  Subscription listening_;
};

TEST_F(OwedRewardsTest, EachStepShrinksTheEntryWithTheBalanceAndAStartPaysTheRestOnce) {
  for (int paid = 0; paid <= OwedRewards::kStepCount; ++paid) {
    SCOPED_TRACE(fmt::format("killed after {} steps", paid));
    player().SetCurrency(100);
    player().Save();
    // Each in a frame of its own, as the coins land.
    const OwedRewards::Id id =
        owed().Owe(OwedRewards::CoinsInSteps(25, "end_of_level", ResourceFlowReason::Progression));
    for (int step = 0; step < paid; ++step) {
      // Opens the commit that the frame's end closes, so the smaller entry and the larger balance
      // reach the disk together. Apart, a kill between them would lose a step or pay it twice.
      DataFolder::Instance().BeginCommit();
      owed().PayNext(id);
      Step();
    }
    KillAndStart();
    EXPECT_EQ(player().GetCurrency(), 125);
    // The start reports each step left as its own flow: after four, the 17 left as 2 + 2 + 2 + 2 + 2 + 7.
    std::vector<std::string> left;
    for (int step = paid; step < OwedRewards::kStepCount; ++step) {
      left.push_back(step + 1 < OwedRewards::kStepCount ? "end_of_level 2" : "end_of_level 7");
    }
    EXPECT_EQ(flows_, left);
    EXPECT_FALSE(owed().IsOwed(id));
    // A second start finds nothing left to pay, which shows that the first one also recorded its
    // payments.
    KillAndStart();
    EXPECT_EQ(player().GetCurrency(), 125) << "paid once";
    EXPECT_THAT(flows_, IsEmpty());
  }
}

TEST_F(OwedRewardsTest, EveryKindOfRewardIsPaidThroughItsOwnServiceWithItsFlow) {
  const RewardInfos rewards[] = {
      {RewardType::Coins, 50}, {RewardType::UnlimitedLives, 30}, {RewardType::Hammer, 2}, {RewardType::Shuffle, 0}};
  owed().Owe(OwedRewards::Of(rewards, "race", ResourceFlowReason::Other));
  KillAndStart();
  EXPECT_EQ(player().GetCurrency(), 150);
  // The amount of this reward is in minutes, while the service gives the time left in seconds.
  EXPECT_EQ(LivesService::Instance()->RemainingUnlimitedLivesTime() / 60, 30);
  // A grant of 0 is still paid as a grant and reports its flow.
  EXPECT_THAT(flows_, ElementsAre("race 50", "race 30", "race 2", "race 0"));
}

TEST_F(OwedRewardsTest, AReplacedEntryPaysOnlyWhatReplacedIt) {
  const OwedRewards::Id id = owed().Owe(OwedRewards::CoinsInSteps(25, "end_of_level", ResourceFlowReason::Progression));
  // The id stays the same, so the caller can go on paying with the one it has. None of the first
  // 25 coins were paid: 37 in ten steps are nine of 3 and one of 10, which makes 137.
  owed().Replace(id, OwedRewards::CoinsInSteps(37, "end_of_level_multiplier", ResourceFlowReason::RewardedVideoAd));
  owed().PayRest(id);
  EXPECT_EQ(player().GetCurrency(), 137);
  EXPECT_THAT(flows_, ElementsAre("end_of_level_multiplier 3", "end_of_level_multiplier 3", "end_of_level_multiplier 3",
                                  "end_of_level_multiplier 3", "end_of_level_multiplier 3", "end_of_level_multiplier 3",
                                  "end_of_level_multiplier 3", "end_of_level_multiplier 3", "end_of_level_multiplier 3",
                                  "end_of_level_multiplier 10"));
}

TEST_F(OwedRewardsTest, APurchaseUnderWayOutlivesAKillUnpaidUntilTheShopSettlesIt) {
  const OwedRewards::Id coins =
      owed().Owe(OwedRewards::CoinsInSteps(25, "end_of_level", ResourceFlowReason::Progression));
  owed().AwaitPurchase("pack");
  KillAndStart();
  EXPECT_EQ(player().GetCurrency(), 125);
  EXPECT_FALSE(owed().IsOwed(coins));
  EXPECT_THAT(owed().AwaitedPurchases(), ElementsAre("pack"));
  // There is no grant to pay until the shop has settled the purchase, so PayNext pays nothing and
  // says so. Drop is what takes the entry out of the record.
  EXPECT_FALSE(owed().PayNext(owed().FindAwaitedPurchase("pack")));
  owed().Drop(owed().FindAwaitedPurchase("pack"));
  KillAndStart();
  EXPECT_THAT(owed().AwaitedPurchases(), IsEmpty());
}

TEST_F(OwedRewardsTest, AStartPaysEverythingOwedInOneCommitWhateverItsSize) {
  const auto disk = std::make_shared<CuttableDisk>();
  // Takes effect with the next Restart, since the engine that is running already has its file
  // system.
  config_.file_system = disk;
  std::vector<int> changes;
  for (const int entries : {1, 100}) {
    SCOPED_TRACE(fmt::format("{} owed", entries));
    for (int entry = 0; entry < entries; ++entry) owed().Owe({{.amount = 1, .item_type = "end_of_level"}});
    // The count has to cover the start alone, or the Owe calls before it would add to the second
    // figure a hundred times.
    disk->Arm(std::nullopt);
    KillAndStart();
    changes.push_back(disk->changes());
    EXPECT_EQ(player().GetCurrency(), 100 + entries);
    EXPECT_EQ(flows_, std::vector<std::string>(entries, "end_of_level 1"));
    // Back to 100 for the next round, after the count has been read, so this save is not part of
    // it.
    player().SetCurrency(100);
    player().Save();
  }
  EXPECT_EQ(changes[0], changes[1]) << "files replaced by a start with one reward owed and with a hundred";
}

// A purchase's grants, say, must be on the disk before the store hears that they are: a commit made within a frame
// holds the record as it stands, and the frame's own commit after it the rest.
TEST_F(OwedRewardsTest, ACommitMadeWithinAFrameHoldsTheRecordAsItStands) {
  DataFolder::Instance().BeginCommit();
  const OwedRewards::Id id = owed().Owe({{.amount = 5, .item_type = "shop"}, {.amount = 7, .item_type = "shop"}});
  ASSERT_TRUE(DataFolder::Instance().Commit());
  DataFolder::Instance().BeginCommit();
  owed().PayNext(id);
  // No commit follows PayNext, so the kill loses the 5 that was paid in memory, and the record on
  // the disk still holds both grants. The start pays 5 and 7 on top of the saved 100.
  KillAndStart();
  EXPECT_EQ(player().GetCurrency(), 112);
  EXPECT_THAT(flows_, ElementsAre("shop 5", "shop 7"));
}

// Each holds something that the game never writes. The entry's grant is sound unless the case says otherwise.
constexpr std::string_view kCoins25 =
    R"({"Type": "Coins", "Amount": 25, "ItemType": "end_of_level", "Reason": "Progression"})";

struct DamagedRecord {
  std::string name;
  std::string text;
};

// The last id is passed as text and not as a number, so that a case can put in whatever it likes.
// The doubled braces in the format are single ones in the result.
std::string RecordOf(std::string_view last_id, std::string_view entries) {
  return fmt::format(R"({{"LastId": {}, "Entries": [{}]}})", last_id, entries);
}

std::string EntryOf(int id, std::string_view grant) {
  return fmt::format(R"({{"Id": {}, "Grants": [{}]}})", id, grant);
}

TEST_F(OwedRewardsTest, ADamagedRecordIsSetAsideWholeAndNamedAndTheRestOfTheSaveIsKept) {
  const std::string two_of_one_id = fmt::format("{}, {}", EntryOf(1, kCoins25), EntryOf(1, kCoins25));
  // Together the cases spell out a sound record: ids are above 0, unique and no larger than
  // LastId, amounts are whole, not negative and fit in an int (2147483648 is one too many), and an
  // entry holds either grants, an awaited purchase or a given transaction, never two of these.
  const DamagedRecord cases[] = {
      {"an unknown type", RecordOf("1", EntryOf(1, R"({"Type": "Gold", "Amount": 5, "ItemType": "x", "Reason": 0})"))},
      {"a negative amount of coins",
       RecordOf("1", EntryOf(1, R"({"Type": "Coins", "Amount": -500, "ItemType": "x", "Reason": "Other"})"))},
      {"a negative amount of lives",
       RecordOf("1", EntryOf(1, R"({"Type": "Heart", "Amount": -3, "ItemType": "x", "Reason": "Other"})"))},
      {"an amount that is not whole",
       RecordOf("1", EntryOf(1, R"({"Type": "Coins", "Amount": 2.5, "ItemType": "x", "Reason": "Other"})"))},
      {"an amount beyond any balance",
       RecordOf("1", EntryOf(1, R"({"Type": "Coins", "Amount": 2147483648, "ItemType": "x", "Reason": "Other"})"))},
      {"two entries of one id", RecordOf("1", two_of_one_id)},
      {"an id of 0", RecordOf("1", EntryOf(0, kCoins25))},
      {"a last id below the largest id", RecordOf("1", EntryOf(2, kCoins25))},
      {"a negative last id", RecordOf("-1", "")},
      {"no last id beside an entry", fmt::format(R"({{"Entries": [{}]}})", EntryOf(1, kCoins25))},
      {"an awaited purchase with grants",
       RecordOf("1", fmt::format(R"({{"Id": 1, "AwaitedPurchase": "pack", "Grants": [{}]}})", kCoins25))},
      {"an entry that owes nothing", RecordOf("1", R"({"Id": 1, "Grants": []})")},
      {"a given transaction with grants",
       RecordOf("1", fmt::format(R"({{"Id": 1, "Transaction": "7", "Grants": [{}]}})", kCoins25))},
      {"a given transaction that is also awaited",
       RecordOf("1", R"({"Id": 1, "Transaction": "7", "AwaitedPurchase": "pack", "Grants": []})")},
  };
  for (const DamagedRecord& damaged : cases) {
    SCOPED_TRACE(damaged.name);
    player().SetCurrency(100);
    player().Save();
    WritePlayerFile(OwedRewards::kFileName, damaged.text);
    KillAndStart();
    // Some records also hold a sound grant of 25. The balance stays at 100 because nothing is paid
    // from a record with any damage in it.
    EXPECT_EQ(player().GetCurrency(), 100);
    EXPECT_EQ(player().GetLives(), 5);
    EXPECT_THAT(flows_, IsEmpty());
    EXPECT_EQ(log_.TakeErrors("set aside"), 1);
    EXPECT_THAT(DataFolder::Instance().set_aside(),
                ElementsAre(Field(&DataFolder::SetAsideFile::name, std::string(OwedRewards::kFileName))));
    // The ids start again after the damage, and the next reward is owed and paid like any other.
    const OwedRewards::Id id = owed().Owe({{.amount = 5, .item_type = "end_of_level"}});
    EXPECT_NE(id, 0);
    KillAndStart();
    EXPECT_EQ(player().GetCurrency(), 105);
    // The set-aside file is reported by the start that found it, and not again by the next, which
    // reads a sound record.
    EXPECT_THAT(DataFolder::Instance().set_aside(), IsEmpty());
    // The file stays in the folder from one start to the next, so it is removed for the next case
    // to begin without it.
    std::filesystem::remove(folder_.path() / "owed_rewards.json.damaged");
  }
}

// 200,000 grants take 9.4 MB as written by hand, but more than the largest file once written with their names: no
// payment could ever be recorded, so the record is set aside as it came, before anything in it is paid.
TEST_F(OwedRewardsTest, ARecordTooLargeToWriteBackIsSetAsideAsItCame) {
  // Each grant is 46 bytes and a comma, and 200,000 times 47 gives the 9.4 MB. Type and Reason are
  // given as numbers, which reading accepts as well as names.
  const std::vector<std::string> grants(200'000, R"({"Type":1,"Amount":1,"ItemType":"","Reason":0})");
  const std::string text = RecordOf("1", fmt::format(R"({{"Id":1,"Grants":[{}]}})", fmt::join(grants, ",")));
  WritePlayerFile(OwedRewards::kFileName, text);
  KillAndStart();
  EXPECT_EQ(log_.TakeErrors("a record that the game can write back"), 1);
  EXPECT_EQ(ReadPlayerFile("owed_rewards.json.damaged"), text);
  EXPECT_THAT(flows_, IsEmpty());
}

TEST_F(OwedRewardsTest, AtTheLargestIdTheNextEntryTakesTheLowestFreeIdAndTheRecordStaysSound) {
  WritePlayerFile(OwedRewards::kFileName,
                  R"({"LastId": 2147483647, "Entries": [{"Id": 1, "AwaitedPurchase": "pack", "Grants": []}]})");
  KillAndStart();
  const OwedRewards::Id id = owed().Owe({{.amount = 5, .item_type = "end_of_level"}});
  // LastId is already the largest int, so counting on would overflow. The search for a free id
  // starts from the bottom instead: 1 belongs to the purchase, so the new entries get 2 and 3.
  EXPECT_EQ(id, 2);
  EXPECT_EQ(owed().Owe({{.amount = 7, .item_type = "end_of_level"}}), 3);
  KillAndStart();
  EXPECT_THAT(DataFolder::Instance().set_aside(), IsEmpty());
  EXPECT_EQ(player().GetCurrency(), 112);
  // The purchase keeps its id through both starts, while the 5 and the 7 around it are paid.
  EXPECT_EQ(owed().FindAwaitedPurchase("pack"), 1);
}

}  // namespace
}  // namespace brim
