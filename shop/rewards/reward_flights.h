// Sends icons of rewards flying to the counters that they feed in the current scene. The counters' values are not
// changed here.
#pragma once

#include <span>

#include "shop/rewards/granted_reward_data.h"

namespace brim {

// One burst for each reward. Several start evenly spaced on a circle, counter-clockwise from its top.
void SendRewardFX(std::span<const GrantedRewardData> rewards);

}  // namespace brim
