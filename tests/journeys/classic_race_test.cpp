// The classic race played by touch on a set clock: joined from its invitation, won and claimed, lost, timed out while
// the game was closed, closed while offline, and found again after a restart.
#include "core/player/player_service.h"
#include "core/scenes/scene_service.h"
#include "interface/framework/home/home.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/services/service_settings.h"
#include "races/classic/classic_race_manager.h"
#include "races/classic/ui_classic_race_button.h"
#include "races/classic/ui_classic_race_onboarding_popup.h"
#include "races/classic/ui_classic_race_progression_screen.h"
#include "races/classic/ui_classic_race_start_game.h"
#include "races/classic/ui_classic_race_track.h"
#include "races/opponents/social_event_store.h"
#include "shop/daily/daily_rewards_panel.h"
#include "shop/rewards/shop_reward_screen_view.h"
#include "tests/support/race_journey.h"

namespace brim {
namespace {

// Saturday, inside the default window from Friday 08:00 to Monday 08:00.
const DateTime kSaturdayNoon = DateTime::Utc(2025, 3, 8, 12);
constexpr int kUnlockedLevelIndex = 29;
// Opponents that move only when a test moves them.
constexpr const char* kIdleBots =
    R"({"botsDistribution":[[0,0,0,0]],
        "botArchetypes":[{"copyPlayerPointMinRate":0,"copyPlayerPointMaxRate":0,"offlinePointByGame":0}],
        "afkBotNumberOfGames":{"gamesByHours":{"1":1}}})";

class ClassicRaceJourney : public RaceJourney {
 protected:
  ClassicRaceJourney() {
    SetRemote("rv_eol_multiplier_level_appearance", "99");
    // The solo race is open on the same days; it has journeys of its own.
    SetRemote("win_streak_event_enabled", "false");
    SetRemote("coins_race_bots_config", kIdleBots);
    SetRemote("coins_race_number_of_levels", "2");
    SetClock(kSaturdayNoon);
  }

  static ClassicRaceManager& race() { return *ClassicRaceManager::Instance(); }
  static UIClassicRaceButton& button() { return *Home::FindButton<UIClassicRaceButton>(); }
  static UIClassicRaceProgressionScreen& progression() { return screen<UIClassicRaceProgressionScreen>(); }

  using RaceJourney::StartInMenu;
  void StartInMenu() { StartInMenu(kUnlockedLevelIndex); }
  void Join() {
    StartInMenu();
    WaitFor<UIClassicRaceOnboardingPopup>("the invitation");
    EXPECT_TRUE(Sees("Beat 2 levels"));
    Tap("ClassicRaceOnboarding/Join");
    WaitFor<UIClassicRaceProgressionScreen>("the race screen");
  }
  void Lose() {
    GiveUpALevel();
    WaitForText("Level failed");
    Tap("Close");
    WaitForScene("Menu");
  }
  // Joins from the invitation and wins both levels, which brings the race screen with the prize.
  void WinTheRace() {
    Join();
    Tap("ClassicRaceProgression/Close");
    CloseEverything();
    Win();
    Win();
    WaitFor<UIClassicRaceProgressionScreen>("the won race");
  }
  static void MoveOpponents(std::vector<int> scores) {
    std::size_t next = 0;
    for (SocialEventPlayersData& player : MetaCacheModule::Instance()->Find("CoinsRace")->players_data) {
      if (!player.IsLocalPlayer() && next < scores.size()) player.score = scores[next++];
    }
    MetaSocialEventsModule::Instance()->AddIsDirty("CoinsRace");
    MetaSocialEventsModule::Instance()->SaveSocialEventDataLocalCache();
  }
};

