// The solo race played by touch on a set clock: from the locked button to a won ladder.
#include "core/player/player_service.h"
#include "interface/fail/keep_playing_panel.h"
#include "interface/framework/home/home.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/storage/stored_settings.h"
#include "races/solo/race_solo_manager.h"
#include "races/solo/race_solo_onboarding_screen.h"
#include "races/solo/ui_race_solo_button.h"
#include "races/solo/ui_race_solo_checkpoint.h"
#include "races/solo/ui_race_solo_screen.h"
#include "shop/rewards/rewards_list_view.h"
#include "shop/rewards/shop_reward_screen_view.h"
#include "tests/support/race_journey.h"

namespace brim {
namespace {

// The week's first window opens on Monday at 08:00 and closes on Thursday at 08:00.
const DateTime kMondayMorning = DateTime::Utc(2025, 3, 3, 9);
constexpr int kUnlockingLevelIndex = 29;
// Three checkpoints: a few coins at the first point, four rewards at the second and one coin at the third.
constexpr const char* kShortLadder = R"({"MinCheckpointsReachedPercentToIncreaseDifficulty": 100,
    "MinCheckpointsReachedPercentToMaintainDifficulty": 50, "LevelBracketConfigs": [{"DifficultyVariations": [
      {"Checkpoints": [{"PointsRequired": 1, "Rewards": [{"rewardType": 0, "rewardAmount": 11}]},
                       {"PointsRequired": 2, "Rewards": [{"rewardType": 0, "rewardAmount": 100},
                          {"rewardType": 3, "rewardAmount": 1}, {"rewardType": 5, "rewardAmount": 1},
                          {"rewardType": 6, "rewardAmount": 1}]},
                       {"PointsRequired": 3, "Rewards": [{"rewardType": 0, "rewardAmount": 1}]}]}]}]})";

class RaceSoloJourney : public RaceJourney {
 protected:
  RaceSoloJourney() {
    SetRemote("rv_eol_multiplier_level_appearance", "99");
    SetClock(kMondayMorning);
  }

  static RaceSoloManager& race() { return *RaceSoloManager::Instance(); }
  static UIRaceSoloButton& button() { return *Home::FindButton<UIRaceSoloButton>(); }
  static std::string Stored(std::string_view key) { return StoredSettings::Instance().GetString(key); }

  // Joins through the home page and reads the introduction, which brings the race screen.
  void Join() {
    StartInMenu(kUnlockingLevelIndex);
    RunUntil([] { return screen<UIRaceSoloOnboardingScreen>().IsVisible(); }, "the introduction");
    RunFor(3);
    Tap("GotIt");
    RunUntil([] { return screen<UIRaceSoloScreen>().IsVisible(); }, "the race screen");
  }
  void Lose() {
    GiveUpALevel();
    WaitForText("You will lose your win streak!");
    RunFor(0.5);
    Tap("GiveUp");
    RunFor(1);
    Kill();
    Start();
    RunFor(1.5);
  }
  std::string TimeLeft() { return button().layout().time_left_label.text(); }
};

TEST_F(RaceSoloJourney, TheButtonWaitsForItsLevelAndItsWindow) {
  const struct {
    int level_index;
    DateTime clock;
    bool shown;
    bool locked;
  } kCases[] = {
      {8, kMondayMorning, false, true},  // too far off to show
      {9, kMondayMorning, true, true},   // the lock shows twenty levels before
      {28, kMondayMorning, true, true},
      {kUnlockingLevelIndex, DateTime::Utc(2025, 3, 3, 7), false, false},   // no window open yet
      {kUnlockingLevelIndex, DateTime::Utc(2025, 3, 6, 12), false, false},  // between the windows
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.level_index);
    SetClock(c.clock);
    StartInMenu(c.level_index);
    CloseEverything();
    EXPECT_EQ(button().node().active_in_hierarchy(), c.shown);
    EXPECT_FALSE(race().IsParticipating());
    EXPECT_FALSE(CanTap("RaceSolo/Open"));
    if (c.shown) {
      EXPECT_TRUE(button().layout().lock.active_self());
      EXPECT_EQ(button().layout().level_lock_label.text(), "30");
      // The empty groove of the bar, at 0.
      EXPECT_TRUE(button().layout().progress_bar.active_self());
    }
    Kill();
  }
}

