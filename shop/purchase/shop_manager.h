// Binds the catalogue to the in-app store, keeps its products up to date and relays what happens to them. An object of
// the first scene that lives for the whole run; the shop opens once the store has sent its product list.
#pragma once

#include <vector>

#include "core/common/singleton.h"
#include "platform/base/log.h"
#include "platform/services/store.h"
#include "platform/tween/tween.h"
#include "shop/catalogue/shop_config.h"

namespace brim {

class GrantedRewardsScreen;
class IAPResultPopup;
class ShopRewardScreenView;
class ShopScreenView;
class UIShopLoading;

class VornPurchaseShopManager : public FunctioningSingletonMB<VornPurchaseShopManager> {
 public:
  explicit VornPurchaseShopManager(VornPurchasesShopConfigBrimtower config,
                                   bool initialize_shop_products_automatically = true);

  const VornPurchasesShopConfigBrimtower& Config() const { return config_; }
  // The running shop's catalogue; none while there is no shop, as around a screen built on its own.
  static const VornPurchasesShopConfigBrimtower* CurrentConfig() {
    const VornPurchaseShopManager* shop = Instance();
    return shop ? &shop->Config() : nullptr;
  }
  // The catalogue's products, less those that the store does not sell.
  const std::vector<ProductData*>& AllProducts() const { return all_products_; }
  bool IsInitialized() const { return is_initialized_; }
  bool IsShopAccessible() const { return is_initialized_; }
  bool IsCatalogRetrieved() const { return is_catalog_retrieved_; }
  // Now, or as soon as the store's list arrives.
  void InitializeProducts();
  bool IsUserAPayerOfInAppPurchase();

  // --- Adverts, and the tickets that skip one. Tickets last until the game is closed.

  // The answer comes as one of the two OnRvSkipped events, inside the call, or later from the adverts.
  void ShowRVOrGlimtWithRvTicket(std::string_view rv_placement);
  int SkipRvTicketBalance() const { return skip_rv_ticket_balance_; }
  // Stops at 0.
  void IncreaseRvTicketBalance(int delta);
  bool TryReduceRVTicketBalance();

  // --- Restoring, once on each device (shop_manager_restore.cpp)

  void RestorePurchases();
  bool ArePurchasesRestored() const;
  void SetArePurchasesRestored(bool are_restored);

  // --- Store transactions (shop_manager_transactions.cpp)

  // Keeps the transaction among the owed rewards, in the commit that gives its goods, and tells the store that it is
  // finished once that commit is on the disk. Nothing for an empty id.
  void SettleTransaction(std::string_view transaction_id);

  // --- Screens (shop_manager_screens.cpp). Each Try answers the screen, or none.

  // Also before the shop has opened. The caller fills it.
  ShopRewardScreenView* TryShowVornPurchaseRewardScreenView();
  IAPResultPopup* TryShowIAPResultPopup(bool is_success);
  GrantedRewardsScreen* TryShowVornPurchasesRestoredScreen();
  bool IsIAPResultPopupVisible() const;
  // The manager's own shop screen, made at the first request once the shop has opened, and shown above everything.
  bool IsShopScreenVisible() const;
  ShopScreenView* TryGetVornPurchaseStoreInstantiatedScreenView() const { return shop_screen_view_; }
  ShopScreenView* TryShowVornPurchaseStoreScreenView();
  // The manager has no reward screen of its own; for the one it shows, ask the overlay manager.
  bool IsShopRewardScreenVisible() const { return false; }

  // Those of every product.
  Signal<ProductData&> PurchaseStarted;
  Signal<ProductData&> PurchaseSucceeded;
  Signal<ProductData&> PurchaseFailed;
  Signal<ProductData&, bool> PurchaseFinished;
  Signal<ProductData&> PurchasabilityChanged;
  Signal<ProductData&> VisibilityChanged;

  Signal<> Initialized;
  Signal<> OnShopAccessibilityStateChanged;
  // Once in a frame in which products have appeared or gone.
  Signal<> ShouldRebuildShopLayout;
  Signal<> PurchasesRestored;
  Signal<> OnSkipRvTicketAmountChanged;
  Signal<> OnRvSkippedUsingRvTicket;
  Signal<> OnRvSkippedUsingAllAdsRemoval;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void TryInitializeVornStore();
  void OnVornStoreInitializationFailed();
  void OnVornStoreProductsRetrieved(const Store::Products& records);
  void InitializeProducts(const Store::Products& records);
  bool CanSell(const ProductData& product, const Store::Products& records) const;
  void RelayEventsOf(ProductData& product);
  void OnProductVisibilityChanged(ProductData& product);
  void UpdateInitializationState();

  void OnPurchasesRestored(const Store::Products& records);
  // None when the record restores nothing.
  ProductData* ProductToRestore(const StoreProduct& record) const;

  // An earlier version kept the product of a purchase under way in a stored setting; it becomes an awaited purchase.
  void AdoptEarlierPurchaseUnderWay();
  // A kill between the store's charge and the commit of its goods leaves a transaction that the store holds as
  // unfinished and this game never gave. Once a start has the shop and the player's record, each is given once, and the
  // player sees what arrived as after a restore; what another installation bought waits for Restore.
  void DeliverUnfinishedPurchases();
  // The transaction's product, or none.
  ProductData* ProductOfTransaction(const StoreTransaction& transaction) const;
  // A purchase awaited by an earlier version, which the store holds as owned and this game never gave.
  void DeliverAwaitedPurchases(ProductData::GrantedRewards& granted);

  void TryShowLoadingScreen();
  void TryHideLoadingScreen();

  template <class... Args>
  void LogDebug(fmt::format_string<Args...> format, Args&&... args) const {
    if (config_.are_debug_logs_active) LogInfo(format, std::forward<Args>(args)...);
  }

  VornPurchasesShopConfigBrimtower config_;
  std::vector<ProductData*> all_products_;
  bool initialize_shop_products_automatically_;
  bool is_catalog_retrieved_ = false;
  bool is_initialized_ = false;
  bool is_user_a_payer_of_in_app_purchase_ = false;
  bool should_rebuild_shop_layout_ = false;
  bool is_unfinished_purchase_checked_ = false;
  int skip_rv_ticket_balance_ = 0;
  Tween delayed_reinitialization_tween_;
  Subscriptions relays_;
  Subscription restore_answer_;
  // Made at first use, as children of this node.
  UIShopLoading* shop_loading_screen_ = nullptr;
  GrantedRewardsScreen* purchases_restored_screen_ = nullptr;
  ShopScreenView* shop_screen_view_ = nullptr;
};

}  // namespace brim
