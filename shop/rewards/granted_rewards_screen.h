// Reward screens that are shown directly, on a canvas of their own above every pop-up, instead of waiting in the
// overlay queue. They only list rewards: nothing flies when they close.
//
//   auto& screen = node.AddChild("Restored").Add<GrantedRewardsScreen>();
//   screen.SetGrantedRewards(restored);
//   screen.Show();
#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "shop/rewards/ad_reward_transition.h"
#include "shop/rewards/granted_reward_data.h"

namespace brim {

class GrantedRewardView;
class ProductData;
class RewardData;
class RewardsView;

// Hidden when made. Its node is inactive from the end of a hide to the next Show.
class ShopRewardScreenViewBase : public Component {
 public:
  void Show();
  void Hide(Action callback = {});
  void OnContinueButtonClicked();

  const std::vector<GrantedRewardView*>& GrantedRewardWidgets() const;

  // The continue button has hidden the screen.
  Signal<> Closed;

 protected:
  ShopRewardScreenViewBase(std::string_view title, bool group_rewards);

  RewardsView& rewards_view() const { return rewards_view_; }

 private:
  RewardStage stage_;
  RewardsView& rewards_view_;
  AdRewardTransition transition_;
};

// What a restore of purchases has brought back.
class GrantedRewardsScreen : public ShopRewardScreenViewBase {
 public:
  GrantedRewardsScreen() : ShopRewardScreenViewBase("Purchases restored", /*group_rewards=*/true) {}

  void SetGrantedRewards(std::span<const GrantedRewardData> granted_rewards) const;
};

// Lists product by product and reward by reward, and merges nothing.
class GroupedGrantedRewardsScreen : public ShopRewardScreenViewBase {
 public:
  using ByReward = std::vector<std::pair<const RewardData*, std::vector<GrantedRewardData>>>;
  using ByProduct = std::vector<std::pair<const ProductData*, ByReward>>;

  GroupedGrantedRewardsScreen() : ShopRewardScreenViewBase("Your rewards", /*group_rewards=*/false) {}

  void SetGrantedRewards(const ByProduct& granted_rewards_grouped) const;
};

}  // namespace brim
