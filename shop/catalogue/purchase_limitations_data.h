// When a product may be bought and shown: how often, after what wait, and within which window. A product owns its
// limitation; until the product has initialised it, every answer is no.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shop/catalogue/save_data.h"

namespace brim {

class ProductData;

enum class RepeatPurchaseStrategies { Unlimited, OneTimePurchaseOnly, OnePerDay, OnePerTwelveHours };

// A product that is blocked and not hidden is shown disabled, with a countdown or the fallback text.
struct PurchaseLimitationRules {
  // For the log.
  std::string name;
  RepeatPurchaseStrategies repeat_purchase_strategy = RepeatPurchaseStrategies::Unlimited;
  // With Unlimited only.
  bool has_cooldown_on_purchase = false;
  int cooldown_duration_in_seconds = 0;
  bool is_hidden_if_on_cooldown = false;
  bool is_hidden_if_one_time_purchase_already_purchased = true;
  DateTimeKind daily_purchase_date_time_kind = DateTimeKind::Local;
  // Also holds for the twelve-hour rule.
  bool is_hidden_if_one_per_day_already_purchased = false;
  bool is_time_limited_offer = false;
  int time_limited_offer_duration_in_seconds = 0;
  // The window opens by itself the first time that every other rule allows the purchase.
  bool set_time_limited_offer_start_time_as_soon_as_product_becomes_available_if_not_done_before = false;
  bool is_hidden_if_time_limited_offer_timed_out = true;
  std::string limitation_fallback_info_text = "Disabled";
};

class PurchaseLimitationsData {
 public:
  explicit PurchaseLimitationsData(PurchaseLimitationRules rules) : rules_(std::move(rules)) {}
  virtual ~PurchaseLimitationsData() = default;

  const PurchaseLimitationRules& rules() const { return rules_; }
  bool IsInitialized() const { return product_data_ != nullptr; }

  virtual void Initialize(ProductData& product_data);
  // Either may open the offer's window.
  virtual bool CanBeDisplayed();
  virtual bool CanPurchaseProduct();
  virtual void OnProductPurchased();
  // The product has seen CanPurchaseProduct change. This is what forgets a window that has ended, so that of a plain
  // offer stays over for good if it ends while the game is closed.
  virtual void LimitationsStateChanged(bool previous_state, bool new_state);

  // The time until the next purchase, or the fallback text.
  std::string GetLimitationInfoText() const;

  // --- Repeating

  bool IsOneTimePurchaseOnly() const { return Repeats(RepeatPurchaseStrategies::OneTimePurchaseOnly); }
  bool IsDailyOffer() const { return Repeats(RepeatPurchaseStrategies::OnePerDay); }
  bool IsTwelveHourOffer() const { return Repeats(RepeatPurchaseStrategies::OnePerTwelveHours); }
  bool HasWaitBetweenPurchases() const;
  bool RequiresUpdateCheckForLimitationStateChanged() const;
  // The time left of the cooldown, or none.
  std::optional<TimeSpan> IsInCooldown() const;
  bool CheckCooldown() const { return !IsInCooldown(); }
  bool HasAlreadyBeenPurchasedToday() const;
  bool HasBeenPurchasedInLastTwelveHours() const;

  // --- The window of a time-limited offer, from its start up to but not including its end

  virtual int TimeLimitedOfferDurationInSeconds() const { return rules_.time_limited_offer_duration_in_seconds; }
  std::optional<DateTime> TryGetTimeLimitedOfferEndDate() const;
  // None unless the window is running.
  std::optional<TimeSpan> TryGetTimeLimitedOfferLeftTimeSpan() const;
  // True unless a window has ended.
  bool CheckDate() const;
  void SetTimeLimitedOfferStartTimeIfNotDoneBefore();
  void ForceSetTimeLimitedOfferStartTime();
  void DoSetTimeLimitedOfferStartTimeAsSoonAsProductBecomesAvailableIfNotDoneBefore();
  void DeletePurchaseLimitationStoredState();

 protected:
  virtual bool CanSetTimeLimitedOfferStartTimeAsSoonAsProductBecomesAvailableIfNotDoneBefore() const { return true; }
  bool IsInitializedOrReturnError() const;
  bool IsTimeLimitedOfferInActiveTimeSpan() const;
  const ProductData& product() const { return *product_data_; }

 private:
  bool Repeats(RepeatPurchaseStrategies strategy) const { return rules_.repeat_purchase_strategy == strategy; }
  bool IsSoldOut() const;
  // The time left until a daily or twelve-hour product is on sale again, or none.
  std::optional<TimeSpan> TimeUntilRestock() const;
  void ResetWindow(std::string_view occasion);

  PurchaseLimitationRules rules_;
  ProductData* product_data_ = nullptr;
  std::optional<SaveDataDateTime> offer_start_;
};

// Also depends on what else the player has bought, by any method.
class OtherProductsBoughtPurchaseLimitationsData final : public PurchaseLimitationsData {
 public:
  enum class Strategies { All, Any, None };
  struct Group {
    Strategies bought_requirement = Strategies::All;
    std::vector<ProductData*> products;
  };

  OtherProductsBoughtPurchaseLimitationsData(PurchaseLimitationRules rules, std::vector<Group> requirements)
      : PurchaseLimitationsData(std::move(rules)), requirements_(std::move(requirements)) {}

  bool CanBeDisplayed() override;
  bool CanPurchaseProduct() override;
  bool FulfillsSpecificRequirements() const;

 private:
  bool CanSetTimeLimitedOfferStartTimeAsSoonAsProductBecomesAvailableIfNotDoneBefore() const override {
    return FulfillsSpecificRequirements();
  }

  std::vector<Group> requirements_;
};

}  // namespace brim
