// The screens that the shop manager shows: two of the overlay manager's, and those that it makes itself at first use.
#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/draw/canvas.h"
#include "shop/purchase/shop_manager.h"
#include "shop/rewards/granted_rewards_screen.h"
#include "shop/rewards/shop_reward_screen_view.h"
#include "shop/screens/iap_result_popup.h"
#include "shop/screens/shop_screen_layout.h"
#include "shop/screens/shop_screen_view.h"
#include "shop/screens/ui_shop_loading.h"

namespace brim {

// The screen may be waiting in the queue rather than visible when it is returned, so the caller
// can fill it before its turn. Without an overlay manager there is none, and the purchase then
// finishes at once.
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
  // Also applied to a pop-up that is already showing or queued, which then shows the latest
  // result.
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

bool VornPurchaseShopManager::IsShopScreenVisible() const {
  return shop_screen_view_ && shop_screen_view_->IsShopScreenVisible();
}

ShopScreenView* VornPurchaseShopManager::TryShowVornPurchaseStoreScreenView() {
  // No screen is made before the shop opens, so this answers none until then.
  if (!is_initialized_) return shop_screen_view_;
  if (!shop_screen_view_) {
    Node& screen = node().AddChild("ShopScreen");
    screen.Add<Canvas>(theme::kAbovePopupsOrder);
    kit::AddLayer(screen, "Sheet")
        .Add<Image>()
        .SetGradient(Color::Hex(0x5b41c9), Color::Hex(0x34237e))
        .SetRaycastTarget();
    Node& safe_area = kit::AddSafeArea(screen);
    constexpr float kTopBar = 190;
    Node& body = kit::AddLayer(safe_area, "Body", {.top = kTopBar});
    // Hides the whole screen instead of destroying it, so the next request shows the same view
    // again. The button lies 95 down from the top, the middle of the 190 bar, and the body starts
    // where the bar ends.
    kit::AddCloseButton(safe_area, {-100, -kTopBar / 2, anchor::kTopRight}).clicked.Add([&screen] {
      screen.SetActive(false);
    });
    shop_screen_view_ = &AddShopScreen(body);
    shop_screen_view_->Initialize();
  }
  // The view lies below the canvas that it draws on.
  shop_screen_view_->node().SetActive(true);
  // The close button switches off the canvas's node, not the view's, so activating the view alone
  // would leave a closed shop hidden. The walk goes up to the nearest ancestor with a canvas; if
  // there is none, only the view itself is activated.
  Node* canvas = shop_screen_view_->node().parent();
  while (canvas && !canvas->Get<Canvas>()) canvas = canvas->parent();
  if (canvas) canvas->SetActive(true);
  return shop_screen_view_;
}

void VornPurchaseShopManager::TryShowLoadingScreen() {
  // Purchases begun before the shop has opened get no loading screen.
  if (!is_initialized_) return;
  if (!shop_loading_screen_) {
    shop_loading_screen_ = &node().AddChild("ShopLoading").Add<UIShopLoading>();
    shop_loading_screen_->Init();
  }
  shop_loading_screen_->node().SetActive(true);
  shop_loading_screen_->Open(true);
}

void VornPurchaseShopManager::TryHideLoadingScreen() {
  // A purchase can finish without the screen ever having been made; then there is nothing to
  // close.
  if (shop_loading_screen_) shop_loading_screen_->Close(true);
}

}  // namespace brim
