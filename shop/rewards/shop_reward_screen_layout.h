// The reward screen's two faces on one stage: a single large reward, or a block of cards.
#pragma once

#include "shop/rewards/reward_stage.h"

namespace brim {

class RewardsView;

struct ShopRewardScreenLayout {
  RewardStage stage;
  Node& unique_reward_object;
  Image& icon;
  Text& count;
  RewardsView& rewards_view;
};

ShopRewardScreenLayout BuildShopRewardScreenLayout(Node& parent);

}  // namespace brim
