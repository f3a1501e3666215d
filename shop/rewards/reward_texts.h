// How the rewards of races, the wheel and the daily list are shown: beside an icon, or on the reward screen.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/player/rewards.h"
#include "shop/rewards/granted_reward_data.h"

namespace brim {

// "250", or "120min" for unlimited lives.
std::string GetRewardQuantityText(const RewardInfos& reward);
// From the game settings; empty when they have none.
Sprite GetRewardIcon(const RewardInfos& reward);

// Grants nothing. A reward of an unknown kind is logged and left out.
std::vector<GrantedRewardData> ConvertRewardsToShopRewards(std::span<const RewardInfos> rewards);

}  // namespace brim