TEST_F(RaceSoloJourney, ReachingTheLevelJoinsAndIntroducesTheRace) {
  Join();
  // The countdown starts from the entry's own end, at once.
  EXPECT_EQ(screen<UIRaceSoloScreen>().layout().time_left_label.text(), "2d 22h");
  const RaceSoloEntry& entry = *race().CurrentEntry();
  EXPECT_EQ(entry.data().event_in_week_index, 0);
  EXPECT_EQ(entry.data().entry_index, 0);
  EXPECT_EQ(entry.data().configuration_index, 0);
  EXPECT_EQ(entry.data().join_level, 30);
  EXPECT_EQ(entry.data().end_time_utc.Value(), DateTime::Utc(2025, 3, 6, 8));
  EXPECT_EQ(race().EventsPlayedCount(), 1);
  EXPECT_TRUE(race().HasOnboardingPopupBeenShown());
  // The first opening scrolls down the whole tube before it can be closed.
  EXPECT_FALSE(screen<UIRaceSoloScreen>().OptionalCloseUI().IsCloseButtonEnabled());
  RunFor(3);
  EXPECT_TRUE(Sees("2d 22h"));
  EXPECT_TRUE(Sees("Win levels to drill upwards!"));
  EXPECT_EQ(screen<UIRaceSoloScreen>().checkpoints().size(), 5u);
  Tap("RaceSoloScreen/Close");
  CloseEverything();
  EXPECT_EQ(TimeLeft(), "2d 22h");
  EXPECT_TRUE(CanTap("RaceSolo/Open"));
  EXPECT_THAT(Stored(kRaceSoloStateKey), testing::HasSubstr(R"("IsParticipating":true)"));
  EXPECT_THAT(Stored(kRaceSoloButtonStateKey), testing::HasSubstr(R"("IsParticipating":true)"));

  // The same window is not joined twice, and the info button brings the introduction back.
  Tap("RaceSolo/Open");
  RunUntil([] { return screen<UIRaceSoloScreen>().IsVisible(); }, "the race screen");
  Tap("RaceSoloScreen/Info");
  RunUntil([] { return screen<UIRaceSoloOnboardingScreen>().IsVisible(); }, "the introduction");
  EXPECT_EQ(race().EventEntriesCount(), 1);
}

TEST_F(RaceSoloJourney, WinsClimbTheTubeAndALossSlipsBackToTheLastChest) {
  Join();
  CloseEverything();
  Win();
  EXPECT_EQ(race().CurrentEntryScore(), 1);
  // The point flies into the button, which stores it once it has landed.
  EXPECT_THAT(Stored(kRaceSoloButtonStateKey), testing::HasSubstr(R"("Score":0)"));
  RunFor(2);
  EXPECT_THAT(Stored(kRaceSoloButtonStateKey), testing::HasSubstr(R"("Score":1)"));
  CloseEverything();
  Win();
  Win();
  EXPECT_EQ(race().CurrentEntryScore(), 3);
  EXPECT_EQ(race().CurrentEntryLastCheckpointReachedIndex(), 0);
  CloseEverything();

  Lose();
  EXPECT_EQ(race().CurrentEntryScore(), 2);
  EXPECT_EQ(
      std::vector<int>(race().CurrentEntryScoreProgression().begin(), race().CurrentEntryScoreProgression().end()),
      (std::vector<int>{1, 2, 3, 2}));
  CloseEverything();

  // The screen shows where it stopped last, then plays the rest coin by coin.
  Tap("RaceSolo/Open");
  RunUntil([] { return screen<UIRaceSoloScreen>().IsVisible(); }, "the race screen");
  RunFor(5);
  EXPECT_EQ(screen<UIRaceSoloScreen>().CoinCount(), 2 * UIRaceSoloScreen::kCoinsPerPoint);
  EXPECT_THAT(Stored(kRaceSoloScreenStateKey), testing::HasSubstr(R"("ScoreProgressionCount":4,"BestScoreIndex":3)"));
}

