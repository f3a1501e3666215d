/*
 * Checks the solo race's rules from the smallest function up to stored state. Scoring is tried
 * first on bare score histories and ladders, then the choice of the next ladder from the previous
 * result, then the built-in and remote ladders, and last the JSON form of the state, the button
 * and the screen. The tests share two rewards and a ladder builder, but no mutable state, so their
 * order does not matter. The expected JSON is compared character by character, so key names, key
 * order and enum numbers are all pinned.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/json.h"
#include "races/solo/race_solo_config.h"
#include "races/solo/race_solo_entry.h"
#include "races/solo/ui_race_solo_button.h"
#include "races/solo/ui_race_solo_screen.h"
#include "tests/support/sandbox.h"

namespace brim {
namespace {

using E = RaceSoloScoreEvent;
// Both amounts are spelled out again as 15 in the expected JSON and in the checkpoint text further
// down, so a change here must be made there too.
constexpr RewardInfos kLives{RewardType::UnlimitedLives, 15};
constexpr RewardInfos kCoins{RewardType::Coins, 15};

// Gives each checkpoint one reward, because a checkpoint with an empty reward list is not counted
// as available.
std::vector<Checkpoint> Ladder(std::initializer_list<int> points) {
  std::vector<Checkpoint> ladder;
  for (int point : points) ladder.push_back({point, {kLives}});
  return ladder;
}

// The progression is a history whose last element is the current score. A loss appends the floor
// it falls to and erases nothing: {1, 2, 3} becomes {1, 2, 3, 2}, since 2 is the highest
// checkpoint not above 3. Where the score is already on a checkpoint, or the history is empty, a
// loss appends nothing.
TEST(RaceSoloScoring, WinsClimbAndLossesFallBackToTheLastCheckpointReached) {
  const std::vector<Checkpoint> ladder = Ladder({2, 4, 6, 8, 12});
  const struct {
    std::vector<int> before;
    E event;
    std::vector<int> after;
    // Expected return value: the index of the highest checkpoint at or below the resulting score,
    // or -1 below the first. A score of 2 gives 0 and a score of 12 gives 4.
    int reached;
  } kCases[] = {
      {{}, E::LevelWon, {1}, -1},
      {{1}, E::LevelWon, {1, 2}, 0},
      {{1, 2}, E::LevelLost, {1, 2}, 0},  // at the floor already
      {{1, 2, 3}, E::LevelLost, {1, 2, 3, 2}, 0},
      {{1, 2, 3}, E::LevelQuit, {1, 2, 3, 2}, 0},
      {{1}, E::LevelLost, {1, 0}, -1},
      {{}, E::LevelLost, {}, -1},
      {{11}, E::LevelWon, {11, 12}, 4},      // onto the last checkpoint
      {{11, 12}, E::LevelWon, {11, 12}, 4},  // frozen there
      {{11, 12}, E::LevelLost, {11, 12}, 4},
      {{15}, E::LevelWon, {15}, 4},  // beyond the top, as damaged data may be
  };
  for (const auto& c : kCases) {
    // AddScoreEvent edits the history in place, so it works on a copy and the table stays
    // constant.
    std::vector<int> progression = c.before;
    EXPECT_EQ(RaceSoloUtils::AddScoreEvent(c.event, progression, ladder), c.reached);
    EXPECT_EQ(progression, c.after);
  }
  // Without checkpoints there is nothing to climb to, so even a win leaves the history empty.
  std::vector<int> on_empty_ladder;
  EXPECT_EQ(RaceSoloUtils::AddScoreEvent(E::LevelWon, on_empty_ladder, {}), -1);
  EXPECT_TRUE(on_empty_ladder.empty());
}

TEST(RaceSoloScoring, ScoresCheckpointsAndRewardsAtAScore) {
  // The last score, 4, is deliberately not the best one, 5, so a function that returned the
  // maximum would fail here.
  const std::vector<int> progression{3, 5, 4};
  EXPECT_EQ(RaceSoloUtils::GetScore(progression), 4);
  EXPECT_EQ(RaceSoloUtils::GetScore(progression, 7), 4);
  EXPECT_EQ(RaceSoloUtils::GetScore(progression, 0), 3);
  EXPECT_EQ(RaceSoloUtils::GetScore(progression, -2), 0);
  EXPECT_EQ(RaceSoloUtils::GetScore(std::vector<int>{}, 0), 0);
  // The pointer overload also writes back the index it settled on. 7 is past the end and becomes
  // 2, the last position; -2 becomes -1, which stands for the time before any score and reads as
  // 0.
  for (const auto [asked, lowered, score] : {std::tuple{7, 2, 4}, {1, 1, 5}, {-2, -1, 0}}) {
    int index = asked;
    EXPECT_EQ(RaceSoloUtils::GetScore(progression, &index), score);
    EXPECT_EQ(index, lowered);
  }

  std::vector<Checkpoint> ladder = Ladder({2, 4, 6, 8, 12});
  // Zero and below count as the floor although no checkpoint sits there, while 5 lies between the
  // checkpoints at 4 and 6.
  for (int score : {0, -3, 4, 12}) EXPECT_TRUE(RaceSoloUtils::IsAtCheckpointOrFloor(score, ladder)) << score;
  EXPECT_FALSE(RaceSoloUtils::IsAtCheckpointOrFloor(5, ladder));

  // Holds checkpoint indices, not points. A score of 6 reaches indices 0, 1 and 2, and with 0
  // claimed two are left.
  const std::vector<int> claimed{0};
  EXPECT_EQ(RaceSoloUtils::CalculateAvailableRewardsAtScore(6, ladder, claimed), 2);
  ladder[1].rewards.clear();
  EXPECT_EQ(RaceSoloUtils::CalculateAvailableRewardsAtScore(6, ladder, claimed), 1);
  EXPECT_EQ(RaceSoloUtils::CalculateAvailableRewardsAtScore(1, ladder, {}), 0);

  // A checkpoint's range runs from the points of the one before it, or from 0 for the first, up to
  // its own. Index 2 therefore spans 4 to 6, and an index outside the ladder gives the pair of -1.
  RaceSoloEntry entry(RaceSoloEntryData{.configuration = {Ladder({2, 4, 6, 8, 12})}});
  EXPECT_EQ(entry.GetMinMaxPointsForCheckpoint(0), std::make_pair(0, 2));
  EXPECT_EQ(entry.GetMinMaxPointsForCheckpoint(2), std::make_pair(4, 6));
  EXPECT_EQ(entry.GetMinMaxPointsForCheckpoint(5), std::make_pair(-1, -1));
  EXPECT_EQ(entry.GetMinMaxPointsForCheckpoint(-1), std::make_pair(-1, -1));
  EXPECT_EQ(entry.MaxScore(), 12);
  // A default entry has no checkpoints and counts as complete, so callers cannot take this answer
  // as proof that anything was won.
  EXPECT_TRUE(RaceSoloEntry().IsLastCheckpointReached());
}

// The first argument is a zero-based index, so 2 of 10 means three checkpoints. 0.3 has no exact
// float form and comes out just above 30, which rounds up to 31; 5 of 10 is exact and stays 50.
TEST(RaceSoloDifficulty, TheShareReachedLastTimeMovesTheLadderOneStepWithinThoseOffered) {
  EXPECT_EQ(GetCheckpointsReachedPercent(2, 10), 31);  // rounded up in single precision
  EXPECT_EQ(GetCheckpointsReachedPercent(5, 10), 61);
  EXPECT_EQ(GetCheckpointsReachedPercent(2, 5), 61);
  EXPECT_EQ(GetCheckpointsReachedPercent(4, 10), 50);
  // Nothing reached on an empty ladder must give 0, not the result of dividing by zero.
  EXPECT_EQ(GetCheckpointsReachedPercent(-1, 0), 0);

  // The ladders are left empty because only their number matters to the choice.
  const auto configuration = [](int increase, int maintain, int ladders) {
    return LevelBracketsConfigurations{increase, maintain, {{std::vector<DifficultyVariation>(ladders)}}};
  };
  const struct {
    LevelBracketsConfigurations configuration;
    // Holds the ladder index played last, the index of the last checkpoint reached (-1 for none)
    // and that ladder's number of checkpoints. {1, 4, 10} is 50 percent, which meets the maintain
    // threshold and stays on 1; {1, 3, 10} falls short and steps down to 0. The thresholds are
    // inclusive: in the last case 31 meets 31 and moves up, which an unrounded 30 would not.
    std::optional<PreviousEntry> previous;
    int index;
  } kCases[] = {
      {configuration(100, 50, 3), std::nullopt, 0},  // first entry ever
      {configuration(100, 50, 3), PreviousEntry{1, 9, 10}, 2},
      {configuration(100, 50, 3), PreviousEntry{1, 4, 10}, 1},
      {configuration(100, 50, 3), PreviousEntry{1, 3, 10}, 0},
      {configuration(100, 50, 3), PreviousEntry{1, -1, 10}, 0},
      {configuration(100, 50, 3), PreviousEntry{0, -1, 10}, 0},  // never below the easiest
      {configuration(100, 50, 3), PreviousEntry{2, 9, 10}, 2},   // nor above the hardest
      {configuration(100, 50, 2), PreviousEntry{2, 9, 10}, 1},   // carried over from a longer list
      {configuration(31, 20, 3), PreviousEntry{0, 2, 10}, 1},
  };
  for (const auto& c : kCases) EXPECT_EQ(GetNextConfigurationIndex(c.configuration, c.previous), c.index);
}

TEST(RaceSoloConfiguration, TheBuiltInLadderClimbsToThirtyFiveWithCoinsFromTheSixthChest) {
  const LevelBracketsConfigurations configuration = GetDefaultConfiguration();
  EXPECT_EQ(configuration.min_checkpoints_reached_percent_to_increase_difficulty, 100);
  EXPECT_EQ(configuration.min_checkpoints_reached_percent_to_maintain_difficulty, 50);
  // With a single ladder, a step up or down is held at index 0.
  ASSERT_EQ(configuration.Ladders().size(), 1u);
  const std::vector<Checkpoint>& ladder = configuration.Ladders()[0].checkpoints;
  std::vector<int> points;
  for (const Checkpoint& checkpoint : ladder) points.push_back(checkpoint.points_required);
  EXPECT_EQ(points, (std::vector<int>{2, 4, 6, 8, 12, 16, 20, 25, 30, 35}));
  // Index 4 is the fifth chest, the last before coins join in.
  EXPECT_EQ(ladder[4].rewards, (std::vector<RewardInfos>{kLives}));
  // Vector equality is ordered, so coins must come before lives, as they do in the text below.
  EXPECT_EQ(ladder[9].rewards, (std::vector<RewardInfos>{kCoins, kLives}));
  EXPECT_EQ(ToString(ladder[9]), "Checkpoint(PointsRequired: 35, Rewards: Coins 15, UnlimitedLives 15)");
}

TEST(RaceSoloConfiguration, RemoteTextThatIsNoUsableConfigurationGivesNone) {
  LogWatch log;
  const std::optional<LevelBracketsConfigurations> read = ReadLevelBracketsConfigurations(
      R"({"MinCheckpointsReachedPercentToIncreaseDifficulty": 80, "MinCheckpointsReachedPercentToMaintainDifficulty": 40,
          "LevelBracketConfigs": [{"DifficultyVariations": [
            {"Checkpoints": [{"PointsRequired": 3, "Rewards": [{"rewardType": 1, "rewardAmount": 30}]},
                             {"PointsRequired": 7}]}]}]})",
      "first");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->min_checkpoints_reached_percent_to_increase_difficulty, 80);
  EXPECT_EQ(read->Ladders()[0].checkpoints[0].rewards, (std::vector<RewardInfos>{{RewardType::UnlimitedLives, 30}}));
  // A checkpoint without a Rewards key is accepted and simply pays nothing.
  EXPECT_TRUE(read->Ladders()[0].checkpoints[1].rewards.empty());

  EXPECT_FALSE(ReadLevelBracketsConfigurations("", "first"));
  // One bad part rejects the whole configuration: text that is not JSON, an empty bracket or
  // variation list, an array at the root, or a negative reward amount.
  for (std::string_view broken : {"{not json", R"({"LevelBracketConfigs": []})",
                                  R"({"LevelBracketConfigs": [{"DifficultyVariations": []}]})", "[1, 2]",
                                  R"({"LevelBracketConfigs": [{"DifficultyVariations": [{"Checkpoints": [
                                       {"PointsRequired": 3, "Rewards": [{"rewardType": 0, "rewardAmount": -30}]}]}]}]})"}) {
    EXPECT_FALSE(ReadLevelBracketsConfigurations(broken, "first")) << broken;
  }
  // Unusable remote text is turned down without logging an error, so the caller has only the empty
  // optional to go by.
  EXPECT_EQ(log.TakeErrors(), 0);
}

TEST(RaceSoloState, IsStoredInItsWrittenFormAndReadBack) {
  // The positional values follow the order of the keys under "_data" below, from WeekInYearIndex
  // 10 to JoinLevel 31, so a field moved in the struct shifts them.
  RaceSoloEntry entry(RaceSoloEntryData{10, 1, DateTime::Utc(2025, 3, 6, 18), DateTime::Utc(2025, 3, 9, 18), 2,
                                        DifficultyVariation{{{2, {kLives}}, {4, {kCoins, kLives}}}}, 3,
                                        DateTime::Utc(2025, 3, 7, 9), 12, 31});
  // Two wins give the history 1, 2 and reach the checkpoint at 2 points, whose index 0 is then
  // claimed.
  entry.AddScoreEvent(E::LevelWon);
  entry.AddScoreEvent(E::LevelWon);
  entry.checkpoint_rewards_claimed_indices = {0};
  entry.follow_up.has_reward_ever_been_available = true;
  RaceSoloState state{.is_participating = true,
                      .current_entry_state = entry,
                      .has_onboarding_popup_been_shown = true,
                      .events_played_count = 4,
                      .event_entries_count = 4};
  // Only two fields are set, so the text also shows how the rest are written by default: zeros for
  // numbers and an empty SerializedValue for dates.
  state.last_entry_state.score = 9;
  state.last_entry_state.end_state = RaceSoloEndStates::TimedOut;

  const std::string text = state.Write().Dump();
  EXPECT_EQ(
      text,
      R"({"IsParticipating":true,"IsLocked":false,"IsLockVisible":false,"CurrentEntryState":{"_data":{"WeekInYearIndex":10,)"
      R"("EventInWeekIndex":1,"StartTimeUtc":{"SerializedValue":"2025-03-06T18:00:00.0000000Z"},)"
      R"("EndTimeUtc":{"SerializedValue":"2025-03-09T18:00:00.0000000Z"},"ConfigurationIndex":2,)"
      R"("Configuration":{"Checkpoints":[{"PointsRequired":2,"Rewards":[{"rewardType":1,"rewardAmount":15}]},)"
      R"({"PointsRequired":4,"Rewards":[{"rewardType":0,"rewardAmount":15},{"rewardType":1,"rewardAmount":15}]}]},)"
      R"("EntryIndex":3,"JoinTimeUtc":{"SerializedValue":"2025-03-07T09:00:00.0000000Z"},"JoinSessionIndex":12,)"
      R"("JoinLevel":31},"_cachedScoreProgression":[1,2],"_cachedLastCheckpointReachedIndex":0,)"
      R"("CheckpointRewardsClaimedIndices":[0],"EndState":0,"EndSessionIndex":0,"HasRewardEverBeenAvailable":true,)"
      R"("LevelsPlayedSinceLastTimeRewardBecameAvailableCount":0,"LevelsPlayedSinceEventEndedCount":0,)"
      R"("LevelsPlayedSinceProgressionScreenShownAfterEventEndedCount":0,)"
      R"("LevelsPlayedSinceEventEndedWhileNoRewardAvailableCount":0,)"
      R"("HasProgressionScreenBeenShownSinceReachingFirstCheckpoint":false,)"
      R"("HasProgressionScreenBeenShownSinceEventEnded":false,"HasProgressionScreenBeenShownSincePlayerLost":false},)"
      R"("LastEntryState":{"WeekInYearIndex":0,"EventInWeekIndex":0,"StartTimeUtc":{"SerializedValue":""},)"
      R"("EndTimeUtc":{"SerializedValue":""},"LevelBracketIndex":0,"ConfigurationIndex":0,"CheckpointsCount":0,)"
      R"("EntryIndex":0,"JoinTimeUtc":{"SerializedValue":""},"JoinSessionIndex":0,"JoinLevel":0,"Score":9,)"
      R"("CheckpointRewardsClaimedCount":0,"EndState":2,"EndSessionIndex":0,"LastCheckpointReachedIndex":0},)"
      R"("HasOnboardingPopupBeenShown":true,"HasFirstTimeProgressionAnimationBeenShown":false,"EventsPlayedCount":4,)"
      R"("EventEntriesCount":4})");

  const RaceSoloState read = RaceSoloState::Read(JsonReader::Parse(text, "state"));
  // Writing again what was read shows that reading drops or changes no written field.
  EXPECT_EQ(read.Write().Dump(), text);
  EXPECT_EQ(read.current_entry_state.Score(), 2);
  // Checkpoint 0 is claimed and the next needs 4 points, so a score of 2 has nothing left to
  // collect.
  EXPECT_EQ(read.current_entry_state.AvailableRewardsCount(), 0);
  EXPECT_FALSE(read.IsDefault());
  EXPECT_THAT(read.ContentsToString("> "),
              testing::HasSubstr("> LastEntryState:\n>     WeekInYearIndex: 0\n>     EventInWeekIndex: 0\n"));
  EXPECT_TRUE(RaceSoloState().IsDefault());
}

TEST(RaceSoloState, DamageIsBoundedOrIgnored) {
  // An entry that is not taken part in is not read, whatever it holds.
  const RaceSoloState left = RaceSoloState::Read(JsonReader::Parse(
      R"({"IsParticipating": false, "CurrentEntryState": {"_data": 5}, "EventEntriesCount": 2})", ""));
  // The entry's "_data" is a number instead of an object, yet the fields beside it are still read.
  EXPECT_FALSE(left.is_participating);
  EXPECT_EQ(left.event_entries_count, 2);

  // A reached index beyond the ladder, and an end state no version wrote.
  const RaceSoloState damaged = RaceSoloState::Read(JsonReader::Parse(
      R"({"IsParticipating": true, "CurrentEntryState": {"_data": {"Configuration": {"Checkpoints": [
            {"PointsRequired": 2, "Rewards": [{"rewardType": 0, "rewardAmount": 5}]}]}},
          "_cachedScoreProgression": [1, 2], "_cachedLastCheckpointReachedIndex": 40, "EndState": 9}})",
      ""));
  const RaceSoloEntry& entry = damaged.current_entry_state;
  // The index 40 is brought down to 0, the only checkpoint there is; left as stored, it would
  // point outside the ladder.
  EXPECT_EQ(entry.LastCheckpointReachedIndex(), 0);
  // The score of 2 reaches that checkpoint and nothing is marked as claimed, so its reward is
  // still due.
  EXPECT_EQ(entry.AvailableRewardsCount(), 1);
  // The unknown end state 9 reads as a race still running.
  EXPECT_FALSE(entry.IsFinished());
}

TEST(RaceSoloSnapshots, TheButtonAndTheScreenStoreWhatTheyShowed) {
  // The values follow the struct's field order: locked, lock visible, participating, end time,
  // score, available rewards and end state.
  const RaceSoloButtonState button{false, true, true, DateTime::Utc(2025, 3, 6, 8), 5, 1, RaceSoloEndStates::TimedOut};
  const std::string button_text = button.Write().Dump();
  EXPECT_EQ(button_text,
            R"({"IsLocked":false,"IsLockVisible":true,"IsParticipating":true,)"
            R"("_endTimeUtc":{"SerializedValue":"2025-03-06T08:00:00.0000000Z"},"Score":5,"AvailableRewardsCount":1,)"
            R"("EndState":2})");
  EXPECT_EQ(RaceSoloButtonState::Read(JsonReader::Parse(button_text, "button")), button);

  const RaceSoloScreenState screen{DateTime::Utc(2025, 3, 6, 8), 4, 3};
  const std::string screen_text = screen.Write().Dump();
  EXPECT_EQ(screen_text,
            R"({"_endTimeUtc":{"SerializedValue":"2025-03-06T08:00:00.0000000Z"},"ScoreProgressionCount":4,)"
            R"("BestScoreIndex":3})");
  EXPECT_EQ(RaceSoloScreenState::Read(JsonReader::Parse(screen_text, "screen")), screen);

  // Missing keys keep their defaults, and a date that is no date reads as the zero date.
  const RaceSoloButtonState sparse =
      RaceSoloButtonState::Read(JsonReader::Parse(R"({"Score": 2, "_endTimeUtc": {"SerializedValue": "soon"}})", ""));
  // The unreadable date does not stop the other fields from being read.
  EXPECT_EQ(sparse.score, 2);
  EXPECT_FALSE(sparse.is_participating);
  EXPECT_EQ(sparse.end_time_utc.Value(), DateTime());
}

}  // namespace
}  // namespace brim
