/*
 * Checks the daily rewards day with its five slots: how it is loaded, saved and started afresh,
 * how claims change the slot states and the next claim time, what the badge counts, and how the
 * remote reward list is parsed. Load and Claim are handed the current time, so each test picks its
 * own dates. A day lives in stored settings between Load and Save, and the tests share those
 * settings through Stored(). Tests that feed in unusable text also count the errors it logs.
 */
#include "platform/storage/stored_settings.h"
#include "shop/daily/daily_rewards_days.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

using S = DailyRewardsSlotState;

class DailyRewardsDays : public EngineTest {
 protected:
  static StoredSettings& Stored() { return StoredSettings::Instance(); }
  // Writes the three stored values as raw text instead of through Save, so that a test can plant
  // text that does not parse.
  static void Store(std::string_view next_claim, std::string_view day, std::string_view states) {
    Stored().SetString(DailyRewardsDay::kNextClaimTimeLabel, next_claim);
    Stored().SetString(DailyRewardsDay::kCurrentDayLabel, day);
    Stored().SetString(DailyRewardsDay::kSlotStatesLabel, states);
  }

  // Fourteen hours before the date changes: 13:59 later is still 5 March, 14:10 later is already 6
  // March.
  const DateTime morning_{2025, 3, 5, 10, 0, 0, DateTimeKind::Local};
};

TEST_F(DailyRewardsDays, AFirstStartBeginsADayWhoseFreeSlotIsDueAtOnce) {
  const DailyRewardsDay day = DailyRewardsDay::Load(Stored(), morning_);
  EXPECT_EQ(day.next_claim_time, morning_);
  EXPECT_EQ(day.slot_states, kNewDaySlotStates);
  // Save is not called in this test, so these values show that Load itself stores the day it
  // begins.
  EXPECT_EQ(Stored().GetString(DailyRewardsDay::kCurrentDayLabel), "2025-03-05 10:00:00");
  EXPECT_EQ(Stored().GetString(DailyRewardsDay::kSlotStatesLabel),
            R"({"$type":"List<DailyRewardsSlotState>","$values":[1,2,3,3,3]})");
}

TEST_F(DailyRewardsDays, TheSameDateKeepsItsStatesAndAnotherStartsAfreshButKeepsTheFreeSlotsHour) {
  DailyRewardsDay day = DailyRewardsDay::Load(Stored(), morning_.AddHours(13).AddMinutes(59));  // 23:59
  // Claiming slot 0 at 23:59 sets the next claim an hour later, at 00:59 on 6 March. That time has
  // to outlive the change of date below.
  day.Claim(0, morning_.AddHours(13).AddMinutes(59));
  day.Claim(1, morning_.AddHours(13).AddMinutes(59));
  day.Save(Stored());

  // Still 5 March, so the saved states return: slot 0 on its timer, slot 1 claimed, slot 2 opened
  // by that claim, the rest locked.
  const DailyRewardsDay same = DailyRewardsDay::Load(Stored(), morning_.AddHours(13).AddMinutes(59).AddSeconds(30));
  EXPECT_EQ(same.slot_states, (DailyRewardsSlotStates{S::Timer, S::Claimed, S::RV, S::Locked, S::Locked}));

  // An earlier date resets the slots just as a later one does: these are 00:10 on 6 March and
  // 10:00 on 2 March.
  for (const DateTime other_date : {morning_.AddHours(14).AddMinutes(10), morning_.AddDays(-3)}) {
    // Puts the claimed day back, so that both passes start from the same stored values whatever
    // the Load before left there.
    day.Save(Stored());
    const DailyRewardsDay next = DailyRewardsDay::Load(Stored(), other_date);
    EXPECT_EQ(next.slot_states, kNewDaySlotStates) << other_date.ToText();
    EXPECT_EQ(next.next_claim_time.ToText(), "2025-03-06 00:59:00");
    EXPECT_EQ(next.current_day, other_date);
  }
}

