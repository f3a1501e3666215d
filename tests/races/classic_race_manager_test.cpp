// The classic race's manager over the real services and store: joining, the level results, the ends of an entry, the
// claim and what a restart finds. The opponents score only when a test moves them.
#include "races/classic/classic_race_manager.h"

#include <gtest/gtest.h>

#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "platform/draw/text.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/service_settings.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/wall_clock.h"
#include "races/classic/ui_classic_race_player_info.h"
#include "races/classic/ui_classic_race_start_game.h"
#include "races/opponents/social_event_store.h"
#include "tests/support/services_test.h"

namespace brim {
namespace {

// Opponents that never score by themselves.
constexpr const char* kIdleBots =
    R"({"botsDistribution":[[0,0,0,0],[0,0,0,0],[0,0,0,0]],
        "botArchetypes":[{"copyPlayerPointMinRate":0,"copyPlayerPointMaxRate":0,"offlinePointByGame":0}],
        "afkBotNumberOfGames":{"gamesByHours":{"1":1}}})";
// Saturday in the default window, which runs from Friday 08:00 to Monday 08:00.
const DateTime kSaturdayNoon = DateTime::Utc(2025, 3, 8, 12);

class ClassicRaceTest : public ServicesTest {
 protected:
  // The level is saved before the launch because the restart reads the player from the files
  // again.
  ClassicRaceTest() {
    PlayerService::Instance()->SetLevel(29);
    PlayerService::Instance()->Save();
    WallClock::Instance().Set(kSaturdayNoon);
    Launch();
  }

  // A new run on the same files, `away` later, with the services, the store and the race started in that order.
  void Launch(TimeSpan away = {}, bool online = true) {
    // The offset is added to the time the last run had reached, so launches follow one another. It
    // has to be set before the restart, which begins the new run at that time.
    config_.start_time = DateTime::UtcNow() + away;
    Restart();
    // The settings go in before the services start, so that the race already finds its idle bots
    // when it reads its configuration.
    ServiceSettings::Instance().remote_values["coins_race_bots_config"] = kIdleBots;
    ServiceSettings::Instance().online = online;
    StartServices();
    Step(10);
    root().AddChild("MetaCacheModule").Add<MetaCacheModule>();
    root().AddChild("MetaSocialEventsModule").Add<MetaSocialEventsModule>(SocialEventConfig{.nb_opponents = 4});
    root().AddChild("ClassicRaceManager").Add<ClassicRaceManager>();
    Step(2);
  }

  // Looked up anew at each call, because a launch replaces the manager and a kept reference would
  // point at the old one.
  static ClassicRaceManager& Race() { return *ClassicRaceManager::Instance(); }
  static const ClassicRaceEntry& Entry() { return Race().state().current_entry_state; }
  // Sets the opponents' scores in the store, by their place in it; the race sees them at its next read.
  static void SetOpponents(std::vector<int> scores) {
    // Writes straight to the store and skips the player's own record, so scores[0] belongs to the
    // first opponent wherever the player stands. Opponents beyond the end of the list keep the
    // scores they had.
    SocialEventData& data = *MetaCacheModule::Instance()->Find("CoinsRace");
    std::size_t next = 0;
    for (SocialEventPlayersData& player : data.players_data) {
      if (!player.IsLocalPlayer() && next < scores.size()) player.score = scores[next++];
    }
  }
  static void WinLevels(int count) {
    for (int level = 0; level < count; ++level) Race().OnLevelWon();
  }
  static std::string Opponent(int index) { return Entry().participants[static_cast<std::size_t>(index)].id; }
};

