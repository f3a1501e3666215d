// The screens that the shop manager shows: two of the overlay manager's, and those that it makes itself at first use.
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "shop/purchase/shop_manager.h"
#include "shop/rewards/granted_rewards_screen.h"
#include "shop/rewards/shop_reward_screen_view.h"
#include "shop/screens/iap_result_popup.h"
#include "shop/screens/ui_shop_loading.h"

namespace brim {

ShopRewardScreenView* VornPurchaseShopManager::TryShowVornPurchaseRewardScreenView() {
  OverlayUIManager* overlays = OverlayUIManager::Instance();
  if (!overlays) return nullptr;
  overlays->TryShowOverlayUIOrAddOnQueue<ShopRewardScreenView>();
  return overlays->GetOverlayUIOrNull<ShopRewardScreenView>();
}

IAPResultPopup* VornPurchaseShopManager::TryShowIAPResultPopup(bool is_success) {
  OverlayUIManager* overlays = OverlayUIManager::Instance();
  IAPResultPopup* popup = is_initialized_ && overlays ? overlays->GetOverlayUIOrNull<IAPResultPopup>() : nullptr;
  if (!popup) return nullptr;
  // Init would put away a pop-up that still counts as shown, and drop what waits for it to close.
  if (!overlays->IsOverlayUIOnQueueOrVisible(popup)) popup->Init();
  popup->SetMode(is_success);
  overlays->TryShowOverlayUIOrAddOnQueue(popup);
  return popup;
}

bool VornPurchaseShopManager::IsIAPResultPopupVisible() const {
  const OverlayUIManager* overlays = OverlayUIManager::Instance();
  return overlays && overlays->IsOverlayUIVisible<IAPResultPopup>();
}

GrantedRewardsScreen* VornPurchaseShopManager::TryShowVornPurchasesRestoredScreen() {
  if (!is_initialized_) return nullptr;
  if (!purchases_restored_screen_) {
    purchases_restored_screen_ = &node().AddChild("PurchasesRestored").Add<GrantedRewardsScreen>();
  }
  purchases_restored_screen_->Show();
  return purchases_restored_screen_;
}

void VornPurchaseShopManager::TryShowLoadingScreen() {
  if (!is_initialized_) return;
  if (!shop_loading_screen_) {
    shop_loading_screen_ = &node().AddChild("ShopLoading").Add<UIShopLoading>();
    shop_loading_screen_->Init();
  }
  shop_loading_screen_->node().SetActive(true);
  shop_loading_screen_->Open(true);
}

void VornPurchaseShopManager::TryHideLoadingScreen() {
  if (shop_loading_screen_) shop_loading_screen_->Close(true);
}

}  // namespace brim
