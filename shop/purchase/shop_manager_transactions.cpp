// How a store purchase reaches the player exactly once, whatever ends the game. The store keeps each charge as an
// unfinished transaction; the game keeps the transaction's id among the owed rewards in the commit that gives its
// goods, and finishes it once that commit is on the disk. A start gives every unfinished transaction that the game
// does not hold, finishes those it holds, and forgets the ids that the store no longer holds.
#include <algorithm>

#include "core/player/owed_rewards.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/stored_settings.h"
#include "shop/purchase/shop_manager.h"
#include "shop/rewards/granted_rewards_screen.h"

namespace brim {
namespace {

// Where an earlier version kept the product of a purchase under way.
constexpr std::string_view kPurchaseUnderWayKey = "com.dodaridid.vorn-purchase-store.purchase-under-way";

void FinishOnceCommitted(std::string_view transaction_id) {
  DataFolder::Instance().WhenCommitted([id = std::string(transaction_id)] { Store::Instance().FinishTransaction(id); });
}

}  // namespace

void VornPurchaseShopManager::SettleTransaction(std::string_view transaction_id) {
  if (transaction_id.empty()) return;
  OwedRewards::Instance()->KeepTransaction(transaction_id);
  FinishOnceCommitted(transaction_id);
}

// Read once: the key goes in the same commit as the entry that takes its place.
void VornPurchaseShopManager::AdoptEarlierPurchaseUnderWay() {
  StoredSettings& stored = StoredSettings::Instance();
  if (!stored.HasKey(kPurchaseUnderWayKey)) return;
  const std::string product_id = stored.GetString(kPurchaseUnderWayKey);
  OwedRewards& owed = *OwedRewards::Instance();
  if (!product_id.empty() && !owed.FindAwaitedPurchase(product_id)) owed.AwaitPurchase(product_id);
  stored.DeleteKey(kPurchaseUnderWayKey);
}

void VornPurchaseShopManager::DeliverUnfinishedPurchases() {
  is_unfinished_purchase_checked_ = true;
  AdoptEarlierPurchaseUnderWay();
  OwedRewards& owed = *OwedRewards::Instance();
  const std::vector<StoreTransaction> unfinished = Store::Instance().UnfinishedTransactions();
  ProductData::GrantedRewards granted;
  std::vector<std::string> held;
  for (const StoreTransaction& transaction : unfinished) {
    held.push_back(transaction.id);
    if (owed.HoldsTransaction(transaction.id)) {
      // Given before the game ended, and not yet finished.
      FinishOnceCommitted(transaction.id);
      continue;
    }
    ProductData* product = ProductOfTransaction(transaction);
    if (!product) continue;
    LogInfo(
        "[VornPurchasesShop] Delivering purchase of product \"{}\", which the store charged in transaction \"{}\" "
        "and this game never granted.",
        product->ProductID(), transaction.id);
    std::ranges::move(product->DeliverPurchase(transaction.id), std::back_inserter(granted));
  }
  owed.KeepOnlyTransactions(held);
  DeliverAwaitedPurchases(granted);
  if (granted.empty()) return;
  if (GrantedRewardsScreen* screen = TryShowVornPurchasesRestoredScreen()) screen->SetGrantedRewards(granted);
}

ProductData* VornPurchaseShopManager::ProductOfTransaction(const StoreTransaction& transaction) const {
  const auto product = std::ranges::find_if(all_products_, [&transaction](const ProductData* candidate) {
    return candidate->buy_method == BuyMethod::IAP && candidate->ProductID() == transaction.product_id;
  });
  if (product != all_products_.end()) return *product;
  // Left unfinished: a later version may sell it.
  LogError(
      "[VornPurchasesShop] The store charged transaction \"{}\" for \"{}\", which the shop does not sell. It "
      "was not granted.",
      transaction.id, transaction.product_id);
  return nullptr;
}

// Only what stays owned can be told apart from a purchase that never went through.
void VornPurchaseShopManager::DeliverAwaitedPurchases(ProductData::GrantedRewards& granted) {
  OwedRewards& owed = *OwedRewards::Instance();
  const Store::Products* records = Store::Instance().products();
  for (const std::string& id : owed.AwaitedPurchases()) {
    owed.Drop(owed.FindAwaitedPurchase(id));
    const auto record =
        records ? std::ranges::find(*records, id, &StoreProduct::id) : Store::Products::const_iterator();
    if (!records || record == records->end() || !record->is_purchase_active) continue;
    for (ProductData* product : all_products_) {
      if (product->buy_method != BuyMethod::IAP || product->ProductID() != id || product->HasEverBeenPurchased()) {
        continue;
      }
      LogInfo("[VornPurchasesShop] Delivering purchase of product \"{}\", which the store holds but was never granted.",
              id);
      std::ranges::move(product->RestorePurchase(), std::back_inserter(granted));
      break;
    }
  }
}

}  // namespace brim