TEST_F(ClassicRaceTest, AJoinOpensTheWindowsOccurrenceWithTheOpponents) {
  std::vector<std::string> started;
  // Subscribed before the join, because the event is sent from inside it.
  const Subscription watch = LocalAnalytics::Instance().sent.Subscribe([&](auto event, const std::string& parameters) {
    if (event == "Recurring_Event_Started") started.push_back(parameters);
  });
  ASSERT_TRUE(Race().CanPlayerJoin());
  Race().Join();
  ASSERT_TRUE(Race().IsParticipating());
  const ClassicRaceEntryData& data = Entry().data;
  // The entry takes the bounds of the whole window, Friday to Monday 08:00, not the moment of
  // joining.
  EXPECT_EQ(data.start_time_utc.Value(), DateTime::Utc(2025, 3, 7, 8));
  EXPECT_EQ(data.end_time_utc.Value(), DateTime::Utc(2025, 3, 10, 8));
  EXPECT_EQ(data.levels_to_beat, 10);
  // The player was saved at level 29; the race records levels one higher.
  EXPECT_EQ(data.join_level, 30);
  EXPECT_EQ(Entry().participants.size(), 5u);
  EXPECT_EQ(Race().CurrentEntryPlayerPosition(), 0);
  EXPECT_EQ(Race().EventEntriesCount(), 1);
  EXPECT_EQ(Race().EventsPlayedCount(), 1);
  ASSERT_EQ(started.size(), 1u);
  // From Friday 08:00 to Saturday 12:00 is 28 hours.
  EXPECT_NE(started[0].find(R"("hours_gap":28.0)"), std::string::npos) << started[0];
  EXPECT_NE(started[0].find(R"("difficulty":0)"), std::string::npos) << started[0];
  EXPECT_FALSE(Race().CanPlayerJoin());
}

TEST_F(ClassicRaceTest, OfflineTheRaceIsClosedAndLevelsDoNotCount) {
  Race().Join();
  std::vector<bool> heard;
  const Subscription watch =
      Race().IsEventAvailableChanged.Subscribe([&](bool available) { heard.push_back(available); });
  ServiceSettings::Instance().online = false;
  // The race notices the lost connection on its next frame, not in the assignment.
  Step();
  EXPECT_FALSE(Race().IsEventAvailable());
  // These three are dropped, not kept for later: once online again, one more win gives a score of
  // 1, not 4.
  WinLevels(3);
  EXPECT_EQ(Race().CurrentEntryPlayerScore(), 0);
  ServiceSettings::Instance().online = true;
  Step();
  WinLevels(1);
  EXPECT_EQ(Race().CurrentEntryPlayerScore(), 1);
  // One call for each change and none for the frames between.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(ClassicRaceTest, OutsideTheWindowOrBelowItsLevelNobodyJoins) {
  // One minute early is still closed, while 08:00 itself is open: the window includes its start.
  WallClock::Instance().Set(DateTime::Utc(2025, 3, 7, 7, 59));
  Step();
  EXPECT_FALSE(Race().IsEventAvailable());
  WallClock::Instance().Set(DateTime::Utc(2025, 3, 7, 8));
  Step();
  EXPECT_TRUE(Race().IsEventAvailable());

  PlayerService::Instance()->SetLevel(23);
  Step();
  EXPECT_TRUE(Race().IsLocked());
  EXPECT_TRUE(Race().IsLockVisible());
  EXPECT_FALSE(Race().CanPlayerJoin());
  // The join checks the conditions for itself, so a caller that skips CanPlayerJoin still gets no
  // entry.
  Race().Join();
  EXPECT_FALSE(Race().IsParticipating());
}

TEST_F(ClassicRaceTest, ThirdToTheTargetWinsAndTheRewardWaits) {
  Race().Join();
  // One short of the ten levels, so the next win decides the race.
  WinLevels(9);
  // They finish first: at equal scores in one read the player would be ahead of them.
  SetOpponents({10, 10, 3, 0});
  // A lost level adds no point but makes the race read the store, and so the two opponents reach
  // the target before the player.
  Race().OnLevelLost();
  std::vector<std::string> progress;
  const Subscription watch = LocalAnalytics::Instance().sent.Subscribe([&](auto event, const std::string& parameters) {
    if (event == "Recurring_Event_Progress") progress.push_back(parameters);
  });
  WinLevels(1);
  EXPECT_EQ(Entry().end_state, ClassicRaceEndStates::Won);
  // Positions count from 0, so 2 is the third place, the last that earns a reward.
  EXPECT_EQ(Race().CurrentEntryPlayerPosition(), 2);
  EXPECT_TRUE(Race().CurrentEntryIsRewardAvailable());
  EXPECT_TRUE(Entry().has_reward_ever_been_available);
  // The win that ended the race is not among the levels played since then; the count starts with
  // the next one.
  EXPECT_EQ(Entry().levels_played_since_last_time_reward_became_available_count, 0);
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_NE(progress[0].find(R"("player_score":10,"level_status":"completed")"), std::string::npos) << progress[0];

  // A win on a finished entry sends nothing to the store and only counts.
  WinLevels(1);
  EXPECT_EQ(Entry().levels_played_since_event_ended_count, 1);
  EXPECT_EQ(MetaCacheModule::Instance()->Find("CoinsRace")->players_data[2].score, 10);
}

