// How a race hands out what the player has claimed.
#pragma once

#include <span>
#include <string_view>

#include "core/player/rewards.h"
#include "platform/base/signal.h"

namespace brim {

// Shows or queues the reward screen, and grants nothing. With nothing to show it only calls `on_close`.
void ShowRaceRewards(std::span<const RewardInfos> rewards, std::string_view title, const Action& on_close = {});

// Grants and saves, in the frame that stores the claim. `source` is the race's analytics name.
void GrantRaceRewards(std::span<const RewardInfos> rewards, std::string_view source);

}  // namespace brim