TEST_F(RaceSoloJourney, AClaimedChestPaysOnceAndAWonLadderEndsTheRace) {
  SetRemote("win_streak_first_event_difficulty_variation_and_rewards", kShortLadder);
  Join();
  CloseEverything();
  Win();
  // The first chest reached brings the race screen, where it can be claimed.
  RunUntil([] { return screen<UIRaceSoloScreen>().IsVisible(); }, "the race screen");
  RunFor(3);
  const int coins = Coins();
  Tap("Checkpoint1/Claim");
  RunFor(1);
  EXPECT_EQ(Coins(), coins + 11);
  EXPECT_TRUE(race().CurrentEntryIsRewardClaimed(0));
  EXPECT_FALSE(CanTap("Checkpoint1/Claim"));
  CloseEverything();

  // Four rewards are too many for the chest, and go to the reward screen.
  Win();
  RunFor(2);
  CloseEverything();
  Tap("RaceSolo/Open");
  RunUntil([] { return screen<UIRaceSoloScreen>().IsVisible(); }, "the race screen");
  RunFor(3);
  int before_claim = Coins();
  Tap("Checkpoint2/Claim");
  RunUntil([] { return screen<ShopRewardScreenView>().IsVisible(); }, "the reward screen");
  RunFor(1);
  EXPECT_TRUE(Sees("Pile up! Rewards"));
  EXPECT_EQ(Coins(), before_claim + 100);
  Tap("OK");
  RunFor(3);
  EXPECT_EQ(Coins(), before_claim + 100);
  CloseEverything();

  Win();
  EXPECT_EQ(race().CurrentEntryEndState(), RaceSoloEndStates::Won);
  RunFor(2);
  CloseEverything();
  EXPECT_TRUE(button().layout().claim_label.active_self());
  Tap("RaceSolo/Open");
  RunUntil([] { return screen<UIRaceSoloScreen>().IsVisible(); }, "the race screen");
  EXPECT_TRUE(Sees("You have completed all stages!"));
  before_claim = Coins();
  Tap("ClaimAll");
  RunUntil([] { return screen<ShopRewardScreenView>().IsVisible(); }, "the reward screen");
  Tap("OK");
  RunFor(3);
  EXPECT_EQ(Coins(), before_claim + 1);
  EXPECT_FALSE(race().CurrentEntryIsRewardAvailable());
  // A won race with nothing left to claim has no button.
  EXPECT_FALSE(button().node().active_in_hierarchy());

  // It stays while its window is open, and is left when the window closes after a level played for nothing.
  Tap("Play");
  WaitForScene("Game");
  RunFor(3);
  if (CanTap("Continue")) Tap("Continue");
  Tap("Settings");
  Tap("SettingsPanel/Home");
  WaitForText("Quit level?");
  RunFor(0.5);
  Tap("Confirm");
  WaitForScene("Menu");
  CloseEverything();
  EXPECT_TRUE(race().IsParticipating());
  AdvanceClock(TimeSpan::FromDays(3));
  RunFor(1);
  EXPECT_FALSE(race().IsParticipating());
  EXPECT_EQ(race().state().last_entry_state.end_state, RaceSoloEndStates::Won);
}

TEST_F(RaceSoloJourney, ARaceThatEndsWhileTheGameIsClosedIsClaimedAtTheNextStart) {
  SetRemote("win_streak_first_event_difficulty_variation_and_rewards", kShortLadder);
  Join();
  CloseEverything();
  Win();
  CloseEverything();
  Quit();

  AdvanceClock(TimeSpan::FromDays(3));
  Start();
  RunFor(1.5);
  EXPECT_EQ(race().CurrentEntryEndState(), RaceSoloEndStates::TimedOut);
  EXPECT_EQ(race().CurrentEntry()->end_session_index, PlayerService::Instance()->GetPlayerData().sessions_count - 1);
  // The finished race stays until it is claimed, and only its own buttons close the screen.
  RunUntil([] { return screen<UIRaceSoloScreen>().IsVisible(); }, "the race screen");
  RunFor(1);
  EXPECT_TRUE(Sees("Drill Up is now finished!"));
  EXPECT_FALSE(CanTap("RaceSoloScreen/Close"));
  const int coins = Coins();
  Tap("ClaimAll");
  RunUntil([] { return screen<ShopRewardScreenView>().IsVisible(); }, "the reward screen");
  Tap("OK");
  RunFor(3);
  EXPECT_EQ(Coins(), coins + 11);
  CloseEverything();
  EXPECT_TRUE(button().layout().finished_label.active_self());

  // A level later, with nothing to claim, the race is left, and its window cannot be joined again.
  Win();
  Kill();
  Start();
  RunFor(1.5);
  EXPECT_FALSE(race().IsParticipating());
  EXPECT_FALSE(race().CanPlayerJoin());
}

