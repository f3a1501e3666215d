#include "shop/screens/restore_purchases_button.h"

#include "platform/ui/button.h"
#include "shop/purchase/shop_manager.h"

namespace brim {

RestorePurchasesButton::RestorePurchasesButton(Button& button) {
  Keep(button.clicked.Subscribe([this] { OnClick(); }));
}

void RestorePurchasesButton::Init() {
  purchases_restored_ = VornPurchaseShopManager::Instance()->PurchasesRestored.Subscribe([this] { Refresh(); });
  Refresh();
}

void RestorePurchasesButton::Refresh() {
  node().SetActive(!VornPurchaseShopManager::Instance()->ArePurchasesRestored());
}

void RestorePurchasesButton::OnClick() { VornPurchaseShopManager::Instance()->RestorePurchases(); }

}  // namespace brim
