// A won level's coins are owed from the win on: recorded before the save that records the win, and paid in ten steps
// as the win screen's coins land (or at once, by the next start, after a kill).
#pragma once

#include "core/player/owed_rewards.h"

namespace brim {

// The current level's reward, owed.
void OweLevelReward();
// The entry OweLevelReward made, while it is still owed; 0 after that.
OwedRewards::Id OwedLevelReward();

}  // namespace brim
