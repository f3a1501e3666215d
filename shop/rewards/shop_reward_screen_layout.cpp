/*
 * Builds the reward stage and lays both faces over its showcase, still empty, for the screen to
 * fill and switch between.
 */
#include "shop/rewards/shop_reward_screen_layout.h"

#include "interface/framework/kit/decor.h"
#include "shop/rewards/rewards_view.h"

namespace brim {

ShopRewardScreenLayout BuildShopRewardScreenLayout(Node& parent) {
  RewardStage stage = BuildRewardStage(parent, "", "OK");

  Node& unique = kit::AddLayer(stage.showcase, "UniqueReward");
  Image& icon = kit::AddIcon(unique, Sprite(), 520, {0, 20});
  icon.node().Add<kit::Bob>(12.0f);
  Text& count = kit::AddFittedLabel(unique, "", theme::kBanner.Sized(170), 700, {0, -290});

  // Grouping also shapes the list that the screen reads back for the flights.
  auto& list = kit::AddLayer(stage.showcase, "RewardList").Add<RewardsView>(/*group_rewards=*/true);
  return {std::move(stage), unique, icon, count, list};
}

}  // namespace brim
