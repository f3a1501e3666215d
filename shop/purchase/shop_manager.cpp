/*
 * Follows the store from start-up to its product list, turns the catalogue into the list of
 * products on sale, then updates those each frame and passes on their events. OnStart subscribes
 * to the store; the arriving list leads to InitializeProducts, which filters with CanSell and
 * wires each product through RelayEventsOf. Setting is_initialized_ then lets OnUpdate work,
 * starting with purchases left unfinished by an earlier run. A failed store initialization comes
 * round again through a delayed call if the configuration allows it. Apart from that, a ticket
 * balance is kept here, spent in place of adverts.
 */
#include "shop/purchase/shop_manager.h"

#include <algorithm>

#include "core/adverts/ads_manager.h"
#include "core/player/player_service.h"

namespace brim {

VornPurchaseShopManager::VornPurchaseShopManager(VornPurchasesShopConfigBrimtower config,
                                                 bool initialize_shop_products_automatically)
    : config_(std::move(config)), initialize_shop_products_automatically_(initialize_shop_products_automatically) {}

void VornPurchaseShopManager::OnStart() {
  Store& store = Store::Instance();
  Keep(store.purchase_initiated.Subscribe([this](const StoreProduct&) { TryShowLoadingScreen(); }));
  Keep(store.purchase_finished.Subscribe([this](const StoreProduct&) { TryHideLoadingScreen(); }));
  if (store.products()) return OnVornStoreProductsRetrieved(*store.products());

  // Subscribed before the check below, because a store can be initialized and still have no list
  // to give.
  Keep(store.products_retrieved.Subscribe([this](const auto& records) { OnVornStoreProductsRetrieved(records); }));
  if (store.IsInitialized()) return;

  Keep(store.initialized.Subscribe([this] { LogDebug("[VornPurchasesShop] Vorn Store initialized."); }));
  Keep(store.initialization_failed.Subscribe([this] { OnVornStoreInitializationFailed(); }));
  TryInitializeVornStore();
}

void VornPurchaseShopManager::OnUpdate() {
  if (!is_initialized_) return;
  // Waits for the player's record, which may come some frames after the shop opens.
  // DeliverUnfinishedPurchases sets the flag itself, so this happens once in a run.
  if (!is_unfinished_purchase_checked_ && PlayerService::Instance()) DeliverUnfinishedPurchases();
  for (ProductData* product : all_products_) product->UpdateState();
  // Three products that change visibility in one frame cause one rebuild. The flag is lowered
  // before the signal goes out, so a change made by a listener is kept for the next frame.
  if (std::exchange(should_rebuild_shop_layout_, false)) ShouldRebuildShopLayout();
}

void VornPurchaseShopManager::TryInitializeVornStore() {
  LogDebug("[VornPurchasesShop] Initializing Vorn Store.");
  Store::Instance().Initialize();
}

void VornPurchaseShopManager::OnVornStoreInitializationFailed() {
  if (!config_.is_auto_retry_initialization_enable) {
    if (config_.are_debug_logs_active) {
      LogError("[VornPurchasesShop] Vorn Store initialization failed. Will not auto re-try.");
    }
    return;
  }
  const int seconds = config_.vorn_purchase_re_initialize_seconds_delay_on_failed;
  LogDebug("[VornPurchasesShop] Vorn Store initialization failed. Will auto re-try in {0} seconds.", seconds);
  // Leaves one retry pending at most, even if failures come faster than the delay. The number of
  // tries has no limit.
  delayed_reinitialization_tween_.Kill();
  delayed_reinitialization_tween_ =
      tween::DelayedCall(*this, static_cast<float>(seconds), [this] { TryInitializeVornStore(); }).SetRealTime();
}

void VornPurchaseShopManager::OnVornStoreProductsRetrieved(const Store::Products& records) {
  is_catalog_retrieved_ = true;
  LogDebug("[VornPurchasesShop] Retrieved {0} Vorn Store products.", records.size());
  if (initialize_shop_products_automatically_) InitializeProducts(records);
}

void VornPurchaseShopManager::InitializeProducts() {
  if (is_initialized_) return;
  if (!is_catalog_retrieved_) {
    // The list has not come yet; with this set, its arrival initializes the products.
    initialize_shop_products_automatically_ = true;
  } else if (const Store::Products* records = Store::Instance().products()) {
    InitializeProducts(*records);
  } else {
    LogError("[VornPurchasesShop] Can not initialize products because they are null.");
  }
}

void VornPurchaseShopManager::InitializeProducts(const Store::Products& records) {
  // A list may arrive more than once. Without this the products would be relayed twice and each
  // event would reach the listeners double.
  relays_.Clear();
  all_products_.clear();
  LogDebug("[VornPurchasesShop] Initializing {0} products with {1} Vorn Store products.",
           config_.GetAllProductsInAllSectionsCount(), records.size());
  for (const std::unique_ptr<ProductData>& product : config_.all_products_data) {
    if (!CanSell(*product, records)) {
      // The product leaves its section but must stay in all_products_data, over which this loop
      // runs. The pointers in all_products_ point into that same vector's objects, which config_
      // owns.
      config_.RemoveProductFromSection(*product);
      continue;
    }
    // Before the relays are attached, so what a product raises while it initializes does not reach
    // the manager's listeners.
    product->Initialize();
    RelayEventsOf(*all_products_.emplace_back(product.get()));
  }
  LogDebug("[VornPurchasesShop] Initialized {0} products.", all_products_.size());
  UpdateInitializationState();
}

// Every product needs an id, but only those bought through the store must be in its list. The ids
// are compared exactly, so a difference in case is enough to leave a product out.
bool VornPurchaseShopManager::CanSell(const ProductData& product, const Store::Products& records) const {
  if (product.ProductID().empty()) {
    LogError(
        "[VornPurchasesShop] ID of product \"{}\" with name \"{}\" is null or empty. Ensure a valid one is provided. "
        "Will ignore this product.",
        product.name, product.product_name);
    return false;
  }
  if (product.buy_method == BuyMethod::IAP &&
      std::ranges::count(records, product.ProductID(), &StoreProduct::id) == 0) {
    LogError(
        "[VornPurchasesShop] Product \"{}\" with ID \"{}\" is not on Vorn Purchases catalog.{} Will ignore this "
        "product.",
        product.product_name, product.ProductID(),
        config_.are_debug_logs_active ? " List it in the store under the same identifier, in the same case." : "");
    return false;
  }
  return true;
}

void VornPurchaseShopManager::RelayEventsOf(ProductData& product) {
  // Passed by reference, so the manager's own signal is raised and listeners that join it later
  // are reached too.
  relays_ += product.PurchaseStarted.Subscribe(std::cref(PurchaseStarted));
  relays_ += product.OnPurchaseSuccess.Subscribe(std::cref(PurchaseSucceeded));
  relays_ += product.OnPurchaseFailed.Subscribe(std::cref(PurchaseFailed));
  relays_ += product.PurchaseFinished.Subscribe(std::cref(PurchaseFinished));
  relays_ += product.PurchasabilityChanged.Subscribe(std::cref(PurchasabilityChanged));
  relays_ += product.VisibilityChanged.Subscribe([this](ProductData& changed) { OnProductVisibilityChanged(changed); });
}

void VornPurchaseShopManager::OnProductVisibilityChanged(ProductData& product) {
  should_rebuild_shop_layout_ = true;
  VisibilityChanged(product);
}

void VornPurchaseShopManager::UpdateInitializationState() {
  // Raised for the first list only; a later one replaces the products without announcing the shop
  // again. The flag is up before the signals, so listeners already find the shop open.
  if (std::exchange(is_initialized_, true)) return;
  LogDebug("[VornPurchasesShop] Initialized.");
  Initialized();
  OnShopAccessibilityStateChanged();
}

// Only a yes is remembered. A no is worked out again at each call, since the player may buy
// something later.
bool VornPurchaseShopManager::IsUserAPayerOfInAppPurchase() {
  if (!is_user_a_payer_of_in_app_purchase_) {
    is_user_a_payer_of_in_app_purchase_ = std::ranges::any_of(all_products_, &ProductData::IsIAPProductBought);
  }
  return is_user_a_payer_of_in_app_purchase_;
}

void VornPurchaseShopManager::ShowRVOrGlimtWithRvTicket(std::string_view rv_placement) {
  const ProductData* removal = config_.all_ads_removal_product;
  // Asked before the tickets, so a player who has bought the removal of adverts does not spend
  // one.
  if (removal && removal->HasEverBeenPurchased()) return OnRvSkippedUsingAllAdsRemoval();
  if (TryReduceRVTicketBalance()) return OnRvSkippedUsingRvTicket();
  // Through the facade, or the advert button that asked last would take the reward for its own.
  AdsManager::Instance()->TryShowRewardVideo(rv_placement, rv_placement);
}

void VornPurchaseShopManager::IncreaseRvTicketBalance(int delta) {
  // With 2 tickets and a delta of -5 the sum is -3, so the balance becomes 0 and the change is
  // announced. With 0 tickets and -1 it stays 0 and nothing is raised.
  const int balance = std::max(0, skip_rv_ticket_balance_ + delta);
  if (std::exchange(skip_rv_ticket_balance_, balance) != balance) OnSkipRvTicketAmountChanged();
}

bool VornPurchaseShopManager::TryReduceRVTicketBalance() {
  if (skip_rv_ticket_balance_ == 0) return false;
  IncreaseRvTicketBalance(-1);
  return true;
}

}  // namespace brim
