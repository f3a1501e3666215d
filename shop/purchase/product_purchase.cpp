// A product's purchase, from the press of its button until the reward screen has gone.
#include <algorithm>

#include "core/player/player_service.h"
#include "platform/base/log.h"
#include "platform/services/adverts.h"
#include "platform/storage/stored_settings.h"
#include "shop/catalogue/purchase_limitations_data.h"
#include "shop/purchase/shop_manager.h"
#include "shop/rewards/shop_reward_screen_view.h"
#include "shop/screens/iap_result_popup.h"

namespace brim {
namespace {

VornPurchaseShopManager& Shop() { return *VornPurchaseShopManager::Instance(); }

void SaveWhatWasBought() {
  PlayerService::Instance()->Save();
  StoredSettings::Instance().Flush();
}

}  // namespace

// An engaged payment_ marks a purchase under way, so a product has at most one at a time. A second
// press meanwhile, or a press when CanBeBought refuses, runs only its own failure callback; the
// pending payment and the events are left alone.
void ProductData::TryPurchase(Action on_purchase_finished_successfully, Action on_purchase_failed) {
  if (payment_ || !CanBeBought()) return Invoke(on_purchase_failed);
  payment_ = Payment{std::move(on_purchase_finished_successfully), std::move(on_purchase_failed), {}};
  switch (buy_method) {
    case BuyMethod::IAP:
      return TryPurchaseWithIAP();
    case BuyMethod::RV:
      return TryPurchaseWithRV();
    case BuyMethod::FREE:
      return TryPurchaseForFree();
    case BuyMethod::InGameCurrency:
      return TryPurchaseWithInGameCurrency();
  }
}

void ProductData::TryPurchaseWithIAP() {
  if (!CanBeBoughtWithIAP()) return RefusePayment("IAP");
  Store& store = Store::Instance();
  // The store's signals speak for every product, hence the id check in both handlers. They are
  // subscribed before the request goes out, so an answer given inside Purchase is heard too.
  payment_->answers +=
      store.purchase_succeeded.Subscribe([this](const StoreProduct& bought, const StoreTransaction& transaction) {
        if (bought.id == product_id) OnPurchasePricePaidSuccessfully(transaction.id);
      });
  payment_->answers += store.purchase_failed.Subscribe([this](const PurchaseError& error, const StoreProduct& refused) {
    if (refused.id == product_id) OnStoreError(error, refused);
  });
  PurchaseStarted(*this);
  store.Purchase(*IAPProduct());
}

// A product that the store already holds as owned counts as paid: it takes the whole success path,
// but with no transaction to settle.
void ProductData::OnStoreError(const PurchaseError& error, const StoreProduct& store_product) {
  LogError("OnPurchaseFailedWithError {}, error: {}", store_product.id, error.message);
  if (error.kind != PurchaseError::Kind::AlreadyOwned) return OnErrorPayingPurchasePrice();
  LogInfo("Tried purchasing already-purchased non-consumable or subscription product. Restoring it instead.");
  OnPurchasePricePaidSuccessfully();
}

void ProductData::TryPurchaseWithRV() {
  if (!CanBeBoughtWithRv()) return RefusePayment("RV");
  Adverts& adverts = Adverts::Instance();
  // Whichever of these five answers comes first decides. EndPayment drops the rest, so a
  // rewarded_closed that follows rewarded is not taken for a failure. They must be subscribed
  // before the call at the end, which raises the two skip signals before it returns.
  for (Signal<>* paid : {&adverts.rewarded, &Shop().OnRvSkippedUsingRvTicket, &Shop().OnRvSkippedUsingAllAdsRemoval}) {
    payment_->answers += paid->Subscribe([this] { OnPurchasePricePaidSuccessfully(); });
  }
  for (Signal<>* unpaid : {&adverts.rewarded_failed_to_show, &adverts.rewarded_closed}) {
    payment_->answers += unpaid->Subscribe([this] { OnErrorPayingPurchasePrice(); });
  }
  PurchaseStarted(*this);
  Shop().ShowRVOrGlimtWithRvTicket(reward_ad_tracking_location);
}

void ProductData::TryPurchaseForFree() {
  PurchaseStarted(*this);
  OnPurchasePricePaidSuccessfully();
}

void ProductData::TryPurchaseWithInGameCurrency() {
  if (!CanBeBoughtWithInGameCurrency()) return RefusePayment("in-game currency");
  // Sent before the provider is asked, so a price that can't be paid still ends a started
  // purchase, with OnPurchaseFailed and PurchaseFinished(false).
  PurchaseStarted(*this);
  if (!in_game_currency_provider->TryPurchase(*this)) return OnErrorPayingPurchasePrice();
  OnPurchasePricePaidSuccessfully();
}

// For payments turned down before PurchaseStarted: only the caller's failure callback runs, since
// listeners to the events never heard of a start.
void ProductData::RefusePayment(std::string_view means) {
  LogError("Can not purchase {} with {}.", product_id, means);
  Invoke(EndPayment().on_failure);
}

// Needs an open payment. It is emptied before any callback runs, so a callback may start the next
// purchase of this product. The answers are cleared first because the caller holds the returned
// payment for a while, and a late signal would otherwise arrive in the middle of it.
ProductData::Payment ProductData::EndPayment() {
  payment_->answers.Clear();
  return *std::exchange(payment_, std::nullopt);
}

// The goods are given and saved before anyone is told, so callbacks and listeners see the purchase
// already recorded. PurchaseFinished comes last: after the result pop-up closes, if there is one,
// and then after the reward screen hides.
void ProductData::OnPurchasePricePaidSuccessfully(std::string_view transaction_id) {
  const Payment payment = EndPayment();
  const GrantedRewards granted = GivePurchase(transaction_id);
  Invoke(payment.on_success);
  OnPurchaseSuccess(*this);
  IAPResultPopup* popup = Shop().TryShowIAPResultPopup(/*is_success=*/true);
  if (!popup) return TryShowConfirmationDialog(granted);
  popup->OnClose.Add([this, granted] { TryShowConfirmationDialog(granted); });
}

void ProductData::OnErrorPayingPurchasePrice() {
  Invoke(EndPayment().on_failure);
  OnPurchaseFailed(*this);
  PurchaseFinished(*this, false);
  Shop().TryShowIAPResultPopup(/*is_success=*/false);
}

// Unlike GivePurchase, this neither counts towards the limitations nor settles a transaction.
ProductData::GrantedRewards ProductData::RestorePurchase() {
  GrantedRewards granted = GrantRewards();
  RecordPurchase();
  SaveWhatWasBought();
  OnPurchaseSuccess(*this);
  return granted;
}

ProductData::GrantedRewards ProductData::DeliverPurchase(std::string_view transaction_id) {
  GrantedRewards granted = GivePurchase(transaction_id);
  OnPurchaseSuccess(*this);
  return granted;
}

ProductData::GrantedRewards ProductData::GivePurchase(std::string_view transaction_id) {
  GrantedRewards granted = GrantRewards();
  RecordPurchase();
  if (limitations_) limitations_->OnProductPurchased();
  // Ahead of the save, so that the id and the goods are kept together. Were the id kept later, a
  // kill in between would leave goods given under an unknown transaction, and the next start would
  // give them again.
  Shop().SettleTransaction(transaction_id);
  SaveWhatWasBought();
  return granted;
}

ProductData::GrantedRewards ProductData::GrantRewards() const {
  const RewardSource source{product_id, buy_method, "iap_product", ResourceFlowReason::InAppPurchase};
  GrantedRewards granted;
  for (const auto& reward : rewards) std::ranges::move(reward->GrantReward(source), std::back_inserter(granted));
  return granted;
}

void ProductData::RecordPurchase() {
  last_purchased_time_.Set(DateTime::UtcNow());
  SetPurchasedTimesCount(PurchasedTimesCount() + 1);
  DisableRelatedProducts();
}

void ProductData::DisableRelatedProducts() {
  for (ProductData* other : disabled_products) other->DisableByOtherProduct();
}

void ProductData::TryShowConfirmationDialog(const GrantedRewards& granted_rewards) {
  const bool wants_screen = has_confirmation_dialog && !granted_rewards.empty();
  ShopRewardScreenView* screen = wants_screen ? Shop().TryShowVornPurchaseRewardScreenView() : nullptr;
  if (!screen) return PurchaseFinished(*this, true);
  reward_screen_hidden_ = screen->OnHideCompletedEvent.Subscribe([this] {
    // Makes the handler run once; the screen also serves other purchases, and hiding it after one
    // of those must not finish this one again.
    reward_screen_hidden_.Reset();
    PurchaseFinished(*this, true);
  });
  screen->SetProductData(granted_rewards, {}, "Reward obtained!");
}

}  // namespace brim