TEST_F(DailyRewardsDays, WhatCannotBeReadBackIsLoggedAndStartsAfresh) {
  // In turn: too few states, a state out of range, text that is no JSON, and readable states whose
  // day is no date.
  const std::pair<const char*, const char*> kCases[] = {
      {"2025-03-05 09:00:00", "[1,2,3]"},
      {"2025-03-05 09:00:00", R"({"$type":"x","$values":[1,2,3,3,9]})"},
      {"2025-03-05 09:00:00", "not json"},
      {"5 March", "[1,4,4,2,3]"},
  };
  for (const auto& [day_text, states] : kCases) {
    Store("yesterday", day_text, states);
    const DailyRewardsDay day = DailyRewardsDay::Load(Stored(), morning_);
    EXPECT_EQ(day.slot_states, kNewDaySlotStates) << states;
    EXPECT_EQ(day.next_claim_time, morning_);
  }
  // The next claim time "yesterday" fails in all four cases and the day "5 March" in one, which
  // makes five.
  EXPECT_EQ(log_.TakeErrors("holds no date"), 5);
  // Only the first three cases log an error for their states. The fourth logs none, yet its states
  // are dropped too, because their day is unknown.
  EXPECT_EQ(log_.TakeErrors("DailyRewards_SlotStates"), 3);
}

TEST_F(DailyRewardsDays, EachClaimOpensTheNextAndTheLastOpensNothing) {
  DailyRewardsDay day;
  day.Claim(0, morning_);
  EXPECT_EQ(day.next_claim_time, morning_.AddHours(1));
  // The order matters, since each claim opens the slot after it. Claiming slot 4 must not reach
  // past the end.
  for (int slot = 1; slot < kDailyRewardsSlotCount; ++slot) day.Claim(slot, morning_);
  // Slot 0 ends as Timer because it falls due again at next_claim_time; the others stay Claimed.
  EXPECT_EQ(day.slot_states, (DailyRewardsSlotStates{S::Timer, S::Claimed, S::Claimed, S::Claimed, S::Claimed}));
}

TEST_F(DailyRewardsDays, TheBadgeCountsWhatIsOpenOrLocked) {
  // Timer and Claimed are left out of the count. A new day gives 4 and a Claimable first slot
  // gives 5, so the free slot counts only once its state says so.
  const std::pair<DailyRewardsSlotStates, int> kCases[] = {
      {kNewDaySlotStates, 4},
      {{S::Claimable, S::RV, S::Locked, S::Locked, S::Locked}, 5},
      {{S::Timer, S::Claimed, S::RV, S::Locked, S::Locked}, 3},
      {{S::Timer, S::Claimed, S::Claimed, S::RV, S::Locked}, 2},
      {{S::Timer, S::Claimed, S::Claimed, S::Claimed, S::Claimed}, 0},
  };
  for (const auto& [states, count] : kCases) EXPECT_EQ(NumberOfRewardsAvailable(states), count);
}

TEST_F(DailyRewardsDays, RemoteRewardsNeedOneForEachSlot) {
  // Six rewards for five slots: the surplus one is dropped without refusing the list. A type may
  // be given as a number or by name.
  const auto settings = ParseDailyRewardsSettings(
      R"({"rewardsInfos":[{"rewardType":0,"rewardAmount":50},{"rewardType":"UnlimitedLives","rewardAmount":15},
          {"rewardType":0,"rewardAmount":1},{"rewardType":0,"rewardAmount":2},{"rewardType":0,"rewardAmount":3},
          {"rewardType":0,"rewardAmount":4}]})",
      "daily_rewards_rewards");
  ASSERT_TRUE(settings);
  ASSERT_EQ(settings->rewards_infos.size(), 5u);
  EXPECT_EQ(settings->rewards_infos[1], (RewardInfos{RewardType::UnlimitedLives, 15}));

  // The last two texts do hold five rewards, so it is the first amount that gets them refused:
  // -50, and the largest 32-bit int.
  for (const char* text :
       {"", "{", R"({"rewardsInfos":[{"rewardType":0,"rewardAmount":50}]})",
        R"({"rewardsInfos":[{"rewardType":"Gems","rewardAmount":50}]})",
        R"({"rewardsInfos":[{"rewardType":0,"rewardAmount":-50},{"rewardType":0,"rewardAmount":1},
                               {"rewardType":0,"rewardAmount":2},{"rewardType":0,"rewardAmount":3},
                               {"rewardType":0,"rewardAmount":4}]})",
        R"({"rewardsInfos":[{"rewardType":0,"rewardAmount":2147483647},{"rewardType":0,"rewardAmount":1},
                               {"rewardType":0,"rewardAmount":2},{"rewardType":0,"rewardAmount":3},
                               {"rewardType":0,"rewardAmount":4}]})"}) {
    EXPECT_FALSE(ParseDailyRewardsSettings(text, "daily_rewards_rewards")) << text;
  }
  // One error for each of the six texts, found by the name passed as the second argument.
  EXPECT_EQ(log_.TakeErrors("daily_rewards_rewards"), 6);
}

}  // namespace
}  // namespace brim