TEST_F(ClassicRaceJourney, JoinedFromTheInvitationWonAndClaimed) {
  Join();
  EXPECT_EQ(progression().tracks().size(), 5u);
  EXPECT_TRUE(Sees("You"));
  Tap("ClassicRaceProgression/Close");
  CloseEverything();
  EXPECT_TRUE(button().node().active_self());
  EXPECT_EQ(button().position_label().text(), "1");
  // The reminder beside Play turned from the invitation to the race's time left.
  EXPECT_FALSE(CanTap("ClassicRaceReminder/JoinRace"));
  EXPECT_TRUE(CanTap("ClassicRaceReminder/RaceTime"));

  Win();
  CloseEverything();
  EXPECT_EQ(race().CurrentEntryPlayerScore(), 1);
  Win();
  // Back home with a prize waiting, the race screen comes by itself and cannot be closed before the claim.
  WaitFor<UIClassicRaceProgressionScreen>("the won race");
  EXPECT_EQ(race().CurrentEntryEndState(), ClassicRaceEndStates::Won);
  EXPECT_TRUE(Sees("Congratulations!"));
  EXPECT_FALSE(CanTap("ClassicRaceProgression/Close"));
  const int coins = Coins();
  Tap("Track1/Claim");
  RunUntil([] { return screen<ShopRewardScreenView>().IsVisible(); }, "the reward screen");
  RunFor(1);
  EXPECT_TRUE(Sees("Treasure Race Rewards"));
  EXPECT_EQ(Coins(), coins + 200);
  EXPECT_EQ(SavedPlayer().currency, coins + 200);
  Tap("OK");
  RunFor(3);
  EXPECT_FALSE(race().IsParticipating());
  EXPECT_TRUE(race().PreviousEntry().is_reward_claimed);
  EXPECT_FALSE(button().position_label().node().parent()->active_self());
  EXPECT_EQ(Coins(), coins + 200);
}

// The prize is paid in the frame the race's screen has hidden, behind its reward screen.
TEST_F(ClassicRaceJourney, APrizeIsPaidOnceTheRaceScreenHasHidden) {
  WinTheRace();
  const int coins = Coins();
  const ClaimPayment payment = TapClaimAndWatch("Track1/Claim", progression(), "CoinsRace");
  EXPECT_GT(payment.hidden_frame, 5) << "the screen hides, animated";
  EXPECT_EQ(payment.flows, FlowsAt(payment.hidden_frame, {"coins 200", "booster 1", "unlimitedLives 30"}));
  EXPECT_EQ(Coins(), coins + 200);
  EXPECT_TRUE(Sees("Treasure Race Rewards"));
}

// Killed while the race's screen hides after the claim: the claim and its prize reached the disk together, and the next
// start pays the prize, once.
TEST_F(ClassicRaceJourney, APrizeClaimedJustBeforeAKillIsPaidAtTheNextStartOnce) {
  WinTheRace();
  const int coins = Coins();
  Tap("Track1/Claim");
  Step(5);
  ASSERT_TRUE(progression().IsHiding());
  EXPECT_EQ(Coins(), coins);
  Kill();
  Start();
  RunFor(1.5);
  EXPECT_EQ(Coins(), coins + 200);
  // The claimed race is let go at that start.
  EXPECT_TRUE(race().PreviousEntry().is_reward_claimed);
  Restart();
  RunFor(1.5);
  EXPECT_EQ(Coins(), coins + 200);
}

TEST_F(ClassicRaceJourney, LostToThreeOpponentsAndLeftOnceSeen) {
  Join();
  CloseEverything();
  MoveOpponents({2, 2, 2, 0});
  Lose();
  EXPECT_EQ(race().CurrentEntryEndState(), ClassicRaceEndStates::Lost);
  EXPECT_EQ(race().CurrentEntryPlayerPosition(), 3);
  WaitFor<UIClassicRaceProgressionScreen>("the lost race");
  EXPECT_TRUE(Sees("Failed race!"));
  Tap("ClassicRaceProgression/Close");
  RunFor(2);
  EXPECT_FALSE(race().IsParticipating());
  EXPECT_EQ(race().PreviousEntry().player_position, 3);
}

TEST_F(ClassicRaceJourney, ARaceThatEndsWhileTheGameIsClosedHasTimedOutAtTheNextStart) {
  Join();
  CloseEverything();
  Win();
  CloseEverything();
  Restart();
  RunFor(1.5);
  ASSERT_TRUE(race().IsParticipating());
  EXPECT_EQ(race().CurrentEntryPlayerScore(), 1);
  CloseEverything();

  Quit();
  AdvanceClock(TimeSpan::FromDays(2));
  Start();
  EXPECT_EQ(race().CurrentEntryEndState(), ClassicRaceEndStates::TimedOut);
  WaitFor<UIClassicRaceProgressionScreen>("the timed-out race");
  EXPECT_TRUE(Sees("Finished"));
  EXPECT_TRUE(button().layout().finished_label.active_self());
  EXPECT_FALSE(button().layout().time_left_label.node().active_self());
  Tap("ClassicRaceProgression/Close");
  RunFor(2);
  EXPECT_FALSE(race().IsParticipating());
  EXPECT_FALSE(button().node().active_self());
}

