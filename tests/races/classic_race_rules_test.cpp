// The classic race's pure rules: the race order, the finish rule, the rank rewards and the stored form.
#include <gtest/gtest.h>

#include "races/classic/classic_race_config.h"
#include "races/classic/classic_race_entry.h"
#include "races/classic/classic_race_screen_state.h"
#include "tests/support/sandbox.h"

namespace brim {
namespace {

SocialEventPlayersData Record(std::string id, int score) {
  return {.id = id, .nickname = id == "Player" ? "You" : "Nick" + id, .score = score};
}

std::string Order(const std::vector<ClassicRaceParticipant>& list) {
  // Ids are joined with single spaces, so a whole order is compared as one text such as "A C
  // Player". An empty list gives "", which the case without finishers expects.
  std::string order;
  for (const ClassicRaceParticipant& participant : list) order += (order.empty() ? "" : " ") + participant.id;
  return order;
}

// A running entry of ten levels whose lists were made when the player joined.
ClassicRaceEntry Joined(int opponents = 4) {
  std::vector<SocialEventPlayersData> source{Record("Player", 0)};
  for (int i = 0; i < opponents; ++i) source.push_back(Record(std::string(1, char('A' + i)), 0));
  ClassicRaceEntry entry;
  entry.data.levels_to_beat = 10;
  CreateParticipantsAndSortedParticipantsLists(source, entry.participants, entry.sorted_participants);
  return entry;
}

TEST(ClassicRaceOrderTest, FinishersLeadInTheOrderTheyFinishedAndTheRestFollowByScore) {
  struct Case {
    std::string name;
    std::vector<std::vector<SocialEventPlayersData>> reads;
    std::string order;
    std::string finishers;
    int position;
    ClassicRaceVerdict verdict;
  };
  // In the first case three racers reach 10 in one read, and the player, listed first, leads A and
  // C. In the second, A and C finish in the first read; the player reaches 10 in the next one, is
  // listed first there, and still stays behind them at position 2. In the third, B leads with 11
  // over the two tens, so one read orders its own finishers by score. In the last, A and B tie at
  // 9 and keep the record's order.
  const std::vector<Case> cases{
      {"all at once, the player ahead of its equals",
       {{Record("Player", 10), Record("A", 10), Record("B", 7), Record("C", 10), Record("D", 3)}},
       "Player A C B D",
       "Player A C",
       0,
       ClassicRaceVerdict::Won},
      {"two finished before the player",
       {{Record("A", 10), Record("C", 10), Record("Player", 5), Record("B", 2), Record("D", 1)},
        {Record("Player", 10), Record("A", 12), Record("B", 7), Record("C", 10), Record("D", 3)}},
       "A C Player B D",
       "A C Player",
       2,
       ClassicRaceVerdict::Won},
      {"three others finished",
       {{Record("A", 10), Record("B", 11), Record("C", 10), Record("Player", 6), Record("D", 2)}},
       "B A C Player D",
       "B A C",
       3,
       ClassicRaceVerdict::Lost},
      {"nobody there yet",
       {{Record("Player", 4), Record("A", 9), Record("B", 9), Record("C", 1), Record("D", 0)}},
       "A B Player C D",
       "",
       2,
       ClassicRaceVerdict::None},
  };
  for (const Case& c : cases) {
    // Each case needs an entry of its own, since finishers stay on it from one update to the next.
    ClassicRaceEntry entry = Joined();
    for (const auto& read : c.reads) entry.UpdateParticipantsLists(read);
    EXPECT_EQ(Order(entry.sorted_participants), c.order) << c.name;
    EXPECT_EQ(Order(entry.finished_participants), c.finishers) << c.name;
    EXPECT_EQ(entry.PlayerPosition(), c.position) << c.name;
    // With a limit of 2, position 2 wins and position 3 loses. Position alone does not decide: the
    // last case also has the player at 2, but with 4 of 10 levels, so the verdict is None. In the
    // third, three others have finished and the player loses at 6 of 10.
    EXPECT_EQ(JudgeEntry(entry, 2), c.verdict) << c.name;
    // "Player" has six letters, so this looks at the first id alone. The player must head this
    // list even when a read puts A first, as in the second and third cases.
    EXPECT_EQ(Order(entry.participants).substr(0, 6), "Player") << c.name;
  }
}

TEST(ClassicRaceOrderTest, ScoresAreShownNoHigherThanTheTarget) {
  ClassicRaceEntry entry = Joined(1);
  entry.UpdateParticipantsLists(std::vector{Record("Player", 2), Record("A", 14)});
  // A's 14 is cut to the target of 10 in all three lists. A has index 1 here because the player
  // holds 0; in the other two lists A leads.
  EXPECT_EQ(entry.participants[1].score, 10);
  EXPECT_EQ(entry.sorted_participants[0].score, 10);
  EXPECT_EQ(entry.finished_participants[0].score, 10);
}

// A cleaned record has nobody in it, and a damaged one may lack the player: neither may write past the lists.
TEST(ClassicRaceOrderTest, ARecordWithoutThePlayerOrWithoutAnyoneStaysInBounds) {
  ClassicRaceEntry entry = Joined(2);
  entry.UpdateParticipantsLists(std::vector{Record("A", 3), Record("B", 4)});
  EXPECT_EQ(entry.participants.size(), 2u);
  EXPECT_EQ(entry.PlayerPosition(), -1);
  // The position -1 means that the player is not in the list. It is below the limit of 2, so a
  // plain comparison with the limit would count it as a win.
  EXPECT_EQ(JudgeEntry(entry, 2), ClassicRaceVerdict::None);
  entry.UpdateParticipantsLists({});
  EXPECT_TRUE(entry.participants.empty());
  EXPECT_TRUE(entry.sorted_participants.empty());
  EXPECT_EQ(entry.PlayerScore(), 0);
}

TEST(ClassicRaceOrderTest, ParticipantsWithoutIdsMatchByNicknameOnly) {
  const ClassicRaceParticipant nameless{.nickname = "Ann"};
  EXPECT_TRUE(nameless.Matches(SocialEventPlayersData{.nickname = "Ann"}));
  // An id on just one side rules out a match: the nicknames are equal here and it still fails.
  EXPECT_FALSE(nameless.Matches(SocialEventPlayersData{.id = "X", .nickname = "Ann"}));
  EXPECT_FALSE((ClassicRaceParticipant{.id = "X"}).Matches(SocialEventPlayersData{.nickname = "Ann"}));
  EXPECT_TRUE((ClassicRaceParticipant{.id = "X"}).Matches(SocialEventPlayersData{.id = "X", .nickname = "Bo"}));
}

TEST(ClassicRaceRewardsTest, ARankTakesTheRewardsOfItsDifficultyClampedIntoTheTable) {
  // The outer list is the difficulty and the inner one the rank. The three difficulties hold two,
  // one and three places. A reward type may be written as a name or as a number, where 0 reads as
  // Coins.
  const auto settings = RewardsSettings::Parse(
      R"({"RewardsByDifficulty": [
            {"RewardsByRank": [{"Rewards": [{"rewardType": "Coins", "rewardAmount": 10}]}, {}]},
            {"RewardsByRank": [{"Rewards": [{"rewardType": "Hammer", "rewardAmount": 1}]}]},
            {"RewardsByRank": [{"Rewards": [{"rewardType": 0, "rewardAmount": 30}]},
                               {"Rewards": [{"rewardType": 0, "rewardAmount": 20}]},
                               {"Rewards": [{"rewardType": 0, "rewardAmount": 5}]}]}]})",
      "test");
  ASSERT_TRUE(settings);
  using R = std::vector<RewardInfos>;
  // Difficulty 5 is past the end and takes the last entry, index 2, for 30 coins; -1 takes index 0
  // for 10.
  EXPECT_EQ(settings->GetRewardsForRank(5, 0), (R{{RewardType::Coins, 30}}));
  EXPECT_EQ(settings->GetRewardsForRank(-1, 0), (R{{RewardType::Coins, 10}}));
  EXPECT_EQ(settings->GetRewardsForRank(1, 0), (R{{RewardType::Hammer, 1}}));
  // A place that the difficulty lacks, one with no list, and no place at all give nothing.
  EXPECT_EQ(settings->GetRewardsForRank(1, 2), R{});
  EXPECT_EQ(settings->GetRewardsForRank(0, 1), R{});
  // Ranks are not clamped as difficulties are: -1, the position of a player who is not in the
  // list, would otherwise earn the 30 coins of the first place.
  EXPECT_EQ(settings->GetRewardsForRank(2, -1), R{});
  EXPECT_EQ(RewardsSettings{}.GetRewardsForRank(0, 0), R{});

  LogWatch log;
  EXPECT_FALSE(RewardsSettings::Parse("{", "test"));
  EXPECT_FALSE(RewardsSettings::Parse("[1]", "test"));
  EXPECT_FALSE(RewardsSettings::Parse(
      R"({"RewardsByDifficulty": [{"RewardsByRank": [{"Rewards": [{"rewardType": 0, "rewardAmount": -5}]}]}]})",
      "test"));
}

