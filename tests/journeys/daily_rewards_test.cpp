/*
 * Plays the daily rewards by touch: a free slot that is due again after an hour, and four advert
 * slots that open one after another and start afresh the next day. The fixture sets the remote
 * values and the clock before the game starts, writes a save, closes the greetings, then drives
 * the panel and reads coins, unlimited lives, slot states and the badge. A claim counts before its
 * reward has arrived, so a test lets the game run on before it looks for the full payment.
 */
#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "interface/framework/home/home.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/service_settings.h"
#include "platform/storage/json.h"
#include "shop/daily/daily_rewards_menu_button.h"
#include "shop/daily/daily_rewards_panel.h"
#include "shop/daily/daily_rewards_slot.h"
#include "tests/support/game_test.h"

namespace brim {
namespace {

using S = DailyRewardsSlotState;

// One entry for each of the five slots, in order. Type 0 pays coins and type 1 minutes of
// unlimited lives, so from 100 coins the slots lead to 120, 160, 160, 240 and 240.
constexpr const char* kRewards =
    R"({"rewardsInfos":[{"rewardType":0,"rewardAmount":20},{"rewardType":0,"rewardAmount":40},
        {"rewardType":1,"rewardAmount":15},{"rewardType":0,"rewardAmount":80},{"rewardType":3,"rewardAmount":1}]})";

class DailyRewardsJourney : public GameTest {
 protected:
  DailyRewardsJourney() {
    SetRemote("iap_shop_level_appearance", "2");
    SetRemote("daily_rewards_rewards", kRewards);
    SetRemote("daily_rewards_level_appearance", "1");
    SetClock(DateTime::Utc(2025, 3, 5, 10));
  }

  // The index counts from 0 while the remote appearance levels count from 1: index 1 is the second
  // level. The save is written before the start, which reads it.
  void StartInMenu(int level_index = 1) {
    PlayerData player;
    player.level = level_index;
    player.currency = 100;
    PrepareSave(player);
    Start();
    CloseGreetings();
  }
  void CloseGreetings() {
    OverlayUIManager& overlays = *OverlayUIManager::Instance();
    // The first run gives the greetings time to appear. Hiding one may bring up the next in the
    // queue, so it looks again after each.
    for (RunFor(1.5); overlays.HasAnyOverlayUIVisible(); RunFor(1)) overlays.TryHideCurrentOverlayUI();
  }
  void Open() {
    Tap("DailyRewards/Open");
    RunUntil([] { return Panel().IsVisible(); }, "the daily rewards");
  }
  // Through the advert, to its end.
  void Watch(int slot) {
    Tap(fmt::format("Slot{}/Watch", slot));
    // Returns as soon as the slot counts as claimed, when the reward itself may still be on its
    // way.
    RunUntil([slot] { return Slot(slot).State() == S::Claimed; }, "the advert's reward");
  }
  void Settle() { RunFor(3); }

  // Looked up on each call, so no reference is kept across a restart.
  static DailyRewards_Panel& Panel() { return *OverlayUIManager::Instance()->GetOverlayUIOrNull<DailyRewards_Panel>(); }
  // Slots are numbered from 1, as in the names that are tapped.
  static DailyRewards_Slot& Slot(int number) { return *Panel().slots()[static_cast<std::size_t>(number - 1)]; }
  static std::vector<S> Shown() {
    std::vector<S> states;
    for (const DailyRewards_Slot* slot : Panel().slots()) states.push_back(slot->State());
    return states;
  }
  static std::string Badge() { return Home::FindButton<DailyRewards_MenuButton>()->ShownCount(); }
  static int Coins() { return PlayerService::Instance()->GetCurrency(); }
  static int UnlimitedSeconds() { return LivesService::Instance()->RemainingUnlimitedLivesTime(); }
};

TEST_F(DailyRewardsJourney, ADayOfRewardsAndTheNextMorning) {
  StartInMenu();
  EXPECT_TRUE(CanTap("DailyRewards/Open"));
  Open();
  EXPECT_EQ(Shown(), (std::vector{S::Claimable, S::RV, S::Locked, S::Locked, S::Locked}));
  // The badge counts the locked slots too, as they can still be earned today.
  EXPECT_EQ(Badge(), "5");

  Tap("Slot1/Claim");
  Settle();
  EXPECT_EQ(Coins(), 120);
  EXPECT_EQ(Slot(1).State(), S::Timer);
  // The last digit is left out because the countdown has already run for some seconds.
  EXPECT_TRUE(Sees("00:59:5"));
  EXPECT_EQ(Badge(), "4");

  Watch(2);
  Settle();
  EXPECT_EQ(Coins(), 160);
  Watch(3);
  Settle();
  EXPECT_GT(UnlimitedSeconds(), 14 * 60);
  Watch(4);
  Watch(5);
  Settle();
  EXPECT_EQ(Coins(), 240);
  EXPECT_EQ(Shown(), (std::vector{S::Timer, S::Claimed, S::Claimed, S::Claimed, S::Claimed}));
  EXPECT_EQ(Panel().NumberOfRewardsAvailable(), 0);
  Tap("DailyRewardsPanel/Close");
  EXPECT_EQ(Badge(), "");

  // An hour on, the free slot is due again at the next opening, and the badge counts it.
  AdvanceClock(TimeSpan::FromMinutes(61));
  Open();
  EXPECT_EQ(Slot(1).State(), S::Claimable);
  EXPECT_EQ(Badge(), "1");
  Tap("DailyRewardsPanel/Close");

  // The next morning the advert slots open again, and the day is what was stored.
  Quit();
  // From 11:01 this leads to 07:01 UTC on the next day, with the game closed over midnight.
  AdvanceClock(TimeSpan::FromHours(20));
  Start();
  CloseGreetings();
  Open();
  EXPECT_EQ(Shown(), (std::vector{S::Claimable, S::RV, S::Locked, S::Locked, S::Locked}));
  EXPECT_EQ(Panel().day().current_day.Date(), DateTime::Now().Date());
}

