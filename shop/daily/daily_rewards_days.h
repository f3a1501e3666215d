// The rules of the daily rewards, apart from their screen: five slots a day, the first free once an hour, the others
// opened one after another by adverts. What a day holds is kept in stored settings and starts afresh on the first start
// of a new local calendar date.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/player/rewards.h"
#include "platform/time/date_time.h"

namespace brim {

class StoredSettings;

enum class DailyRewardsSlotState { Claimable, Timer, RV, Locked, Claimed };

inline constexpr int kDailyRewardsSlotCount = 5;
using DailyRewardsSlotStates = std::array<DailyRewardsSlotState, kDailyRewardsSlotCount>;

// The state of a new day: the free slot waits for its hour, the first advert slot is open.
inline constexpr DailyRewardsSlotStates kNewDaySlotStates{DailyRewardsSlotState::Timer, DailyRewardsSlotState::RV,
                                                          DailyRewardsSlotState::Locked, DailyRewardsSlotState::Locked,
                                                          DailyRewardsSlotState::Locked};

// One reward a slot, in slot order; entries beyond the fifth are ignored.
struct DailyRewardsSettings {
  std::vector<RewardInfos> rewards_infos;
};

// None, with a logged error naming `source`, for text that does not parse or holds fewer rewards than there are slots.
std::optional<DailyRewardsSettings> ParseDailyRewardsSettings(std::string_view text, std::string_view source);

struct DailyRewardsDay {
  static constexpr std::string_view kNextClaimTimeLabel = "DailyRewards_NextClaimTime";
  static constexpr std::string_view kCurrentDayLabel = "DailyRewards_CurrentDay";
  static constexpr std::string_view kSlotStatesLabel = "DailyRewards_SlotStates";

  // From when slot 0 may be claimed again, in local time.
  DateTime next_claim_time;
  // The local day that the states belong to.
  DateTime current_day;
  DailyRewardsSlotStates slot_states = kNewDaySlotStates;

  // What was stored, as of the local time `now`. A stored day of another date, earlier or later, starts a new day and
  // stores it at once; the next-claim time is kept through it. A stored value that cannot be read is logged and
  // treated as missing.
  static DailyRewardsDay Load(StoredSettings& settings, DateTime now);
  void Save(StoredSettings& settings) const;

  // A claim of slot `index` at the local time `now`: slot 0 waits an hour, another slot is taken and opens the next.
  void Claim(int index, DateTime now);
};

// Free and advert slots count, and so do locked ones; those that wait or are taken do not.
int NumberOfRewardsAvailable(const DailyRewardsSlotStates& states);

}  // namespace brim