TEST(ClassicRaceRewardsTest, TheMaxScoreIndexCountsTheStepThatReachesTheValue) {
  // Steps of 3 from 0 go 3, 6, 9, 12, and the fourth is the first to reach 10. With a maximum of 6
  // the same walk ends at its second step.
  EXPECT_EQ(GetMaxScoreIndex(10, 0, 3, 100), 4);
  EXPECT_EQ(GetMaxScoreIndex(10, 0, 3, 6), 2);
  EXPECT_EQ(GetMaxScoreIndex(10, 10, 3, 100), 0);
  // A step of 0 never gets nearer to 10, so it needs an answer of its own; dividing by it or
  // looping until arrival would fail.
  EXPECT_EQ(GetMaxScoreIndex(10, 0, 0, 100), 0);
}

TEST(ClassicRaceStateTest, TheStoredFormHasEveryKeyInItsOrder) {
  ClassicRaceState state;
  const std::string text = state.Write().Dump();
  EXPECT_NE(text.find(R"("CurrentEntryState":{"_data":{"PlayFabEventId":"","WeekInYearIndex":0)"), std::string::npos);
  EXPECT_NE(text.find(R"("StartTimeUtc":{"SerializedValue":""})"), std::string::npos);
  EXPECT_NE(text.find(R"("Participants":[],"SortedParticipants":[],"FinishedParticipants":[],"IsRewardClaimed":false)"),
            std::string::npos);
  // The entry's data has the target before its index, the previous entry the other way round.
  const std::size_t previous = text.find("PreviousEntryState");
  // The closing quote in the search text keeps "LevelsToBeat" from matching inside
  // "LevelsToBeatIndex". A search from the start finds the current entry's keys first; the next
  // line starts at the previous entry instead.
  EXPECT_LT(text.find("\"LevelsToBeat\""), text.find("\"LevelsToBeatIndex\""));
  EXPECT_LT(text.find("\"LevelsToBeatIndex\"", previous), text.find("\"LevelsToBeat\"", previous));
  EXPECT_TRUE(state.IsDefault());

  ClassicRaceEntry entry = Joined(1);
  // The values set from here on differ from the defaults, so a field that writing or reading
  // leaves out makes a comparison below fail instead of matching by chance.
  entry.data.play_fab_event_id = "CoinsRace";
  entry.data.end_time_utc = DateTime::Utc(2025, 3, 10, 8);
  entry.end_state = ClassicRaceEndStates::Lost;
  entry.has_progression_screen_been_shown_since_event_ended_and_player_did_not_win = true;
  state.current_entry_state = entry;
  state.is_participating_in_race = true;
  state.previous_entry_state.player_position = 3;
  const ClassicRaceState read = ClassicRaceState::Read(JsonReader::Parse(state.Write().Dump(), "test"));
  EXPECT_EQ(read.current_entry_state, entry);
  EXPECT_EQ(read.previous_entry_state, state.previous_entry_state);
  EXPECT_FALSE(read.IsDefault());
  EXPECT_NE(state.Write().Dump().find("2025-03-10T08:00:00.0000000Z"), std::string::npos);
}

