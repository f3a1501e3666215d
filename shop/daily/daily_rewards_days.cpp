/*
 * Reads the daily rewards' settings and keeps the player's progress through a day's slots. Load
 * either restores the stored day or starts a new one, which it saves at once. Claim then moves the
 * slots on in memory, and its result is stored only when Save is called. The time of the next free
 * claim is kept apart from the slots and carries over into a new day.
 */
#include "shop/daily/daily_rewards_days.h"

#include <algorithm>

#include "core/remote/ab_test_manager.h"
#include "platform/base/log.h"
#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"

namespace brim {
namespace {

// The tag that the stored list of states carries.
constexpr std::string_view kSlotStatesType = "List<DailyRewardsSlotState>";
constexpr TimeSpan kFreeSlotCooldown = TimeSpan::FromTicks(TimeSpan::kTicksPerHour);

// A stored date that cannot be read is replaced with the day's new record, so a copy of the settings is kept first.
std::optional<DateTime> ReadDate(StoredSettings& settings, std::string_view key) {
  if (!settings.HasKey(key)) return std::nullopt;
  const std::string text = settings.GetString(key);
  std::optional<DateTime> date = DateTime::Parse(text);
  if (!date) settings.KeepDamagedCopy(fmt::format("[Daily Rewards] {} holds no date: \"{}\"", key, text));
  return date;
}

std::optional<DailyRewardsSlotStates> ReadSlotStates(StoredSettings& settings) {
  return settings.ReadRecord(DailyRewardsDay::kSlotStatesLabel, [](const JsonReader& json) {
    const std::vector<JsonReader> items = json.Items();
    // The array below has a fixed size and transform does not check it, so a longer list would
    // write past its end.
    json.Expect(items.size() == kDailyRewardsSlotCount, "five slot states");
    DailyRewardsSlotStates states{};
    std::ranges::transform(items, states.begin(), [](const JsonReader& item) {
      // States are stored as numbers, so a new order of the enumerators would change the meaning
      // of records already saved.
      return static_cast<DailyRewardsSlotState>(item.IntBetween(0, static_cast<int>(DailyRewardsSlotState::Claimed)));
    });
    return states;
  });
}

}  // namespace

std::optional<DailyRewardsSettings> ParseDailyRewardsSettings(std::string_view text, std::string_view source) {
  try {
    const JsonReader json = JsonReader::Parse(text, std::string(source));
    DailyRewardsSettings settings;
    settings.rewards_infos = json["rewardsInfos"].Required().List([](const JsonReader& item) {
      // Below 0, a reward would take what it names; a huge one would fill a balance.
      return RewardInfos{item["rewardType"].Enum<RewardType>(kRewardTypeNames),
                         item["rewardAmount"].IntBetween(0, ABTestManager::kLargestAmount)};
    });
    // Tested before the resize, which would otherwise fill up a short list with default rewards. A
    // longer list passes and loses its tail.
    json["rewardsInfos"].Expect(settings.rewards_infos.size() >= kDailyRewardsSlotCount, "a reward for each slot");
    settings.rewards_infos.resize(kDailyRewardsSlotCount);
    return settings;
  } catch (const JsonError& error) {
    LogError("[Daily Rewards] {}", error.what());
    return std::nullopt;
  }
}

DailyRewardsDay DailyRewardsDay::Load(StoredSettings& settings, DateTime now) {
  DailyRewardsDay day;
  day.next_claim_time = ReadDate(settings, kNextClaimTimeLabel).value_or(now);
  if (const std::optional<DateTime> stored_day = ReadDate(settings, kCurrentDayLabel)) {
    day.current_day = *stored_day;
    // Only the calendar date counts: a day saved at 23:50 is over at 00:10. A clock set back to an
    // earlier date starts a new day too.
    if (stored_day->Date() == now.Date()) {
      if (const std::optional<DailyRewardsSlotStates> states = ReadSlotStates(settings)) {
        day.slot_states = *states;
        return day;
      }
    }
  }
  // Reached when no day is stored, when it is another date, or when the slot states cannot be
  // read.
  day.current_day = now;
  day.slot_states = kNewDaySlotStates;
  day.Save(settings);
  return day;
}

void DailyRewardsDay::Save(StoredSettings& settings) const {
  settings.SetString(kNextClaimTimeLabel, next_claim_time.ToText());
  settings.SetString(kCurrentDayLabel, current_day.ToText());
  settings.SetString(kSlotStatesLabel, Json::TaggedArray(kSlotStatesType, Json::ArrayOf(slot_states)).Dump());
}

// The slot's present state is not checked, so the caller has to know that it may be claimed. Slot
// 0 starts its timer and leaves the others alone. Claiming slot 2 marks it Claimed and sets slot 3
// to RV, and the last slot has no successor to open.
void DailyRewardsDay::Claim(int index, DateTime now) {
  if (index < 0 || index >= kDailyRewardsSlotCount) return;
  if (index == 0) {
    next_claim_time = now + kFreeSlotCooldown;
    slot_states[0] = DailyRewardsSlotState::Timer;
    return;
  }
  slot_states[index] = DailyRewardsSlotState::Claimed;
  if (index + 1 < kDailyRewardsSlotCount) slot_states[index + 1] = DailyRewardsSlotState::RV;
}

// Locked slots count as well, so this is what the day still holds and not what can be claimed
// right now: Timer, Claimed, RV, Locked, Locked gives 3.
int NumberOfRewardsAvailable(const DailyRewardsSlotStates& states) {
  return static_cast<int>(std::ranges::count_if(states, [](DailyRewardsSlotState state) {
    return state == DailyRewardsSlotState::Claimable || state == DailyRewardsSlotState::RV ||
           state == DailyRewardsSlotState::Locked;
  }));
}

}  // namespace brim