TEST_F(ClassicRaceTest, AThirdOpponentAtTheTargetLeavesThePlayerFourthAndLost) {
  Race().Join();
  WinLevels(5);
  SetOpponents({10, 10, 0, 0});
  Race().OnLevelLost();
  // With two finishers the third place is still free, so the race stays open for a player with 5.
  EXPECT_EQ(Entry().end_state, ClassicRaceEndStates::None);
  SetOpponents({10, 10, 10, 0});
  Race().OnLevelLost();
  EXPECT_EQ(Entry().end_state, ClassicRaceEndStates::Lost);
  // Counted from 0 here and from 1 in the log line below.
  EXPECT_EQ(Race().CurrentEntryPlayerPosition(), 3);
  EXPECT_TRUE(log_.Contains("Player finished in 4th position."));
  EXPECT_FALSE(Race().CurrentEntryIsRewardAvailable());
}

TEST_F(ClassicRaceTest, AClaimOwesAndSavesAtOnceAndOnlyOnce) {
  Race().Join();
  // The opponents stand still at 0, so ten wins bring the first place.
  WinLevels(10);
  ASSERT_TRUE(Race().CurrentEntryIsRewardAvailable());
  const int coins = PlayerService::Instance()->GetCurrency();
  const ClaimRewardsResult result = Race().TryClaimRewards();
  ASSERT_TRUE(result.success);
  ASSERT_FALSE(result.rewards.empty());
  EXPECT_EQ(result.rewards[0], (RewardInfos{RewardType::Coins, 200}));
  // The screen pays them once it has hidden.
  EXPECT_EQ(PlayerService::Instance()->GetCurrency(), coins);
  // The claim only records a debt. The balance changes later, so showing the old amount until then
  // is right.
  EXPECT_EQ(OwedRewards::Instance()->Owed(RewardType::Coins), 200);
  EXPECT_TRUE(Entry().is_reward_claimed);
  // The second claim must fail without adding to the 200 already owed.
  EXPECT_FALSE(Race().TryClaimRewards().success);
  // Takes the expected error out of the log and checks that there was exactly one.
  EXPECT_EQ(log_.TakeErrors("reward is already claimed"), 1);

  // A crash right after the claim keeps both the claim and what it owes, which the next run pays; it lets the claimed
  // entry go.
  Launch();
  EXPECT_EQ(PlayerService::Instance()->GetCurrency(), coins + 200);
  EXPECT_FALSE(Race().IsParticipating());
  EXPECT_TRUE(Race().PreviousEntry().is_reward_claimed);
}

TEST_F(ClassicRaceTest, ARunningEntryOutlivesARestartAndTimesOutWhileTheGameIsClosed) {
  Race().Join();
  WinLevels(4);
  const std::string first = Opponent(1);
  Launch(TimeSpan::FromHours(1));
  ASSERT_TRUE(Race().IsParticipating());
  EXPECT_EQ(Race().CurrentEntryPlayerScore(), 4);
  // The opponents are kept with the entry; drawing them again would put strangers beside the
  // player in the middle of a race.
  EXPECT_EQ(Opponent(1), first);
  EXPECT_EQ(Entry().end_state, ClassicRaceEndStates::None);

  // Two days on from Saturday 13:00 is Monday 13:00, five hours past the window's end.
  Launch(TimeSpan::FromDays(2));
  EXPECT_EQ(Entry().end_state, ClassicRaceEndStates::TimedOut);
  // It ended while the game was closed: in the session before this one.
  EXPECT_EQ(Entry().end_session_index, PlayerService::Instance()->GetPlayerData().sessions_count - 1);
  EXPECT_TRUE(log_.Contains("timed out offline"));
  // Past its end with nothing to claim, the next run lets it go.
  Launch(TimeSpan::FromDays(1));
  EXPECT_FALSE(Race().IsParticipating());
  EXPECT_EQ(Race().PreviousEntry().end_state, ClassicRaceEndStates::TimedOut);
}

