/*
 * Decides when a triggered offer comes out, and counts the coin spending that can bring it out.
 * Setting up has two stages: the counter's key is made at once, and a routine then waits for the
 * event service before it deals with an expired window and subscribes. Events raise the counter in
 * the stored settings, while a new day or a change of the offer's state returns it to zero.
 * Showing and buying put the same question, which reads that counter.
 */
#include "shop/catalogue/offer_triggers.h"

#include <algorithm>
#include <limits>

#include "core/events/event_service.h"
#include "core/events/player_events.h"
#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "platform/storage/stored_settings.h"
#include "shop/purchase/shop_manager.h"

namespace brim {
namespace {

using TriggerOffer = PurchaseLimitationsTriggerOfferBrimtower;

constexpr std::string_view OccurrenceOfCoinUsagePerDayCounterKey = "{0}.OccurrenceOfCoinUsagePerDay";

// Negative hours count as 0, and the top is cut before multiplying so that the product fits an
// int: at most 596523 hours, or 2147482800 seconds.
int HoursInSeconds(int hours) {
  constexpr int kSecondsPerHour = 3600;
  return std::clamp(hours, 0, std::numeric_limits<int>::max() / kSecondsPerHour) * kSecondsPerHour;
}

}  // namespace

void TriggerOffer::Initialize(ProductData& product_data) {
  PurchaseLimitationsData::Initialize(product_data);
  // The key must be ready before the routine starts, because the routine may reset the counter
  // under it.
  counter_key_ = product().GetStoredKey(OccurrenceOfCoinUsagePerDayCounterKey);
  VornPurchaseShopManager::Instance()->StartRoutine(FinishInitializing());
}

// The store answers before the services exist, and before the remote settings that say how long a window is.
Routine TriggerOffer::FinishInitializing() {
  while (!EventService::Instance()) co_await NextFrame();

  // Nobody saw the end of a window that ran out while the game was closed, and it would keep the offer away for good.
  if (!CheckDate()) LimitationsStateChanged(true, false);

  // A second Initialize must not subscribe again, or each spending would be counted twice. An
  // offer without a coin condition needs no events.
  if (!HasMinimumOccurrenceOfCoinUsagePerDay() || !coin_usage_.IsEmpty()) co_return;
  coin_usage_ += events::Subscribe(this, &TriggerOffer::OnCoinUsageOccurrenceOnDayUpdate);
  coin_usage_ += events::Subscribe(this, &TriggerOffer::OnCoinUsageOccurrenceOnDayReset);
}

bool TriggerOffer::IsTimeLimitedOfferInActiveTimeSpanOrCanPurchaseConditionsAreMet() {
  if (!IsInitializedOrReturnError()) return false;
  // A running window stands in for the coin and lives conditions only. The level and the earlier
  // purchases are still asked while it runs.
  const bool is_due = IsTimeLimitedOfferInActiveTimeSpan() || (IsMinimumOccurrenceOfCoinUsagePerDayFulfilled() &&
                                                               IsMaximumAmountOfLivesToBeAvailableFulfilled());
  // The base is asked last, because asking it opens the window.
  return is_due && IsLevelReachedLimitationFulfilled() && IsPreviousPurchaseRequirementFulfilled() &&
         PurchaseLimitationsData::CanPurchaseProduct();
}

void TriggerOffer::LimitationsStateChanged(bool previous_state, bool new_state) {
  PurchaseLimitationsData::LimitationsStateChanged(previous_state, new_state);
  // A change in either direction clears the count, so once a window has closed the player must
  // spend up to the minimum again to bring the offer back.
  if (!HasMinimumOccurrenceOfCoinUsagePerDay()) return;
  SetOccurrenceOfCoinUsagePerDayCounter(0);
  LogInfo("[Offer] Limitations state changed: {0}, reset to: {1}", product().ProductID(),
          OccurrenceOfCoinUsagePerDayCounter());
}

bool TriggerOffer::IsLevelReachedLimitationFulfilled() const {
  const PlayerService* player = PlayerService::Instance();
  // No player means no offer, even without a level condition. The trigger's own value switches the
  // condition on, and the virtual index supplies the level, so a subclass's remote level counts
  // only when the trigger has one.
  return player && (!IsUnlockedAtLevelReached() || player->GetLevel() >= UnlockedAtLevelReachedIndex());
}

bool TriggerOffer::IsMinimumOccurrenceOfCoinUsagePerDayFulfilled() const {
  const std::optional<int>& minimum = trigger_.minimum_occurrence_of_coin_usage_on_day;
  return PlayerService::Instance() && (!minimum || OccurrenceOfCoinUsagePerDayCounter() >= *minimum);
}

bool TriggerOffer::IsMaximumAmountOfLivesToBeAvailableFulfilled() const {
  const std::optional<int>& maximum = trigger_.maximum_amount_of_lives_to_be_available;
  if (!maximum) return true;
  const PlayerService* player = PlayerService::Instance();
  const LivesService* lives = LivesService::Instance();
  // Unlimited lives fail the condition whatever the number held. With a maximum of 0, the player
  // must have run out.
  return player && lives && !lives->IsUnlimitedLivesActive() && player->GetLives() <= *maximum;
}

bool TriggerOffer::IsPreviousPurchaseRequirementFulfilled() const {
  // An empty list passes, so an offer that requires no purchase is not held back.
  return std::ranges::all_of(trigger_.previous_purchase_requirement_products, &ProductData::HasEverBeenPurchased);
}

int TriggerOffer::OccurrenceOfCoinUsagePerDayCounter() const { return StoredSettings::Instance().GetInt(counter_key_); }

void TriggerOffer::SetOccurrenceOfCoinUsagePerDayCounter(int count) {
  LogInfo("[Offer] {0} new Occurrence Of Coin Usage Per Day: '{1}'", product().ProductID(), count);
  StoredSettings::Instance().SetInt(counter_key_, count);
}

void TriggerOffer::OnCoinUsageOccurrenceOnDayUpdate(const CoinUsageOnCurrentDayUpdatedEvent& event) {
  if (!IsPreviousPurchaseRequirementFulfilled()) return;
  // The event carries running totals, so only the difference is added: from 3 to 5 adds 2.
  // Spending before the required purchases were made is not counted.
  const int spendings = event.new_occurance_amount - event.previous_occurance_amount;
  SetOccurrenceOfCoinUsagePerDayCounter(OccurrenceOfCoinUsagePerDayCounter() + spendings);
}

void TriggerOffer::OnCoinUsageOccurrenceOnDayReset(const CoinUsageOnCurrentDayResetEvent& /*event*/) {
  SetOccurrenceOfCoinUsagePerDayCounter(0);
  LogInfo("OnCoinUsageOccurrenceOnDayReset {0}, reset to: {1}", product().ProductID(),
          OccurrenceOfCoinUsagePerDayCounter());
}

int PurchaseLimitationsOfferGoldenPot::UnlockedAtLevelReachedIndex() const {
  return ABTestManager::Instance()->GoldenPotLevelAppearance();
}

int PurchaseLimitationsOfferGoldenPot::TimeLimitedOfferDurationInSeconds() const {
  return HoursInSeconds(ABTestManager::Instance()->GoldenPotDurationAfterTrigger());
}

int PurchaseLimitationsOfferLuckyLives::UnlockedAtLevelReachedIndex() const {
  return ABTestManager::Instance()->LuckyLivesLevelAppearance();
}

int PurchaseLimitationsOfferLuckyLives::TimeLimitedOfferDurationInSeconds() const {
  return HoursInSeconds(ABTestManager::Instance()->LuckyLivesDurationAfterTrigger());
}

}  // namespace brim
