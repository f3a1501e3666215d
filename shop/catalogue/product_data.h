// One entry of the shop's catalogue: what it costs and gives, whether it can be had now, and the purchase itself.
// Products last the whole run. Until the shop manager has initialised one, it is hidden and cannot be bought.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/signal.h"
#include "shop/catalogue/save_data.h"
#include "shop/catalogue/shop_display_data.h"
#include "shop/rewards/reward_data.h"

namespace brim {

class InGameCurrencyProvider;
class ProductData;
class PurchaseLimitationsData;
struct PurchaseError;
struct StoreProduct;

enum class DiscountTypes { None, FixedPercent, FixedOriginalPrice };

// What the designer says about a product.
struct ProductDefinition {
  // By which the catalogue refers to it.
  std::string name;
  // For an IAP product, the store's identifier.
  std::string product_id;
  std::string product_name;
  std::string product_description;
  Sprite product_image;

  BuyMethod buy_method = BuyMethod::IAP;
  DiscountTypes discount_type = DiscountTypes::None;
  // A fraction: 0.3 is 30% off.
  float discount = 0;
  float original_price = 0;
  std::string reward_ad_tracking_location;
  std::string in_game_currency_id;
  int in_game_currency_cost = 0;
  int incremental_cost_per_purchase = 0;
  const InGameCurrencyProvider* in_game_currency_provider = nullptr;

  // Each may be none, and then the section's choice holds.
  const ShopDisplayData* custom_display_data = nullptr;
  const ShopDisplayData* disabled_display_data = nullptr;
  std::optional<ProductTemplate> custom_product_prefab;
  bool use_alternative_section_prefab = false;
  // What the second button of its chest tile sells.
  ProductData* alternative_product_data = nullptr;

  // Whether the reward screen follows a purchase.
  bool has_confirmation_dialog = true;
  std::vector<std::unique_ptr<RewardData>> rewards;
  // Switched off for good by a purchase of this one.
  std::vector<ProductData*> disabled_products;
  // Bundles whose owner owns this one too.
  std::vector<ProductData*> contained_in_products;
};

class ProductData : public ProductDefinition {
 public:
  enum class States {
    NotInitialized,
    CanBePurchased,
    CanNotBePurchasedBecauseOfProduct,
    CanNotBePurchasedBecauseOfLimitations,
  };
  enum class VisualStates { Hidden, Enabled, Disabled };
  using GrantedRewards = std::vector<GrantedRewardData>;

  explicit ProductData(ProductDefinition definition);
  ~ProductData();
  ProductData(const ProductData&) = delete;
  ProductData& operator=(const ProductData&) = delete;

  const std::string& ProductID() const { return product_id; }
  // None for a product that may be bought at will.
  PurchaseLimitationsData* PurchaseLimitations() const { return limitations_.get(); }
  bool HasPurchaseLimitations() const { return limitations_ != nullptr; }
  void SetPurchaseLimitations(std::unique_ptr<PurchaseLimitationsData> limitations);
  // The store's record of an IAP product, or none.
  const StoreProduct* IAPProduct() const;

  // --- The shop manager's calls

  void Initialize();
  // Raises the three change events, at most once in each whole second of real time.
  void UpdateState();

  // --- State. Asking may start the window of a time-limited offer.

  bool IsInitialized() const;
  bool AreLimitationsInitialized() const;
  States GetState() const;
  bool CanBeBought() const { return GetState() == States::CanBePurchased; }
  bool CanBeBoughtWithoutConsideringLimitations() const;
  VisualStates GetVisualState() const;
  bool IsProductHidden() const { return GetVisualState() == VisualStates::Hidden; }
  bool IsOnDisabledState() const { return GetVisualState() == VisualStates::Disabled; }
  // Whether it is blocked by something that counts down.
  bool IsRequiringInfoTextRefreshEverySecond() const;
  bool RequiresUpdateCheckForLimitationStateChanged() const;
  // Itself, or a bundle that contains it.
  bool IsIAPProductBought() const;

  bool CanBeBoughtWithIAPWithoutConsideringLimitations() const;
  bool CanBeBoughtWithRvWithoutConsideringLimitations() const;
  bool CanBeBoughtWithInGameCurrencyWithoutConsideringLimitations() const;
  bool CanBeBoughtWithIAP() const;
  bool CanBeBoughtWithRv() const;
  bool CanBeBoughtWithInGameCurrency() const;

  // --- Prices and texts

