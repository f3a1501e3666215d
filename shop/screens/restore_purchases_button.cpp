#include "shop/screens/restore_purchases_button.h"

#include "platform/ui/button.h"
#include "shop/purchase/shop_manager.h"

namespace brim {

RestorePurchasesButton::RestorePurchasesButton(Button& button) : button_(button) {
  Keep(button.clicked.Subscribe([this] { OnClick(); }));
}

void RestorePurchasesButton::Init() {
  VornPurchaseShopManager& shop = *VornPurchaseShopManager::Instance();
  shop_changes_.Clear();
  shop_changes_ += shop.PurchasesRestored.Subscribe([this] { Refresh(); });
  shop_changes_ += shop.OnShopAccessibilityStateChanged.Subscribe([this] { Refresh(); });
  Refresh();
}

void RestorePurchasesButton::Refresh() {
  const VornPurchaseShopManager& shop = *VornPurchaseShopManager::Instance();
  node().SetActive(!shop.ArePurchasesRestored());
  // Until the store has sent its list the shop drops whatever it restores, and a press would do nothing at all.
  button_.SetInteractable(shop.IsShopAccessible());
}

void RestorePurchasesButton::OnClick() { VornPurchaseShopManager::Instance()->RestorePurchases(); }

}  // namespace brim
