// Limitations that bring an offer out when the player is ready for it. The moment the conditions hold opens the
// offer's window, and the coin and lives conditions are not asked again while it runs. Such a product is shown exactly
// when it can be bought.
#pragma once

#include "platform/base/signal.h"
#include "platform/routines/routine.h"
#include "shop/catalogue/purchase_limitations_data.h"

namespace brim {

struct CoinUsageOnCurrentDayUpdatedEvent;
struct CoinUsageOnCurrentDayResetEvent;

// A condition without a value is off.
struct OfferTrigger {
  // 0-based.
  std::optional<int> unlocked_at_level_reached_index;
  std::optional<int> minimum_occurrence_of_coin_usage_on_day;
  std::optional<int> maximum_amount_of_lives_to_be_available;
  // Each must have been bought.
  std::vector<ProductData*> previous_purchase_requirement_products;
};

class PurchaseLimitationsTriggerOfferBrimtower : public PurchaseLimitationsData {
 public:
  PurchaseLimitationsTriggerOfferBrimtower(PurchaseLimitationRules rules, OfferTrigger trigger)
      : PurchaseLimitationsData(std::move(rules)), trigger_(std::move(trigger)) {}

  void Initialize(ProductData& product_data) override;
  bool CanBeDisplayed() override { return IsTimeLimitedOfferInActiveTimeSpanOrCanPurchaseConditionsAreMet(); }
  bool CanPurchaseProduct() override { return IsTimeLimitedOfferInActiveTimeSpanOrCanPurchaseConditionsAreMet(); }
  void LimitationsStateChanged(bool previous_state, bool new_state) override;

  bool IsUnlockedAtLevelReached() const { return trigger_.unlocked_at_level_reached_index.has_value(); }
  virtual int UnlockedAtLevelReachedIndex() const { return trigger_.unlocked_at_level_reached_index.value_or(0); }
  bool HasMinimumOccurrenceOfCoinUsagePerDay() const {
    return trigger_.minimum_occurrence_of_coin_usage_on_day.has_value();
  }

  bool IsLevelReachedLimitationFulfilled() const;
  bool IsMinimumOccurrenceOfCoinUsagePerDayFulfilled() const;
  bool IsMaximumAmountOfLivesToBeAvailableFulfilled() const;
  bool IsPreviousPurchaseRequirementFulfilled() const;

  // The spendings counted for this offer since the day, or the offer's state, last changed.
  int OccurrenceOfCoinUsagePerDayCounter() const;
  void SetOccurrenceOfCoinUsagePerDayCounter(int count);

 private:
  bool IsTimeLimitedOfferInActiveTimeSpanOrCanPurchaseConditionsAreMet();
  Routine FinishInitializing();
  void OnCoinUsageOccurrenceOnDayUpdate(const CoinUsageOnCurrentDayUpdatedEvent& event);
  void OnCoinUsageOccurrenceOnDayReset(const CoinUsageOnCurrentDayResetEvent& event);

  OfferTrigger trigger_;
  std::string counter_key_;
  Subscriptions coin_usage_;
};

// These two take the level and the window's length from remote settings.
class PurchaseLimitationsOfferGoldenPot final : public PurchaseLimitationsTriggerOfferBrimtower {
 public:
  using PurchaseLimitationsTriggerOfferBrimtower::PurchaseLimitationsTriggerOfferBrimtower;

  int UnlockedAtLevelReachedIndex() const override;
  int TimeLimitedOfferDurationInSeconds() const override;
};

class PurchaseLimitationsOfferLuckyLives final : public PurchaseLimitationsTriggerOfferBrimtower {
 public:
  using PurchaseLimitationsTriggerOfferBrimtower::PurchaseLimitationsTriggerOfferBrimtower;

  int UnlockedAtLevelReachedIndex() const override;
  int TimeLimitedOfferDurationInSeconds() const override;
};

}  // namespace brim
