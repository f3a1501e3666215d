#include "core/player/owed_rewards.h"

#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "platform/services/local/local_analytics.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"
#include "tests/support/services_test.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OwedRewardsTest : public ServicesTest {
 protected:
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
    config_.start_time = DateTime::UtcNow();
    Restart();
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
  EXPECT_EQ(LivesService::Instance()->RemainingUnlimitedLivesTime() / 60, 30);
  EXPECT_THAT(flows_, ElementsAre("race 50", "race 30", "race 2", "race 0"));
}

TEST_F(OwedRewardsTest, AReplacedEntryPaysOnlyWhatReplacedIt) {
  const OwedRewards::Id id = owed().Owe(OwedRewards::CoinsInSteps(25, "end_of_level", ResourceFlowReason::Progression));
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
  EXPECT_FALSE(owed().PayNext(owed().FindAwaitedPurchase("pack")));
  owed().Drop(owed().FindAwaitedPurchase("pack"));
  KillAndStart();
  EXPECT_THAT(owed().AwaitedPurchases(), IsEmpty());
}

TEST_F(OwedRewardsTest, ADamagedRecordOfWhatIsOwedIsSetAsideAndTheGameGoesOn) {
  WritePlayerFile(OwedRewards::kFileName, R"({"LastId": 3, "Entries": [{"Id": 3, "Grants": [{"Type": "Gold"}]}]})");
  KillAndStart();
  EXPECT_EQ(player().GetCurrency(), 100);
  EXPECT_EQ(log_.TakeErrors("set aside"), 1);
  EXPECT_FALSE(ReadPlayerFile("owed_rewards.json.damaged").empty());
}

}  // namespace
}  // namespace brim