TEST_F(ClassicRaceTest, AnEntryTimesOutInGameWhenItsEndPasses) {
  Race().Join();
  WinLevels(3);
  // The end itself no longer belongs to the window, so the entry times out at 08:00 sharp.
  WallClock::Instance().Set(DateTime::Utc(2025, 3, 10, 8));
  Step();
  EXPECT_EQ(Entry().end_state, ClassicRaceEndStates::TimedOut);
  // It ended while this session was running, so here nothing is taken off the count.
  EXPECT_EQ(Entry().end_session_index, PlayerService::Instance()->GetPlayerData().sessions_count);
  EXPECT_TRUE(log_.Contains("timed out in-game. Player finished in 1st position."));
  // Outside the window the results no longer count.
  WinLevels(1);
  // A win after the end counts only while the window is open, as it was for the player who
  // finished on Saturday.
  EXPECT_EQ(Entry().levels_played_since_event_ended_count, 0);
}

TEST_F(ClassicRaceTest, AFirstPlaceRaisesTheDifficultyOfTheNextEntryInTheSameWindow) {
  Race().Join();
  WinLevels(10);
  ASSERT_TRUE(Race().TryClaimRewards().success);
  // Leaving moves the entry to PreviousEntry, where the next join reads the first place that
  // raises the difficulty.
  Race().Leave();
  EXPECT_EQ(Race().PreviousEntry().player_position, 0);
  ASSERT_TRUE(Race().CanPlayerJoin());
  Race().Join();
  EXPECT_EQ(Entry().data.difficulty_index, 1);
  EXPECT_EQ(Entry().data.entry_in_event_index, 1);
  EXPECT_EQ(Entry().data.entry_index, 1);
  // Events count windows and entries count joins: two joins in one window make one event and two
  // entries.
  EXPECT_EQ(Race().EventsPlayedCount(), 1);
  EXPECT_EQ(Race().EventEntriesCount(), 2);

  // A week later the difficulty starts again.
  WinLevels(10);
  Race().TryClaimRewards();
  Race().Leave();
  WallClock::Instance().Advance(TimeSpan::FromDays(7));
  Step();
  Race().Join();
  // This entry was won as well, but its window is over, so the first place no longer raises
  // anything.
  EXPECT_EQ(Entry().data.difficulty_index, 0);
  EXPECT_EQ(Race().EventsPlayedCount(), 2);
}

TEST_F(ClassicRaceTest, AReturnAfterAnHourReadsTheRaceAgain) {
  Race().Join();
  // The race is not told of the change; it keeps its own copy of the scores until it reads the
  // store again.
  SetOpponents({2, 0, 0, 0});
  WallClock::Instance().Advance(TimeSpan::FromMinutes(59));
  Step();
  engine_->SetFocus(false);
  Step();
  EXPECT_EQ(Entry().participants[1].score, 0);
  // Only two minutes pass without focus, but 61 have passed since the join. The hour is therefore
  // not counted from the moment the focus was lost.
  WallClock::Instance().Advance(TimeSpan::FromMinutes(2));
  engine_->SetFocus(true);
  Step();
  EXPECT_EQ(Entry().participants[1].score, 2);
}

TEST_F(ClassicRaceTest, AStateThatCannotBeReadStartsAfresh) {
  Race().Join();
  // The text is valid JSON with a number where an object belongs, so it fails when the state is
  // read, not when it is parsed.
  StoredSettings::Instance().SetString(ClassicRaceState::kKey, R"({"CurrentEntryState": 5})");
  // Writes the damaged text to disk, since the next launch reads the settings from there.
  StoredSettings::Instance().Flush();
  Launch();
  EXPECT_EQ(log_.TakeErrors("A copy of stored_settings.json was kept as stored_settings.json.damaged."), 1);
  EXPECT_GE(log_.TakeErrors(ClassicRaceState::kKey), 1);
  EXPECT_FALSE(Race().IsParticipating());
  // The store's record of the lost entry is emptied, so that it cannot come back.
  EXPECT_TRUE(MetaCacheModule::Instance()->Find("CoinsRace")->players_data.empty());
}

