// The pop-up that tells the player what they have received and, on OK, sends it flying to the counters. It grants
// nothing. It has no other way out than OK, so a caller's `on_close` is never skipped.
//
//   auto* screen = overlays->GetOverlayUIOrNull<ShopRewardScreenView>();
//   screen->SetProductData(granted, {}, "Lucky Spin Rewards");
//   overlays->TryShowOverlayUIOrAddOnQueue(screen);
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "shop/rewards/ad_reward_transition.h"
#include "shop/rewards/granted_reward_data.h"
#include "shop/rewards/shop_reward_screen_layout.h"

namespace brim {

class ShopRewardScreenView : public OverlayUIScreenBase {
 public:
  ShopRewardScreenView();

  // Before or after the screen is asked for. `on_close` runs once, when the rewards have taken off and before the
  // screen's hide; filling the screen again replaces what it shows but keeps the earlier `on_close` too.
  void SetProductData(std::span<const GrantedRewardData> granted_rewards, Action on_close,
                      std::string_view screen_title);

  void Show(Action on_completed = {}) override;
  void OnOkButtonClicked();

 private:
  void Close();

  ShopRewardScreenLayout layout_;
  AdRewardTransition transition_;
  std::vector<Action> on_close_callbacks_;
};

}  // namespace brim
