/*
 * Asks a reward's provider what to give, and for a direct grant passes the grants to OwedRewards
 * and returns the records to show.
 */
#include "shop/rewards/reward_data.h"

#include <fmt/format.h>

namespace brim {

DecidedReward RewardData::Decide(int amount_override, const RewardSource& source) const {
  // Checked before the provider is touched, so GrantReward on such a reward returns an empty list.
  if (!CanBeClaimed()) return {};
  return reward_provider->Decide(*this, amount_override, source);
}

std::vector<GrantedRewardData> RewardData::GrantReward(int amount_override, const RewardSource& source) const {
  DecidedReward decided = Decide(amount_override, source);
  OwedRewards::Instance()->Give(std::move(decided.grants));
  return std::move(decided.shown);
}

std::string RewardDataFixedAmount::ToReadableRewardContents() const {
  return fmt::format("{0}: x{1}", reward_name, Amount());
}

}  // namespace brim