// What a player could run into when the stored records, the remote settings or the moment of a quit are unlucky.
class RaceSoloMishaps : public RaceSoloJourney {
 protected:
  // A ladder whose first chest, of 11 coins, is reached.
  static constexpr std::string_view kOneChest =
      R"([{"PointsRequired":1,"Rewards":[{"rewardType":0,"rewardAmount":11}]},{"PointsRequired":5}])";

  // A running entry whose first chest is reached and not yet claimed.
  void PrepareOneChest() { PrepareSoloEntry(kOneChest, "[1]"); }
  // That entry's race screen, come to rest; with end state 2 the race has timed out, with the chest still to claim.
  void OpenOneChest(int end_state = 0) {
    PrepareSoloEntry(kOneChest, "[1]", end_state);
    StartInMenu(kUnlockingLevelIndex);
    OpenRaceScreen();
    RunFor(2);
  }
  void OpenRaceScreen() {
    CloseEverything();
    Tap("RaceSolo/Open");
    RunUntil([] { return screen<UIRaceSoloScreen>().IsVisible(); }, "the race screen");
    RunFor(0.5);
  }
};

TEST_F(RaceSoloMishaps, DamagedRecordsStartTheRaceAfresh) {
  Prepare([] {
    StoredSettings& stored = StoredSettings::Instance();
    stored.SetString(kRaceSoloStateKey, R"({"IsParticipating": true, "CurrentEntryState": [1, 2]})");
    stored.SetString(kRaceSoloButtonStateKey, "{not json");
    stored.SetString(kRaceSoloScreenStateKey, R"({"ScoreProgressionCount": "many"})");
  });
  StartInMenu(kUnlockingLevelIndex);
  EXPECT_GE(log_.TakeErrors("Could not read RACE_SOLO_STATE_DATA"), 1);
  // Each of the three, and the copy of the settings kept aside.
  EXPECT_GE(log_.TakeErrors("RACE_SOLO_"), 3);
  ASSERT_TRUE(race().IsParticipating());
  EXPECT_EQ(race().CurrentEntry()->data().entry_index, 0);
  RunUntil([] { return screen<UIRaceSoloOnboardingScreen>().IsVisible(); }, "the introduction");
}

// Closed or killed while the chest is still opening, or while the screen hides after a claim of everything: the claim
// and what it owes reached the disk together, and the next start pays it, once.
TEST_F(RaceSoloMishaps, AClaimJustBeforeTheGameEndsIsPaidAtTheNextStartOnce) {
  struct Case {
    std::string_view claim;
    int end_state;
  };
  for (const auto& [claim, end_state] : {Case{"Checkpoint1/Claim", 0}, Case{"ClaimAll", 2}}) {
    for (const bool killed : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", claim, killed ? "killed" : "closed"));
      OpenOneChest(end_state);
      const int coins = Coins();
      Tap(claim);
      // Into the chest's opening, or the screen's hide.
      Step(5);
      EXPECT_EQ(Coins(), coins);
      killed ? Kill() : Quit();
      Start();
      RunFor(2);
      EXPECT_EQ(Coins(), coins + 11);
      EXPECT_FALSE(race().CurrentEntryIsRewardAvailable());
      Restart();
      RunFor(2);
      EXPECT_EQ(Coins(), coins + 11);
      Kill();
    }
  }
}

// Everything claimed after the race is paid in the frame the screen has hidden, behind the reward screen.
TEST_F(RaceSoloMishaps, ClaimingEverythingPaysOnceTheScreenHasHidden) {
  PrepareSoloEntry(R"([{"PointsRequired":1,"Rewards":[{"rewardType":0,"rewardAmount":11},
                       {"rewardType":1,"rewardAmount":15}]},{"PointsRequired":5}])",
                   "[1]", 2);
  StartInMenu(kUnlockingLevelIndex);
  OpenRaceScreen();
  RunFor(2);
  const int coins = Coins();
  const ClaimPayment payment = TapClaimAndWatch("ClaimAll", screen<UIRaceSoloScreen>(), "WinStreakEvent");
  EXPECT_GT(payment.hidden_frame, 5) << "the screen hides, animated";
  EXPECT_EQ(payment.flows, FlowsAt(payment.hidden_frame, {"coins 11", "unlimitedLives 15"}));
  EXPECT_EQ(Coins(), coins + 11);
  EXPECT_TRUE(screen<ShopRewardScreenView>().IsVisible());
  EXPECT_TRUE(Sees("Pile up! Rewards"));
}

