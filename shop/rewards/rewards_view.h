// Granted rewards side by side, each a picture and a text, in a block that shrinks to hold however many there are.
#pragma once

#include <span>
#include <vector>

#include "interface/framework/kit/indicators.h"
#include "shop/rewards/granted_reward_data.h"

namespace brim {

class GridLayout;

// Rewards of one item, type and picture become one, in the place of the first, and read as a plain count.
std::vector<GrantedRewardData> GroupRewards(std::span<const GrantedRewardData> rewards);

class GrantedRewardView : public Component {
 public:
  explicit GrantedRewardView(kit::RewardItem item) : item_(item) {}

  const GrantedRewardData& Data() const { return data_; }
  // An empty record shows nothing.
  void SetData(GrantedRewardData data);
  bool IsDataSet() const { return data_ != GrantedRewardData{}; }

 private:
  void Refresh() const;

  kit::RewardItem item_;
  GrantedRewardData data_;
};

// Fills its node, which should be about square.
class RewardsView : public Component {
 public:
  explicit RewardsView(bool group_rewards_and_set_text_to_total_amount);

  void SetGrantedRewards(std::span<const GrantedRewardData> granted_rewards);

  // After grouping.
  const std::vector<GrantedRewardData>& GrantedRewards() const { return granted_rewards_; }
  const std::vector<GrantedRewardView*>& GrantedRewardWidgets() const { return granted_reward_widgets_; }

 private:
  void FitBlock() const;

  GridLayout& rewards_container_;
  bool group_rewards_;
  std::vector<GrantedRewardData> granted_rewards_;
  std::vector<GrantedRewardView*> granted_reward_widgets_;
};

}  // namespace brim