// A prize waits through any number of restarts; a lost race is let go at the next start.
TEST_F(ClassicRaceJourney, ARestartKeepsAPrizeAndLetsALostRaceGo) {
  Join();
  Tap("ClassicRaceProgression/Close");
  CloseEverything();
  Win();
  Win();
  ASSERT_TRUE(race().CurrentEntryIsRewardAvailable());
  Kill();
  Start();
  RunFor(1.5);
  ASSERT_TRUE(race().CurrentEntryIsRewardAvailable());
  WaitFor<UIClassicRaceProgressionScreen>("the prize");
  Tap("Track1/Claim");
  RunUntil([] { return screen<ShopRewardScreenView>().IsVisible(); }, "the reward screen");
  RunFor(1);
  Tap("OK");
  RunFor(2);
  ASSERT_FALSE(race().IsParticipating());
  Restart();
  RunFor(1.5);
  EXPECT_FALSE(race().IsParticipating());
  EXPECT_TRUE(race().PreviousEntry().is_reward_claimed);

  // A second race in the same window, lost to three opponents.
  CloseEverything();
  Tap("ClassicRace/Open");
  WaitFor<UIClassicRaceOnboardingPopup>("the invitation");
  Tap("ClassicRaceOnboarding/Join");
  WaitFor<UIClassicRaceProgressionScreen>("the race screen");
  EXPECT_EQ(race().state().current_entry_state.data.entry_in_event_index, 1);
  Tap("ClassicRaceProgression/Close");
  CloseEverything();
  MoveOpponents({2, 2, 2, 0});
  Lose();
  ASSERT_EQ(race().CurrentEntryEndState(), ClassicRaceEndStates::Lost);
  Restart();
  RunFor(1.5);
  EXPECT_FALSE(race().IsParticipating());
  EXPECT_EQ(race().PreviousEntry().end_state, ClassicRaceEndStates::Lost);
}

TEST_F(ClassicRaceJourney, OfflineTheRaceHidesAndInvitesNobody) {
  launched.Add([] { ServiceSettings::Instance().online = false; });
  StartInMenu();
  CloseEverything();
  EXPECT_FALSE(race().IsEventAvailable());
  EXPECT_FALSE(button().node().active_self());
  EXPECT_FALSE(CanTap("ClassicRace/Open"));

  ServiceSettings::Instance().online = true;
  RunFor(2);
  EXPECT_TRUE(button().node().active_self());
  Tap("ClassicRace/Open");
  WaitFor<UIClassicRaceOnboardingPopup>("the invitation");
}

TEST_F(ClassicRaceJourney, BelowItsLevelTheButtonIsLockedAndDeaf) {
  StartInMenu(22);
  CloseEverything();
  EXPECT_TRUE(button().node().active_self());
  EXPECT_TRUE(button().layout().lock.active_self());
  EXPECT_EQ(button().layout().level_lock_label.text(), "25");
  // Unlike the solo race's, this button has no bar before the player joins.
  EXPECT_FALSE(button().layout().progress_bar.active_self());
  EXPECT_FALSE(CanTap("ClassicRace/Open"));
  EXPECT_FALSE(screen<UIClassicRaceOnboardingPopup>().IsVisible());
}