TEST_F(RaceSoloMishaps, AChestPaysAsItOpensAFewTenthsOfASecondAfterTheClaim) {
  OpenOneChest();
  const int coins = Coins();
  Tap("Checkpoint1/Claim");
  RunFor(0.3);
  EXPECT_EQ(Coins(), coins);
  EXPECT_TRUE(race().CurrentEntryIsRewardClaimed(0));
  RunFor(0.1);
  EXPECT_EQ(Coins(), coins + 11);
}

TEST_F(RaceSoloMishaps, AChestPopsItsRewardsAroundItself) {
  OpenOneChest();
  Tap("Checkpoint1/Claim");
  RunFor(0.8);
  UIRaceSoloCheckpoint& checkpoint = *screen<UIRaceSoloScreen>().checkpoints()[0];
  const Node& prefab = checkpoint.parts().reward_prefab.node();
  const Node* popped = prefab.parent()->Find("PoppedReward");
  ASSERT_NE(popped, nullptr);
  EXPECT_NEAR(popped->position().x, prefab.position().x + 25, 0.5f);
  EXPECT_NEAR(popped->position().y, prefab.position().y + 100, 0.5f);
  RunFor(1);
  EXPECT_EQ(prefab.parent()->Find("PoppedReward"), nullptr);
}

TEST_F(RaceSoloMishaps, ClaimingOnlyChestsWithoutRewardsEndsWithoutTheRewardScreen) {
  PrepareSoloEntry(R"([{"PointsRequired":1,"Rewards":[]},{"PointsRequired":5}])", "[1]", 2);
  StartInMenu(kUnlockingLevelIndex);
  OpenRaceScreen();
  // After the race a chest's own claim claims everything, and here everything is nothing.
  EXPECT_TRUE(CanTap("Continue"));
  Tap("Checkpoint1/Claim");
  RunFor(1);
  EXPECT_TRUE(race().CurrentEntryIsRewardClaimed(0));
  EXPECT_FALSE(screen<UIRaceSoloScreen>().IsVisible());
  EXPECT_FALSE(screen<ShopRewardScreenView>().IsVisible());
}

TEST_F(RaceSoloMishaps, AScreenChosenForAnEntryThatWasLeftDoesNotOpen) {
  PrepareOneChest();
  StartInMenu(kUnlockingLevelIndex);
  CloseEverything();
  race().SetHasOnboardingPopupBeenShown(false);
  race().PlayRaceSoloHomeAnimations();
  ASSERT_EQ(race().ScreenToOpen(), RaceSoloScreensToOpen::Onboarding);
  race().Leave();
  race().CheckForPopUpsToOpen();
  RunFor(1);
  const OverlayUIManager& overlays = *OverlayUIManager::Instance();
  EXPECT_FALSE(overlays.IsOverlayUIOnQueueOrVisible(&screen<UIRaceSoloOnboardingScreen>()));
  EXPECT_FALSE(overlays.IsOverlayUIOnQueueOrVisible(&screen<UIRaceSoloScreen>()));
}

TEST_F(RaceSoloMishaps, AChestClaimedOverALevelPaysWithoutTheMenu) {
  PrepareOneChest();
  PlayerData player;
  player.level = kUnlockingLevelIndex;
  PrepareSave(player);
  Open("0x9 . / . .", R"("LevelGoalData": {"0": 10})");
  const int coins = Coins();
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UIRaceSoloScreen>();
  RunFor(1.5);
  Tap("Checkpoint1/Claim");
  RunFor(1);
  EXPECT_EQ(Coins(), coins + 11);
  EXPECT_FALSE(CanTap("Checkpoint1/Claim"));
}

