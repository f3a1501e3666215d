// What a product, or a field of the wheel, gives. A reward describes itself; its provider hands it over.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/owed_rewards.h"
#include "platform/services/resource_flow.h"
#include "shop/catalogue/buy_method.h"
#include "shop/rewards/granted_reward_data.h"

namespace brim {

class RewardData;

// Why a reward is given, as analytics will report it.
struct RewardSource {
  std::string_view product_id;
  BuyMethod buy_method = BuyMethod::FREE;
  std::string_view item_type;
  ResourceFlowReason resource_flow_reason = ResourceFlowReason::Other;
};

// A reward decided: what to owe the player (OwedRewards), and what a screen shows of it.
struct DecidedReward {
  std::vector<OwedGrant> grants;
  std::vector<GrantedRewardData> shown;
};

class RewardProviderData {
 public:
  virtual ~RewardProviderData() = default;

  // Gives nothing yet, except what lasts only as long as the run (the advert tickets).
  virtual DecidedReward Decide(const RewardData& reward_data, int amount, const RewardSource& source) const = 0;
};

class RewardData {
 public:
  virtual ~RewardData() = default;

  virtual int Amount() const = 0;
  virtual std::string ReadableAmount(int amount) const { return ReadableCount(amount); }
  std::string ReadableAmount() const { return ReadableAmount(Amount()); }
  virtual bool CanBeClaimed() const { return true; }
  virtual std::string ToReadableRewardContents() const { return reward_name; }

  // Nothing when it cannot be claimed.
  DecidedReward Decide(int amount_override, const RewardSource& source) const;
  // Owed and paid at once, and stored with the frame's commit.
  std::vector<GrantedRewardData> GrantReward(const RewardSource& source) const { return GrantReward(Amount(), source); }
  std::vector<GrantedRewardData> GrantReward(int amount_override, const RewardSource& source) const;

  std::string reward_name;
  Sprite image;
  std::unique_ptr<const RewardProviderData> reward_provider;
};

class RewardDataFixedAmount : public RewardData {
 public:
  explicit RewardDataFixedAmount(int fixed_amount) : fixed_amount_(fixed_amount) {}

  int Amount() const override { return fixed_amount_; }
  std::string ToReadableRewardContents() const override;

 private:
  int fixed_amount_;
};

// Its amount is minutes.
class RewardDataInfiniteLives final : public RewardDataFixedAmount {
 public:
  using RewardData::ReadableAmount;
  using RewardDataFixedAmount::RewardDataFixedAmount;

  std::string ReadableAmount(int amount) const override { return ReadableDuration(amount); }
};

class RewardDataFullLives final : public RewardData {
 public:
  using RewardData::ReadableAmount;

  int Amount() const override { return 1; }
  std::string ReadableAmount(int /*amount*/) const override { return {}; }
};

// Something of the game that a purchase unlocks.
class FeaturePurchaseSO {
 public:
  virtual ~FeaturePurchaseSO() = default;
};

class RewardDataFeaturePurchase final : public RewardData {
 public:
  explicit RewardDataFeaturePurchase(const FeaturePurchaseSO& feature) : feature_(feature) {}

  int Amount() const override { return 1; }
  const FeaturePurchaseSO& Feature() const { return feature_; }

 private:
  const FeaturePurchaseSO& feature_;
};

}  // namespace brim