TEST_F(ClassicRaceJourney, TheReminderJoinsAndAStaleOneNeverDiscardsARunningRace) {
  StartInMenu();
  CloseEverything();
  EXPECT_TRUE(CanTap("ClassicRaceReminder/JoinRace"));
  Tap("ClassicRaceReminder/JoinRace");
  WaitFor<UIClassicRaceProgressionScreen>("the race screen");
  ASSERT_TRUE(race().IsParticipating());
  Tap("ClassicRaceProgression/Close");
  CloseEverything();
  EXPECT_TRUE(CanTap("ClassicRaceReminder/RaceTime"));
  EXPECT_TRUE(Sees("1d 19h"));
  // The standings beside it, from the last place up, with the way to the race screen.
  Tap("ClassicRaceReminder/RaceTime");
  RunFor(0.5);
  EXPECT_TRUE(Sees("You"));
  Tap("ClassicRaceReminder/OpenRace");
  WaitFor<UIClassicRaceProgressionScreen>("the race screen");
  Tap("ClassicRaceProgression/Close");
  CloseEverything();
  EXPECT_FALSE(CanTap("ClassicRaceReminder/OpenRace"));

  // A reminder that still offers the join, as one that was not refreshed would. The menu is built anew after the
  // level, so the reminder is found again.
  Win();
  CloseEverything();
  const int entry = race().CurrentEntryEntryIndex();
  Home::FindButton<UIClassicRaceStartGame>()->OnJoinRaceButtonClicked();
  EXPECT_TRUE(race().IsParticipating());
  EXPECT_EQ(race().CurrentEntryEntryIndex(), entry);
  EXPECT_EQ(race().CurrentEntryPlayerScore(), 1);
}

// A claim of a place whose rewards list is empty shows no empty reward screen, and leaves the race at once.
TEST_F(ClassicRaceJourney, AClaimOfNothingLeavesAtOnce) {
  SetRemote("coins_race_difficulty_and_rewards", R"({"RewardsByDifficulty": [{"RewardsByRank": [{}, {}, {}]}]})");
  WinTheRace();
  const int coins = Coins();
  Tap("Track1/Claim");
  RunFor(2);
  EXPECT_FALSE(screen<ShopRewardScreenView>().IsVisible());
  EXPECT_FALSE(progression().IsVisible());
  EXPECT_FALSE(race().IsParticipating());
  EXPECT_FALSE(progression().IsClaimingRewards());
  EXPECT_EQ(Coins(), coins);
}

// Shown again with nothing new, every track is still at once; a redraw in the middle of a run stops the tracks.
TEST_F(ClassicRaceJourney, TheRaceScreenRedrawsSafelyStillOrRunning) {
  Join();
  EXPECT_FALSE(progression().IsAnimating());
  EXPECT_EQ(progression().tracks().size(), 5u);
  Tap("ClassicRaceProgression/Close");
  CloseEverything();
  Tap("ClassicRace/Open");
  WaitFor<UIClassicRaceProgressionScreen>("the race screen");
  EXPECT_FALSE(progression().IsAnimating());
  EXPECT_EQ(progression().tracks().size(), 5u);
  Tap("ClassicRaceProgression/Close");
  CloseEverything();

  MoveOpponents({1, 1, 0, 0});
  Win();
  CloseEverything();
  Tap("ClassicRace/Open");
  RunUntil([] { return progression().IsAnimating(); }, "the tracks to run");
  progression().UpdateStateAndDisplay(race());
  EXPECT_FALSE(progression().IsAnimating());
  RunFor(2);
  EXPECT_EQ(progression().tracks().size(), 5u);
  EXPECT_FALSE(progression().tracks()[0]->track_styler().IsAnimating());
}

// Over a running race the invitation stays away, and the queue goes on behind it.
TEST_F(ClassicRaceJourney, ARefusedInvitationHoldsUpNoOtherScreen) {
  Join();
  Tap("ClassicRaceProgression/Close");
  CloseEverything();
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  overlays.TryShowOverlayUIOrAddOnQueue<UIClassicRaceOnboardingPopup>(true, false);
  RunFor(1);
  EXPECT_TRUE(log_.Contains("Will not open onboarding popup"));
  EXPECT_FALSE(screen<UIClassicRaceOnboardingPopup>().IsVisible());
  // Lower in the list than the invitation, so that it would wait for ever behind one that never hid.
  overlays.TryShowOverlayUIOrAddOnQueue<DailyRewards_Panel>(true, false);
  RunFor(1);
  EXPECT_TRUE(screen<DailyRewards_Panel>().IsVisible());
}

