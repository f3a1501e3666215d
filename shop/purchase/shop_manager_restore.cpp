// How the shop manager gives back what the player bought on another device, or before a reinstall.
#include <algorithm>

#include "platform/storage/stored_settings.h"
#include "shop/purchase/shop_manager.h"
#include "shop/rewards/granted_rewards_screen.h"

namespace brim {
namespace {

constexpr std::string_view kArePurchasesRestoredKey = "com.dodaridid.vorn-purchase-store.are-purchases-restored";

}  // namespace

bool VornPurchaseShopManager::ArePurchasesRestored() const {
  return StoredSettings::Instance().GetInt(kArePurchasesRestoredKey) == 1;
}

void VornPurchaseShopManager::SetArePurchasesRestored(bool are_restored) {
  StoredSettings::Instance().SetInt(kArePurchasesRestoredKey, are_restored ? 1 : 0);
}

void VornPurchaseShopManager::RestorePurchases() {
  if (ArePurchasesRestored()) return LogInfo("Can't restore purchases, they are already restored.");
  Store& store = Store::Instance();
  // One member holds the subscription, so asking again before the answer replaces it and the
  // records are not handled twice.
  restore_answer_ = store.purchases_restored.Subscribe([this](const auto& records) { OnPurchasesRestored(records); });
  store.RestorePurchases();
}

void VornPurchaseShopManager::OnPurchasesRestored(const Store::Products& records) {
  // Leaves before the subscription is dropped and before the mark is set, so a later answer can
  // still be handled once the shop has opened.
  if (!is_initialized_) return LogError("[VornPurchasesShop] Purchases restored, but Shop Manager is not initialized.");
  restore_answer_.Reset();
  if (records.empty()) LogInfo("[VornPurchasesShop] Restored 0 purchases.");

  bool has_restored_any = false;
  ProductData::GrantedRewards granted;
  for (const StoreProduct& record : records) {
    ProductData* product = ProductToRestore(record);
    if (!product) continue;
    LogInfo("[VornPurchasesShop] Restoring purchase of product \"{}\".", product->ProductID());
    std::ranges::move(product->RestorePurchase(), std::back_inserter(granted));
    has_restored_any = true;
  }
  // The screen is none only while the shop is not initialized, which was ruled out above, so it is
  // used without a check.
  if (has_restored_any) TryShowVornPurchasesRestoredScreen()->SetGrantedRewards(granted);

  // Set whatever came back, even for an empty list or records that match nothing. RestorePurchases
  // then refuses until SetArePurchasesRestored(false) is called.
  SetArePurchasesRestored(true);
  PurchasesRestored();
}

ProductData* VornPurchaseShopManager::ProductToRestore(const StoreProduct& record) const {
  if (!record.is_purchase_active) {
    LogDebug("[VornPurchasesShop] Will not restore purchase of non-bought product \"{}\".", record.id);
    return nullptr;
  }
  if (record.kind != StoreProductKind::NonConsumable) {
    LogDebug("[VornPurchasesShop] Will not restore purchase of consumable product \"{}\".", record.id);
    return nullptr;
  }
  // Where several products share a store id, the first one never purchased is taken. A record
  // whose products have all been purchased here falls through to the error below and gives
  // nothing, which keeps a restore from granting the same goods twice.
  for (ProductData* product : all_products_) {
    if (product->buy_method == BuyMethod::IAP && product->ProductID() == record.id &&
        !product->HasEverBeenPurchased()) {
      return product;
    }
  }
  LogError(
      "[VornPurchasesShop] Restored purchase \"{}\", but could not find product in the Shop. Therefore, could not "
      "actually grant its rewards.",
      record.id);
  return nullptr;
}

}  // namespace brim