TEST_F(RaceSoloMishaps, AnEntryWithoutCheckpointsShowsAnEmptyTube) {
  PrepareSoloEntry("[]", "[]");
  StartInMenu(kUnlockingLevelIndex);
  EXPECT_EQ(race().CurrentEntryEndState(), RaceSoloEndStates::Won);
  // Won, and nothing to claim: no button, but the screen still opens from the home pass's earlier choice.
  CloseEverything();
  EXPECT_FALSE(button().node().active_in_hierarchy());
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UIRaceSoloScreen>();
  RunFor(1);
  EXPECT_TRUE(screen<UIRaceSoloScreen>().checkpoints().empty());
  EXPECT_EQ(screen<UIRaceSoloScreen>().CoinCount(), 0);
}

TEST_F(RaceSoloMishaps, AFreshEntryOpensAtTheFootOfItsTube) {
  PrepareSoloEntry(R"([{"PointsRequired":1,"Rewards":[{"rewardType":0,"rewardAmount":11}]},{"PointsRequired":30}])",
                   "[]");
  StartInMenu(kUnlockingLevelIndex);
  OpenRaceScreen();
  RunFor(0.5);
  EXPECT_EQ(screen<UIRaceSoloScreen>().layout().scroll.NormalizedPosition(), 0);
  EXPECT_TRUE(CanTap("Checkpoint1/Chest"));
}

TEST_F(RaceSoloMishaps, AReplayCutShortStillShowsTheChestsReached) {
  PrepareSoloEntry(R"([{"PointsRequired":1,"Rewards":[{"rewardType":0,"rewardAmount":11}]},
                   {"PointsRequired":2,"Rewards":[{"rewardType":0,"rewardAmount":22}]},{"PointsRequired":5}])",
                   "[1, 2]");
  Prepare([] {
    StoredSettings::Instance().SetString(kRaceSoloScreenStateKey, R"({"ScoreProgressionCount":1,"BestScoreIndex":1})");
  });
  StartInMenu(kUnlockingLevelIndex);
  OpenRaceScreen();
  // The first chest is claimed while the second point is still on its way.
  Tap("Checkpoint1/Claim");
  RunFor(2);
  EXPECT_THAT(Stored(kRaceSoloScreenStateKey), testing::HasSubstr(R"("ScoreProgressionCount":2,"BestScoreIndex":2)"));
  EXPECT_TRUE(CanTap("Checkpoint2/Claim"));
}

TEST_F(RaceSoloMishaps, ASwitchedOffRaceHidesItsButton) {
  SetRemote("win_streak_event_enabled", "false");
  Prepare(
      [] { StoredSettings::Instance().SetString(kRaceSoloButtonStateKey, R"({"IsParticipating":true,"Score":3})"); });
  StartInMenu(kUnlockingLevelIndex);
  CloseEverything();
  EXPECT_TRUE(log_.Contains("Hiding event \"RaceSolo\" Button because event is disabled."));
  EXPECT_FALSE(button().node().active_in_hierarchy());
  EXPECT_FALSE(race().IsParticipating());
}

TEST_F(RaceSoloMishaps, ALadderTextThatCannotBeReadGivesTheBuiltInLadder) {
  SetRemote("win_streak_first_event_difficulty_variation_and_rewards", R"({"LevelBracketConfigs": [)");
  StartInMenu(kUnlockingLevelIndex);
  EXPECT_EQ(log_.TakeErrors("Error getting event \"RaceSolo\" configuration. Will use a default one instead."), 1);
  ASSERT_TRUE(race().IsParticipating());
  EXPECT_EQ(race().CurrentEntryCheckpoints().size(), 10u);
  EXPECT_EQ(race().CurrentEntryMaxScore(), 35);
}

TEST_F(RaceSoloMishaps, ABadScheduleKeepsTheRaceClosed) {
  SetRemote("win_streak_events_date_and_duration", "1_8");
  StartInMenu(kUnlockingLevelIndex);
  EXPECT_EQ(log_.TakeErrors("is not a list of weekday_hour_length"), 2);
  CloseEverything();
  EXPECT_TRUE(race().IsInitialized());
  EXPECT_FALSE(race().IsParticipating());
  EXPECT_FALSE(button().node().active_in_hierarchy());
}

}  // namespace
}  // namespace brim