TEST_F(DailyRewardsJourney, CoinsArriveInTenStepsAndUnlimitedLivesWithTheirHeart) {
  StartInMenu();
  std::vector<std::string> flows;
  // Subscribed after the start, so only flows from here on are recorded. It is declared after the
  // list it fills and so ends before it.
  const Subscription listening =
      LocalAnalytics::Instance().sent.Subscribe([&flows](std::string_view name, const std::string& json) {
        const JsonReader flow = JsonReader::Parse(json, "flow");
        if (name == "resource_flow")
          flows.push_back(fmt::format("{} {}", flow["item_type"].String(), flow["amount"].Int()));
      });
  Open();
  Tap("Slot1/Claim");
  EXPECT_EQ(Coins(), 100) << "nothing is paid before the first coin lands";
  Settle();
  // 20 coins in ten steps make 2 a step; the 40 of the second slot make 4.
  std::vector<std::string> steps(10, "daily_rewards_1 2");
  EXPECT_EQ(flows, steps);

  flows.clear();
  Watch(2);
  Settle();
  Watch(3);
  const int unlimited_before = UnlimitedSeconds();
  EXPECT_LE(unlimited_before, 0) << "the unlimited lives come with the heart";
  Settle();
  EXPECT_GT(UnlimitedSeconds(), 14 * 60);
  EXPECT_EQ(flows.back(), "daily_rewards_3 15");
  EXPECT_EQ(std::ranges::count(flows, "daily_rewards_2 4"), 10);
}

TEST_F(DailyRewardsJourney, ALatePressPaysNothingAndEveryClaimIsRecorded) {
  StartInMenu();
  Open();
  // The handlers are called directly, since a tap could not reach a button that is no longer
  // offered.
  Slot(1).OnClickClaimButton();
  Slot(1).OnClickClaimButton();
  Slot(3).OnClickRVButton();
  Tap("DailyRewardsPanel/Close");
  // A press while the pop-up hides.
  Slot(1).OnClickClaimButton();
  Settle();
  // One payment of 20 on top of 100, whatever the number of presses.
  EXPECT_EQ(Coins(), 120);
  Restart();
  CloseGreetings();
  Open();
  EXPECT_EQ(Shown(), (std::vector{S::Timer, S::RV, S::Locked, S::Locked, S::Locked}));
}

TEST_F(DailyRewardsJourney, QuittingDuringAClaimPaysItExactlyOnce) {
  // Quits at different moments after the tap; whatever had not been paid by then must be there
  // after the next start, and no more.
  for (const int frames : {1, 20, 60}) {
    StartInMenu();
    Open();
    const int coins = Coins();
    Tap("Slot1/Claim");
    Step(frames);
    Quit();
    Start();
    EXPECT_EQ(Coins(), coins + 20) << frames;
    CloseGreetings();
    Open();
    EXPECT_EQ(Slot(1).State(), S::Timer) << frames;
    Quit();
    // Longer than the free slot's hour, so that it can be claimed again in the next round.
    AdvanceClock(TimeSpan::FromHours(2));
  }

  // Minutes of unlimited lives come with a heart, which may still be on its way.
  StartInMenu();
  Open();
  Watch(2);
  Watch(3);
  Quit();
  Start();
  EXPECT_GT(UnlimitedSeconds(), 14 * 60);
  // A second payment would bring nearly 30 minutes.
  EXPECT_LE(UnlimitedSeconds(), 15 * 60);
}

TEST_F(DailyRewardsJourney, TheButtonShowsFromItsLevelOn) {
  // The flow has three levels.
  SetRemote("daily_rewards_level_appearance", "3");
  StartInMenu(1);
  EXPECT_FALSE(CanTap("DailyRewards/Open"));
  Quit();
  StartInMenu(2);
  EXPECT_TRUE(CanTap("DailyRewards/Open"));
}

TEST_F(DailyRewardsJourney, AnUnreadableRemoteListFallsBackOnTheShippedOne) {
  // Replaces the fixture's list before the start. It parses, but has no reward for any slot.
  SetRemote("daily_rewards_rewards", R"({"rewardsInfos":[]})");
  StartInMenu();
  Open();
  EXPECT_EQ(Slot(1).RewardsInfos(), (RewardInfos{RewardType::Coins, 20}));
  EXPECT_EQ(log_.TakeErrors("expected a reward for each slot"), 1);
}

}  // namespace
}  // namespace brim
