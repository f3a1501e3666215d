// The five ways in which a reward reaches the player. Each answers with what to owe and one record of it.
#pragma once

#include "core/player/rewards.h"
#include "shop/rewards/reward_data.h"

namespace brim {

class RewardProviderCoins final : public RewardProviderData {
  DecidedReward Decide(const RewardData&, int amount, const RewardSource&) const override;
};

// Fills the lives whatever the amount, and records how many were missing.
class RewardProviderFullLives final : public RewardProviderData {
  DecidedReward Decide(const RewardData&, int amount, const RewardSource&) const override;
};

class RewardProviderInfiniteLives final : public RewardProviderData {
  DecidedReward Decide(const RewardData&, int minutes, const RewardSource&) const override;
};

// Advert-skip tickets, which last until the game is closed.
class RewardProviderGlimtsRVTicketsData final : public RewardProviderData {
  DecidedReward Decide(const RewardData&, int amount, const RewardSource&) const override;
};

class RewardProviderBooster final : public RewardProviderData {
 public:
  explicit RewardProviderBooster(EPowerUp power_up) : power_up_(power_up) {}

 private:
  DecidedReward Decide(const RewardData&, int amount, const RewardSource&) const override;

  EPowerUp power_up_;
};

}  // namespace brim
