#include "shop/rewards/reward_data.h"

#include <fmt/format.h>

namespace brim {

std::vector<GrantedRewardData> RewardData::GrantReward(int amount_override, const RewardSource& source) const {
  if (!CanBeClaimed()) return {};
  return reward_provider->GrantReward(*this, amount_override, source);
}

std::string RewardDataFixedAmount::ToReadableRewardContents() const {
  return fmt::format("{0}: x{1}", reward_name, Amount());
}

}  // namespace brim