  int InGameCurrencyCost() const;
  std::string PurchaseCostFormattedString() const;
  std::string GetFormattedPriceOrLimitationText() const;
  // Empty unless the product is shown disabled.
  std::string GetPurchaseLimitationInfoText() const;
  bool HasDiscount() const;
  // "3.99" and "25% off"; empty without a discount.
  std::string GetOriginalPriceFormattedString() const;
  std::string GetDiscountFormattedString() const;

  // --- Time-limited offers

  void SetTimeLimitedOfferStartTimeIfNotDoneBefore();
  void ForceSetTimeLimitedOfferStartTime();
  // None unless the window is running.
  std::optional<TimeSpan> TryGetTimeLimitedOfferLeftTimeSpan() const;
  // In universal time; none until the window has started.
  std::optional<DateTime> TryGetTimeLimitedOfferEndDate() const;

  // --- What is stored about it

  // `key_format` with its {0} replaced by the identifier.
  std::string GetStoredKey(std::string_view key_format) const;
  const std::string& GetPurchasedTimesKey() const { return purchased_times_key_; }
  int PurchasedTimesCount() const;
  void SetPurchasedTimesCount(int count);
  bool HasEverBeenPurchased() const { return PurchasedTimesCount() > 0; }
  // In universal time; the zero date for never.
  DateTime LastPurchasedTime() const { return last_purchased_time_.CachedDate(); }
  bool DisabledByOtherProduct() const { return disabled_by_other_product_.CachedBool(); }
  void DisableByOtherProduct() { disabled_by_other_product_.Set(true); }
  void DeleteStoredState();

  // --- Buying (shop/purchase/product_purchase.cpp)

  // Pays, grants, saves, and shows the result and the rewards. One of the callbacks runs, perhaps much later, so guard
  // what they capture. A product that cannot be bought, or is being paid for already, only calls `on_purchase_failed`.
  void TryPurchase(Action on_purchase_finished_successfully = {}, Action on_purchase_failed = {});
  // Grants, counts and saves a purchase made earlier. It shows nothing.
  GrantedRewards RestorePurchase();
  // Grants, counts and saves a store purchase that was charged and never given, as one not cut short would have, with
  // its transaction; it shows nothing and calls nobody back.
  GrantedRewards DeliverPurchase(std::string_view transaction_id);

  Signal<ProductData&> PurchaseStarted;
  // Paid or restored; the player has the rewards.
  Signal<ProductData&> OnPurchaseSuccess;
  Signal<ProductData&> OnPurchaseFailed;
  // With whether it succeeded, once its screens have gone.
  Signal<ProductData&, bool> PurchaseFinished;
  Signal<ProductData&> PurchasabilityChanged;
  Signal<ProductData&> VisibilityChanged;
  Signal<ProductData&> OnPurchaseLimitationStateChanged;

 private:
  // A payment that has begun and has no answer yet.
  struct Payment {
    Action on_success;
    Action on_failure;
    Subscriptions answers;
  };

  bool LimitationsAllowPurchase() const;
  // The limitations, once they may be asked.
  PurchaseLimitationsData* ReadyLimitations() const;

  void TryPurchaseWithIAP();
  void TryPurchaseWithRV();
  void TryPurchaseForFree();
  void TryPurchaseWithInGameCurrency();
  void RefusePayment(std::string_view means);
  void OnStoreError(const PurchaseError& error, const StoreProduct& store_product);
  Payment EndPayment();
  // With the store's transaction when the store charged.
  void OnPurchasePricePaidSuccessfully(std::string_view transaction_id = {});
  void OnErrorPayingPurchasePrice();
  // Grants, counts, keeps the transaction and saves: what a paid purchase gives, now or at a later start.
  GrantedRewards GivePurchase(std::string_view transaction_id);
  GrantedRewards GrantRewards() const;
  void RecordPurchase();
  void DisableRelatedProducts();
  void TryShowConfirmationDialog(const GrantedRewards& granted_rewards);

  std::unique_ptr<PurchaseLimitationsData> limitations_;
  std::string purchased_times_key_;
  SaveDataDateTime last_purchased_time_;
  SaveDataBool disabled_by_other_product_;
  bool has_initialize_run_ = false;

  // What UpdateState last saw, and in which second.
  int previous_check_time_ = 0;
  bool previous_can_be_purchased_state_ = false;
  bool previous_visible_state_ = false;
  bool previous_limitation_can_purchase_product_state_ = false;

  std::optional<Payment> payment_;
  Subscription reward_screen_hidden_;
};

// The first that can be bought now, or none: how an offer chooses among its candidates.
ProductData* FirstThatCanBeBought(const std::vector<ProductData*>& products);

}  // namespace brim