TEST(ClassicRaceSnapshotsTest, TheButtonAndTheScreenStoreWhatTheyShowed) {
  const ClassicRaceButtonState button{.is_participating = true,
                                      .entry_index = 2,
                                      .end_time_utc = DateTime::Utc(2025, 3, 10, 8),
                                      .levels_to_beat = 12,
                                      .player_score = 5,
                                      .player_position = 1,
                                      .is_reward_available = true,
                                      .end_state = ClassicRaceEndStates::Won};
  const std::string button_text = button.Write().Dump();
  // The two lock flags are not set above, yet they are written as false: the form leaves no key
  // out for a default value.
  EXPECT_EQ(button_text,
            R"({"IsParticipating":true,"IsLocked":false,"IsLockVisible":false,"EntryIndex":2,)"
            R"("_endTimeUtc":{"SerializedValue":"2025-03-10T08:00:00.0000000Z"},"LevelsToBeat":12,"PlayerScore":5,)"
            R"("PlayerPosition":1,"IsRewardAvailable":true,"EndState":1})");
  EXPECT_EQ(ClassicRaceButtonState::Read(JsonReader::Parse(button_text, "button")).Write().Dump(), button_text);

  ClassicRaceProgressionScreenState screen{.is_participating = true,
                                           .entry_index = 2,
                                           .levels_to_beat = 12,
                                           .end_state = ClassicRaceEndStates::TimedOut,
                                           .is_reward_claimed = true};
  screen.participants = {{.id = "Player", .nickname = "You", .score = 5}, {.nickname = "Mossy", .score = 7}};
  screen.sorted_participants = {screen.participants[1], screen.participants[0]};
  const std::string screen_text = screen.Write().Dump();
  EXPECT_EQ(screen_text,
            R"({"IsParticipating":true,"EntryIndex":2,"_endTimeUtc":{"SerializedValue":""},"LevelsToBeat":12,)"
            R"("Participants":[{"Id":"Player","Nickname":"You","AvatarPicture":"","AvatarFrame":"","Score":5},)"
            R"({"Id":"","Nickname":"Mossy","AvatarPicture":"","AvatarFrame":"","Score":7}],)"
            R"("SortedParticipants":[{"Id":"","Nickname":"Mossy","AvatarPicture":"","AvatarFrame":"","Score":7},)"
            R"({"Id":"Player","Nickname":"You","AvatarPicture":"","AvatarFrame":"","Score":5}],)"
            R"("EndState":3,"IsRewardClaimed":true})");
  EXPECT_EQ(ClassicRaceProgressionScreenState::Read(JsonReader::Parse(screen_text, "screen")).Write().Dump(),
            screen_text);

  // An end state that no version wrote shows as a running entry.
  EXPECT_EQ(ClassicRaceButtonState::Read(JsonReader::Parse(R"({"EndState": 9})", "button")).end_state,
            ClassicRaceEndStates::None);
}

}  // namespace
}  // namespace brim
