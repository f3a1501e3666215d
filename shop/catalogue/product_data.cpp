/*
 * Works out whether a product can be had, what it costs and how its price reads, and tells
 * listeners when those answers about availability change. The constructor prepares the stored
 * values, and Initialize must then run before the state means anything. Each state question
 * combines the product's own means of payment with its limitations, if it has any. UpdateState
 * puts these questions again as time passes and compares them with the last answers, while the
 * purchase count in the stored settings feeds both the price and the ownership checks.
 */
#include "shop/catalogue/product_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/services/adverts.h"
#include "platform/services/services_kit.h"
#include "platform/services/store.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"
#include "shop/catalogue/in_game_currency_provider.h"
#include "shop/catalogue/purchase_limitations_data.h"
#include "shop/purchase/shop_manager.h"
#include "shop/rewards/reward_hooks.h"

namespace brim {
namespace {

// The stored values of existing players sit under these keys, so changing the text, or a product's
// identifier, would leave them behind.
constexpr std::string_view KEY_PRODUCT_PURCHASED_TIMES =
    "com.dodaridid.vorn-purchase-store.purchased-product-times.{0}";
constexpr std::string_view KEY_LAST_PURCHASED_TIME = "com.dodaridid.vorn-purchase-store.last-purchased-time.{0}";
constexpr std::string_view KEY_DISABLED_BY_OTHER_PRODUCT =
    "com.dodaridid.vorn-purchase-store.disabled-by-other-product.{0}";

struct Discount {
  float original_price;
  float fraction;
};

// Only an IAP product that the store lists can have a discount, because both kinds start from the
// store's price.
std::optional<Discount> DiscountOf(const ProductData& product) {
  const StoreProduct* listed = product.IAPProduct();
  if (!listed) return std::nullopt;
  if (product.discount_type == DiscountTypes::FixedPercent && product.discount > 0) {
    // The store's price is the reduced one, so the original is worked back from it: 2.99 at 0.25
    // off gives 2.99 / 0.75, about 3.99.
    return Discount{listed->price / (1 - product.discount), product.discount};
  }
  // The original must be above the store's price, which keeps the fraction between 0 and 1: 4.99
  // against 2.99 gives about 0.4.
  if (product.discount_type == DiscountTypes::FixedOriginalPrice && product.original_price > listed->price) {
    return Discount{product.original_price, (product.original_price - listed->price) / product.original_price};
  }
  return std::nullopt;
}

}  // namespace

// The base takes the definition before the members are built, so GetStoredKey can already read
// product_id here. The parameter has been moved from by then.
ProductData::ProductData(ProductDefinition definition)
    : ProductDefinition(std::move(definition)),
      purchased_times_key_(GetStoredKey(KEY_PRODUCT_PURCHASED_TIMES)),
      last_purchased_time_(GetStoredKey(KEY_LAST_PURCHASED_TIME)),
      disabled_by_other_product_(GetStoredKey(KEY_DISABLED_BY_OTHER_PRODUCT)) {
  last_purchased_time_.Initialize();
  disabled_by_other_product_.Initialize();
}

// Defined here because the header only declares PurchaseLimitationsData, and the unique_ptr needs
// the full type to delete it.
ProductData::~ProductData() = default;

void ProductData::SetPurchaseLimitations(std::unique_ptr<PurchaseLimitationsData> limitations) {
  limitations_ = std::move(limitations);
}

const StoreProduct* ProductData::IAPProduct() const {
  return buy_method == BuyMethod::IAP ? Store::Instance().FindProduct(product_id) : nullptr;
}

void ProductData::Initialize() {
  has_initialize_run_ = true;
  // With these cleared, the next UpdateState is not held back by an earlier second, and reports a
  // product that is already buyable as a change.
  previous_check_time_ = 0;
  previous_can_be_purchased_state_ = false;
  previous_limitation_can_purchase_product_state_ = false;
  if (limitations_) limitations_->Initialize(*this);
  for (const auto& reward : rewards) {
    // Only rewards that implement the hook are told which product they belong to.
    if (auto* hook = dynamic_cast<IInitializesWithProductData*>(reward.get())) hook->Initialize(*this);
  }
}

void ProductData::UpdateState() {
  const int second = static_cast<int>(Clock::Instance().now(TimeBase::Real));
  // The second is recorded only once the product is initialised, so one that is still waiting is
  // tried again on the next call. Times 12.2 and 12.9 both give 12, and the later call returns
  // here.
  if (second <= previous_check_time_ || !IsInitialized()) return;
  previous_check_time_ = second;

  if (limitations_) {
    const bool allowed = limitations_->CanPurchaseProduct();
    // exchange stores the new answer before the listeners run and hands back the old one. Inside
    // the branch the two differ, so !allowed is the previous state.
    if (std::exchange(previous_limitation_can_purchase_product_state_, allowed) != allowed) {
      OnPurchaseLimitationStateChanged(*this);
      limitations_->LimitationsStateChanged(!allowed, allowed);
    }
    const bool visible = limitations_->CanBeDisplayed();
    if (std::exchange(previous_visible_state_, visible) != visible) VisibilityChanged(*this);
  }
  // Asked after the limitations have reacted to their own change, so the answer takes in whatever
  // they reset.
  const bool buyable = CanBeBought();
  if (std::exchange(previous_can_be_purchased_state_, buyable) != buyable) PurchasabilityChanged(*this);
}

// --- State

bool ProductData::IsInitialized() const {
  // Every product needs its own Initialize and its limitations. Beyond that, IAP waits for the
  // store and RV for the services kit, while the other methods wait for nothing more.
  if (!has_initialize_run_ || !AreLimitationsInitialized()) return false;
  if (buy_method == BuyMethod::IAP) return Store::Instance().IsInitialized();
  if (buy_method == BuyMethod::RV) return ServicesKit::Instance().IsInitialized();
  return true;
}

bool ProductData::AreLimitationsInitialized() const { return !limitations_ || limitations_->IsInitialized(); }

bool ProductData::LimitationsAllowPurchase() const { return !limitations_ || limitations_->CanPurchaseProduct(); }

// Null both for a product without limitations and for one not initialised yet, so the time-limited
// calls below do nothing or return none in either case.
PurchaseLimitationsData* ProductData::ReadyLimitations() const {
  return IsInitialized() ? limitations_.get() : nullptr;
}

ProductData::States ProductData::GetState() const {
  if (!IsInitialized()) return States::NotInitialized;
  // The product's own obstacle comes first and hides the limitation's. It also means that a
  // product that cannot be paid for does not open an offer's window from here.
  if (!CanBeBoughtWithoutConsideringLimitations()) return States::CanNotBePurchasedBecauseOfProduct;
  return LimitationsAllowPurchase() ? States::CanBePurchased : States::CanNotBePurchasedBecauseOfLimitations;
}

bool ProductData::CanBeBoughtWithoutConsideringLimitations() const {
  switch (buy_method) {
    case BuyMethod::IAP:
      return CanBeBoughtWithIAPWithoutConsideringLimitations();
    case BuyMethod::RV:
      return CanBeBoughtWithRvWithoutConsideringLimitations();
    case BuyMethod::InGameCurrency:
      return CanBeBoughtWithInGameCurrencyWithoutConsideringLimitations();
    case BuyMethod::FREE:
      break;
  }
  return true;
}

ProductData::VisualStates ProductData::GetVisualState() const {
  // Only the limitations can hide an initialised product. One that is merely too expensive stays
  // visible as Disabled.
  if (!IsInitialized() || (limitations_ && !limitations_->CanBeDisplayed())) return VisualStates::Hidden;
  return CanBeBought() ? VisualStates::Enabled : VisualStates::Disabled;
}

bool ProductData::IsRequiringInfoTextRefreshEverySecond() const {
  // LimitationsAllowPurchase is true when there are no limitations, so the pointer is followed
  // only when it is set.
  return IsOnDisabledState() && !LimitationsAllowPurchase() && limitations_->HasWaitBetweenPurchases();
}

bool ProductData::RequiresUpdateCheckForLimitationStateChanged() const {
  return limitations_ && limitations_->RequiresUpdateCheckForLimitationStateChanged();
}

bool ProductData::IsIAPProductBought() const {
  if (!IsInitialized() || buy_method != BuyMethod::IAP) return false;
  // The search climbs through bundles of bundles, so the containment lists must not form a loop.
  return HasEverBeenPurchased() || std::ranges::any_of(contained_in_products, &ProductData::IsIAPProductBought);
}

bool ProductData::CanBeBoughtWithIAPWithoutConsideringLimitations() const { return IAPProduct() != nullptr; }

bool ProductData::CanBeBoughtWithRvWithoutConsideringLimitations() const {
  // A skip ticket stands in for an advert, so the product stays available when none is ready.
  return (buy_method == BuyMethod::RV && Adverts::Instance().IsRewardedAvailable()) ||
         VornPurchaseShopManager::Instance()->SkipRvTicketBalance() > 0;
}

bool ProductData::CanBeBoughtWithInGameCurrencyWithoutConsideringLimitations() const {
  // The method is tested first because the provider is null by default. A product sold for in-game
  // currency must have one set.
  return buy_method == BuyMethod::InGameCurrency && in_game_currency_provider->CanBePurchased(*this);
}

bool ProductData::CanBeBoughtWithIAP() const {
  return CanBeBoughtWithIAPWithoutConsideringLimitations() && LimitationsAllowPurchase();
}

bool ProductData::CanBeBoughtWithRv() const {
  return CanBeBoughtWithRvWithoutConsideringLimitations() && LimitationsAllowPurchase();
}

bool ProductData::CanBeBoughtWithInGameCurrency() const {
  return CanBeBoughtWithInGameCurrencyWithoutConsideringLimitations() && LimitationsAllowPurchase();
}

// --- Prices and texts

int ProductData::InGameCurrencyCost() const {
  // A price that wrapped round would pay the player.
  const std::int64_t cost = in_game_currency_cost + std::int64_t{incremental_cost_per_purchase} * PurchasedTimesCount();
  // The price moves with each purchase: 100 with an increment of 25 costs 175 after three. A
  // negative increment stops at 0.
  return static_cast<int>(std::clamp<std::int64_t>(cost, 0, std::numeric_limits<int>::max()));
}

std::string ProductData::PurchaseCostFormattedString() const {
  switch (buy_method) {
    case BuyMethod::InGameCurrency:
      return in_game_currency_provider->GetPurchaseCostFormattedString(in_game_currency_id, InGameCurrencyCost());
    case BuyMethod::FREE:
      return "Free";
    case BuyMethod::RV:
      return "<sprite name=rv> Free";
    case BuyMethod::IAP:
      break;
  }
  const StoreProduct* listed = IAPProduct();
  return listed ? listed->price_text : "";
}

std::string ProductData::GetFormattedPriceOrLimitationText() const {
  // This state is reached only through limitations that refused, so limitations_ is set here.
  if (GetState() == States::CanNotBePurchasedBecauseOfLimitations) return limitations_->GetLimitationInfoText();
  return PurchaseCostFormattedString();
}

std::string ProductData::GetPurchaseLimitationInfoText() const {
  return limitations_ && IsOnDisabledState() ? limitations_->GetLimitationInfoText() : "";
}

bool ProductData::HasDiscount() const { return DiscountOf(*this).has_value(); }

std::string ProductData::GetOriginalPriceFormattedString() const {
  const std::optional<Discount> offer = DiscountOf(*this);
  // Rounds to whole hundredths, 3.9867 to 3.99. The plain format adds no currency sign and drops
  // trailing zeros, so 4.50 reads "4.5".
  return offer ? fmt::format("{}", std::nearbyint(static_cast<double>(offer->original_price) * 100) / 100) : "";
}

std::string ProductData::GetDiscountFormattedString() const {
  const std::optional<Discount> offer = DiscountOf(*this);
  // Rounds to the nearest whole percent: a fraction of 0.4008 reads "40% off".
  return offer ? fmt::format("{}% off", std::lrint(offer->fraction * 100)) : "";
}

// --- Time-limited offers

void ProductData::SetTimeLimitedOfferStartTimeIfNotDoneBefore() {
  if (ReadyLimitations()) limitations_->SetTimeLimitedOfferStartTimeIfNotDoneBefore();
}

void ProductData::ForceSetTimeLimitedOfferStartTime() {
  if (ReadyLimitations()) limitations_->ForceSetTimeLimitedOfferStartTime();
}

std::optional<TimeSpan> ProductData::TryGetTimeLimitedOfferLeftTimeSpan() const {
  return ReadyLimitations() ? limitations_->TryGetTimeLimitedOfferLeftTimeSpan() : std::nullopt;
}

std::optional<DateTime> ProductData::TryGetTimeLimitedOfferEndDate() const {
  return ReadyLimitations() ? limitations_->TryGetTimeLimitedOfferEndDate() : std::nullopt;
}

// --- What is stored

std::string ProductData::GetStoredKey(std::string_view key_format) const {
  // The format arrives as an argument, so fmt cannot check it at compile time and needs runtime().
  return fmt::format(fmt::runtime(key_format), product_id);
}

int ProductData::PurchasedTimesCount() const { return StoredSettings::Instance().GetInt(purchased_times_key_); }

void ProductData::SetPurchasedTimesCount(int count) { StoredSettings::Instance().SetInt(purchased_times_key_, count); }

void ProductData::DeleteStoredState() {
  // Does nothing before the product is initialised. What UpdateState last saw is kept, so its next
  // check can report the changes this causes.
  if (!IsInitialized()) return;
  StoredSettings::Instance().DeleteKey(purchased_times_key_);
  if (limitations_) limitations_->DeletePurchaseLimitationStoredState();
  last_purchased_time_.DeleteStoredValue();
  disabled_by_other_product_.DeleteStoredValue();
}

ProductData* FirstThatCanBeBought(const std::vector<ProductData*>& products) {
  // List order is the priority. The search stops at the first match, so later candidates are not
  // asked and their windows are not opened by it. Entries must not be null; an empty list gives
  // none.
  const auto found = std::ranges::find_if(products, &ProductData::CanBeBought);
  return found == products.end() ? nullptr : *found;
}

}  // namespace brim
