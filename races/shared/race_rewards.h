// How a race hands out what the player has claimed.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/player/owed_rewards.h"
#include "core/player/rewards.h"
#include "platform/base/signal.h"

namespace brim {

// Shows or queues the reward screen, and grants nothing. With nothing to show it only calls `on_close`.
void ShowRaceRewards(std::span<const RewardInfos> rewards, std::string_view title, const Action& on_close = {});

// A claim's rewards, owed from the frame that stores the claim until the screen pays them at their moment.
struct RaceClaim {
  std::vector<RewardInfos> rewards;
  OwedRewards::Id owed = 0;
};

// Records what a claim gives as owed (OwedRewards), in the frame that stores the claim, so that the two reach the disk
// together. `source` is the race's analytics name.
OwedRewards::Id OweRaceRewards(std::span<const RewardInfos> rewards, std::string_view source);

}  // namespace brim
