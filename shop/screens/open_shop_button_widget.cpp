/*
 * Ties a button's visibility to whether the shop can be opened, and opens the shop on a press. The
 * state is read once at start and again at each accessibility change. Each step asks the manager
 * afresh and stores no copy of the answer.
 */
#include "shop/screens/open_shop_button_widget.h"

#include "platform/base/log.h"
#include "platform/ui/button.h"
#include "shop/purchase/shop_manager.h"

namespace brim {

OpenShopButtonWidget::OpenShopButtonWidget(Button& button) {
  button.clicked.Add([this] { OnWidgetButtonPressed(); });
}

// The shop manager of the first scene exists by the time any other scene starts.
void OpenShopButtonWidget::OnStart() {
  VornPurchaseShopManager* manager = VornPurchaseShopManager::Instance();
  // Without a manager nothing is subscribed and the node keeps the state it has.
  if (!manager) return;
  Keep(manager->OnShopAccessibilityStateChanged.Subscribe([this] {
    const VornPurchaseShopManager& shop = *VornPurchaseShopManager::Instance();
    if (shop.Config().are_debug_logs_active) {
      LogInfo("[VornPurchasesShop] OnShopAccessibilityStateChanged, status: {0}", shop.IsShopAccessible());
    }
    RefreshActiveState();
  }));
  // The subscription reports only later changes, so the current state is applied here.
  RefreshActiveState();
}

void OpenShopButtonWidget::RefreshActiveState() {
  const VornPurchaseShopManager* manager = VornPurchaseShopManager::Instance();
  node().SetActive(manager && manager->IsShopAccessible());
}

void OpenShopButtonWidget::OnWidgetButtonPressed() {
  VornPurchaseShopManager* manager = VornPurchaseShopManager::Instance();
  if (!manager || !manager->IsShopAccessible()) return;
  // A null screen means that the shop did not open; this is only logged.
  const bool success = manager->TryShowVornPurchaseStoreScreenView() != nullptr;
  if (manager->Config().are_debug_logs_active) {
    LogInfo("[VornPurchasesShop] OnShopWidgetButtonPressed, success: {0}", success);
  }
}

}  // namespace brim