TEST_F(ClassicRaceTest, LeavingReportsTheEntrysEnd) {
  std::vector<std::string> ended;
  const Subscription watch = LocalAnalytics::Instance().sent.Subscribe([&](auto event, const std::string& parameters) {
    if (event == "Recurring_Event_Ended") ended.push_back(parameters);
  });
  Race().Join();
  WinLevels(3);
  // Leaving in the middle of a race reports the score reached so far, here 3 of the 10.
  Race().Leave();
  ASSERT_EQ(ended.size(), 1u);
  // The whole text is compared, so the order of the fields is fixed along with their values.
  EXPECT_EQ(ended[0],
            R"({"event_name":"CoinsRace","current_level":30,"event_count":1,"player_score":3,"difficulty":0})");
  // The opponents leave the store with the entry, so the next join does not begin with old scores.
  EXPECT_TRUE(MetaCacheModule::Instance()->Find("CoinsRace")->players_data.empty());
  Race().Leave();
  EXPECT_TRUE(log_.Contains("but is already not participating"));
}

// The remote settings may come late: the race looks once more three seconds later.
TEST_F(ClassicRaceTest, WithoutRemoteSettingsTheRaceTriesAgainOnce) {
  Race().node().Destroy();
  ABTestManager::Instance()->node().Destroy();
  // The step lets both nodes go before the new manager starts; otherwise it could still find the
  // old settings.
  Step();
  root().AddChild("Race").Add<ClassicRaceManager>();
  Step(2);
  EXPECT_TRUE(log_.Contains("Can not cache config parameters because could not find ABTestManager."));
  EXPECT_FALSE(Race().IsInitialized());
  // The settings arrive after the first look has failed and before the second, which is the only
  // one left.
  root().AddChild("ABTestManager").Add<ABTestManager>();
  // Just past the three seconds, so that the second look has taken place.
  RunFor(3.1);
  EXPECT_TRUE(Race().IsInitialized());
  EXPECT_TRUE(Race().CanPlayerJoin());
}

TEST_F(ClassicRaceTest, DamagedSnapshotsReadAsNothingShownYet) {
  Race().Join();
  ClassicRaceButtonState button;
  // The snapshot is filled from the race and then saved; Load builds a new one from the stored
  // text alone.
  button.Take(Race());
  button.Save();
  EXPECT_TRUE(ClassicRaceButtonState::Load().is_participating);
  // The first text lacks its closing brace and the second is a sound list where an object belongs,
  // so both a failed parse and a wrong type are covered.
  StoredSettings::Instance().SetString(ClassicRaceButtonState::kKey, R"({"IsParticipating": "yes")");
  StoredSettings::Instance().SetString(ClassicRaceProgressionScreenState::kKey, "[]");
  EXPECT_FALSE(ClassicRaceButtonState::Load().is_participating);
  const ClassicRaceProgressionScreenState screen = ClassicRaceProgressionScreenState::Load();
  EXPECT_FALSE(screen.is_participating);
  EXPECT_TRUE(screen.participants.empty());
  // One error for each snapshot: damaged texts are reported as well as passed over.
  EXPECT_EQ(log_.TakeErrors("CLASSIC_RACE_"), 2);
}

// From the last place up: those short of the target, the finish line, and those who reached it.
TEST_F(ClassicRaceTest, TheStartListPutsTheFinishLineBelowTheFinishers) {
  Race().Join();
  WinLevels(6);
  SetOpponents({10, 3, 10, 0});
  // Makes the race read the new scores and sort its participants without giving the player another
  // point.
  Race().OnLevelLost();
  Node& container = root().AddChild("List");
  auto& list = container.Add<UIClassicRaceStartGameList>(container);
  list.Refresh();
  std::vector<std::string> shown;
  for (const Node* child : container.children()) {
    const auto* card = child->Get<UIClassicRacePlayerInfo>();
    // The finish line has no player card, so it goes into the list under its node's name.
    shown.push_back(card ? card->name_label().text() : std::string(child->name()));
  }
  const auto nickname = [](int position) { return Entry().sorted_participants[std::size_t(position)].nickname; };
  // The scores sort to 10, 10, 6, 3 and 0. Read from the bottom that is positions 4 and 3, the
  // player with 6, the line, and the two who finished.
  EXPECT_EQ(shown, (std::vector<std::string>{nickname(4), nickname(3), "You", "FinishLine", nickname(1), nickname(0)}));
}

}  // namespace
}  // namespace brim
