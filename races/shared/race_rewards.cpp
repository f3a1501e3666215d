/*
 * Presents race rewards on the shop's reward screen and, in a separate call, records them as owed;
 * neither function calls the other.
 */
#include "races/shared/race_rewards.h"

#include "interface/framework/overlay/overlay_ui_manager.h"
#include "shop/rewards/reward_texts.h"
#include "shop/rewards/shop_reward_screen_view.h"

namespace brim {

void ShowRaceRewards(std::span<const RewardInfos> rewards, std::string_view title, const Action& on_close) {
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  auto* screen = overlays.GetOverlayUIOrNull<ShopRewardScreenView>();
  const std::vector<GrantedRewardData> shown = ConvertRewardsToShopRewards(rewards);
  // With no screen or nothing to show, the callback runs at once, so a caller waiting for the
  // close still goes on.
  if (!screen || shown.empty()) return Invoke(on_close);
  screen->SetProductData(shown, on_close, title);
  overlays.TryShowOverlayUIOrAddOnQueue(screen);
}

OwedRewards::Id OweRaceRewards(std::span<const RewardInfos> rewards, std::string_view source) {
  return OwedRewards::Instance()->Owe(OwedRewards::Of(rewards, source, ResourceFlowReason::Other));
}

}  // namespace brim