// A level that began before the end does not count as played after it, even when the next window is already open.
TEST_F(ClassicRaceJourney, ALevelUnderWayAtTheEndDoesNotCountAfterIt) {
  SetRemote("coins_race_date_and_duration", "5_8_72|1_8_24");
  Join();
  Tap("ClassicRaceProgression/Close");
  CloseEverything();
  Open("0x9 . / . .", R"("LevelGoalData": {"0": 10})");
  SetClock(DateTime::Utc(2025, 3, 10, 8));
  RunFor(1.5);
  ASSERT_EQ(race().CurrentEntryEndState(), ClassicRaceEndStates::TimedOut);
  ASSERT_TRUE(race().IsEventAvailable());
  Throw(0, "0");
  WaitForText("Level complete!");
  EXPECT_EQ(race().state().current_entry_state.levels_played_since_event_ended_count, 0);
  EXPECT_EQ(race().state().current_entry_state.levels_played_since_event_ended_while_no_reward_available_count, 0);
}

// Pop-ups outlive the menu: the race screen shown inside a level redraws without a home button to refresh.
TEST_F(ClassicRaceJourney, TheRaceScreenInsideALevelLeavesTheMenuAlone) {
  Join();
  Tap("ClassicRaceProgression/Close");
  CloseEverything();
  Open("0x9 . / . .", R"("LevelGoalData": {"0": 10})");
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UIClassicRaceProgressionScreen>(true, false);
  WaitFor<UIClassicRaceProgressionScreen>("the race screen");
  progression().UpdateStateAndDisplay(race());
  Tap("ClassicRaceProgression/Close");
  RunFor(1);
  EXPECT_TRUE(race().IsParticipating());
  EXPECT_EQ(progression().tracks().size(), 5u);
}

// A join that the race refuses leaves the invitation, and shows no race that would never load.
TEST_F(ClassicRaceJourney, ARefusedJoinOpensNoRaceScreen) {
  StartInMenu();
  WaitFor<UIClassicRaceOnboardingPopup>("the invitation");
  ServiceSettings::Instance().online = false;
  RunFor(0.5);
  Tap("ClassicRaceOnboarding/Join");
  RunFor(2);
  EXPECT_FALSE(race().IsParticipating());
  EXPECT_FALSE(progression().IsVisible());
  EXPECT_FALSE(screen<UIClassicRaceOnboardingPopup>().IsVisible());
}

TEST_F(ClassicRaceJourney, SwitchedOffTheRaceShowsNowhere) {
  SetRemote("coins_race_enabled", "false");
  StartInMenu();
  CloseEverything();
  EXPECT_FALSE(race().node().active_self());
  EXPECT_FALSE(button().node().active_self());
  EXPECT_FALSE(CanTap("ClassicRaceReminder/JoinRace"));
  Win();
  CloseEverything();
  EXPECT_FALSE(race().IsParticipating());
  EXPECT_FALSE(button().node().active_self());
}

// The level that unlocks the race gives back a button that takes touches, without its lock.
TEST_F(ClassicRaceJourney, TheButtonWakesUpWhenTheRaceUnlocks) {
  StartInMenu(23);
  CloseEverything();
  EXPECT_TRUE(button().layout().lock.active_self());
  EXPECT_FALSE(CanTap("ClassicRace/Open"));
  PlayerService::Instance()->SetLevel(24);
  RunFor(2);
  EXPECT_FALSE(button().layout().lock.active_self());
  Tap("ClassicRace/Open");
  WaitFor<UIClassicRaceOnboardingPopup>("the invitation");
}

// The race looks at the clock once a frame. A menu that opens in the frame after the clock has passed the window's end
// comes before that look, and its button must not count down to a window that has closed.
TEST_F(ClassicRaceJourney, AMenuOpenedAsTheWindowClosesCountsDownToNothing) {
  StartInMenu();
  CloseEverything();
  ASSERT_TRUE(race().IsEventAvailable());
  AdvanceClock(DateTime::Utc(2025, 3, 10, 8, 1) - DateTime::UtcNow());
  SceneService::Instance()->LoadScene("Menu");
  Step();
  EXPECT_EQ(button().layout().time_left_label.text(), "");
  RunFor(1);
  EXPECT_FALSE(race().IsEventAvailable());
  EXPECT_FALSE(button().node().active_self());
}

}  // namespace
}  // namespace brim
