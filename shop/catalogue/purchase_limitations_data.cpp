/*
 * Decides whether a product may be shown and bought, from its rules, its purchase history and one
 * stored date, the start of its offer window. Initialize has to come first: it ties the object to
 * one product and loads that date, and the other methods rest on both. CanPurchaseProduct goes
 * through the repeat, cooldown and other-product rules before it looks at the window, because it
 * may open the window itself. A purchase, or a change to unavailable once the window is over,
 * erases the start, after which a new window can be opened.
 */
#include "shop/catalogue/purchase_limitations_data.h"

#include <algorithm>

#include "platform/base/log.h"
#include "shop/catalogue/product_data.h"
#include "shop/catalogue/shop_time.h"
#include "shop/rewards/reward_hooks.h"

namespace brim {
namespace {

constexpr std::string_view KEY_TIME_LIMITED_OFFER_START_FORMAT =
    "com.dodaridid.vorn-purchase-store.time-limited-offer-start.{0}";
constexpr int kRestockHours = 12;

// The comparison is strict, so the moment itself no longer counts as waiting: for 12:00:00, a call
// at 11:59:50 gives ten seconds and one at 12:00:00 gives none. The cooldown, the twelve-hour wait
// and the window's end share this edge.
std::optional<TimeSpan> TimeUntil(DateTime utc) {
  const TimeSpan left = utc - DateTime::UtcNow();
  return left > TimeSpan() ? std::optional(left) : std::nullopt;
}

}  // namespace

void PurchaseLimitationsData::Initialize(ProductData& product_data) {
  // The same product may come again, which rereads the stored start. Another product is refused
  // and the first one stays bound, since the start held here is stored under a key taken from that
  // first product.
  if (product_data_ && product_data_ != &product_data) {
    return LogError("[VornPurchasesShop] Purchase limitations \"{}\" belong to {}, not to {}. Give each its own.",
                    rules_.name, product().ProductID(), product_data.ProductID());
  }
  offer_start_.emplace(product_data.GetStoredKey(KEY_TIME_LIMITED_OFFER_START_FORMAT)).Initialize();
  // Set last, because IsInitialized looks at this pointer alone and the methods that pass its
  // check use offer_start_ without testing it.
  product_data_ = &product_data;
}

bool PurchaseLimitationsData::IsInitializedOrReturnError() const {
  if (!IsInitialized()) {
    LogError("[Vorn Purchase Store] call Initialize before access methods on purchase limitations {}", rules_.name);
  }
  return IsInitialized();
}

bool PurchaseLimitationsData::CanBeDisplayed() {
  if (!IsInitialized()) return false;
  // CheckDate also passes when no window has been opened, so an offer that has not begun stays
  // visible.
  if (rules_.is_hidden_if_time_limited_offer_timed_out && !CheckDate()) return false;
  if (rules_.is_hidden_if_on_cooldown && IsInCooldown()) return false;
  if (rules_.is_hidden_if_one_time_purchase_already_purchased && IsSoldOut()) return false;
  if (rules_.is_hidden_if_one_per_day_already_purchased && TimeUntilRestock()) return false;
  return !product().DisabledByOtherProduct();
}

bool PurchaseLimitationsData::CanPurchaseProduct() {
  if (!IsInitializedOrReturnError()) return false;
  if (IsSoldOut() || TimeUntilRestock() || product().DisabledByOtherProduct() || IsInCooldown()) return false;
  if (!rules_.is_time_limited_offer) return true;
  // The rules above have all passed by now, so a product that is blocked by one of them does not
  // use up its window. A window opened here counts at once: the check below finds the whole
  // duration left and allows the purchase in the same call.
  if (rules_.set_time_limited_offer_start_time_as_soon_as_product_becomes_available_if_not_done_before) {
    DoSetTimeLimitedOfferStartTimeAsSoonAsProductBecomesAvailableIfNotDoneBefore();
  }
  return TryGetTimeLimitedOfferLeftTimeSpan().has_value();
}

void PurchaseLimitationsData::OnProductPurchased() {
  if (rules_.is_time_limited_offer) ResetWindow("purchased, ");
}

void PurchaseLimitationsData::LimitationsStateChanged(bool /*previous_state*/, bool new_state) {
  // A product can become unavailable while its window still runs, for instance through a cooldown.
  // The start is kept then, and the remaining time goes on counting.
  if (!new_state && rules_.is_time_limited_offer && !IsTimeLimitedOfferInActiveTimeSpan()) ResetWindow("");
}

std::string PurchaseLimitationsData::GetLimitationInfoText() const {
  if (!IsInitializedOrReturnError()) return {};
  // At most one of the two waits applies: a cooldown needs the Unlimited strategy, and a restock
  // wait needs the daily or the twelve-hour one.
  std::optional<TimeSpan> wait = IsInCooldown();
  if (!wait) wait = TimeUntilRestock();
  return wait ? TimerUtils::GetFormattedTimer(*wait) : rules_.limitation_fallback_info_text;
}

// --- Repeating

bool PurchaseLimitationsData::HasWaitBetweenPurchases() const {
  return rules_.has_cooldown_on_purchase || IsDailyOffer() || IsTwelveHourOffer();
}

bool PurchaseLimitationsData::RequiresUpdateCheckForLimitationStateChanged() const {
  return HasWaitBetweenPurchases() || rules_.is_time_limited_offer;
}

std::optional<TimeSpan> PurchaseLimitationsData::IsInCooldown() const {
  if (!IsInitialized() || !rules_.has_cooldown_on_purchase || !Repeats(RepeatPurchaseStrategies::Unlimited)) return {};
  // With a cooldown of 300 seconds and a purchase 200 seconds ago, 100 seconds are left.
  return TimeUntil(product().LastPurchasedTime().AddSeconds(rules_.cooldown_duration_in_seconds));
}

bool PurchaseLimitationsData::HasAlreadyBeenPurchasedToday() const {
  return IsInitializedOrReturnError() &&
         DateTimeUtils::IsToday(product().LastPurchasedTime(), rules_.daily_purchase_date_time_kind);
}

bool PurchaseLimitationsData::HasBeenPurchasedInLastTwelveHours() const {
  return IsInitializedOrReturnError() && TimeUntil(product().LastPurchasedTime().AddHours(kRestockHours));
}

bool PurchaseLimitationsData::IsSoldOut() const { return IsOneTimePurchaseOnly() && product().HasEverBeenPurchased(); }

// Callers check for a product first, as the twelve-hour branch reads it directly. That branch
// counts from the purchase: bought at 08:00, the product has five hours to go at 15:00. The daily
// branch follows the calendar instead, so a purchase at 23:50 is followed by a wait of ten
// minutes.
std::optional<TimeSpan> PurchaseLimitationsData::TimeUntilRestock() const {
  if (IsTwelveHourOffer()) return TimeUntil(product().LastPurchasedTime().AddHours(kRestockHours));
  if (IsDailyOffer() && HasAlreadyBeenPurchasedToday()) {
    return DateTimeUtils::TimeUntilTomorrow(rules_.daily_purchase_date_time_kind);
  }
  return std::nullopt;
}

// --- The window

std::optional<DateTime> PurchaseLimitationsData::TryGetTimeLimitedOfferEndDate() const {
  if (!IsInitializedOrReturnError() || !rules_.is_time_limited_offer || !offer_start_->HasCachedData()) return {};
  // Only the start is stored. The end is worked out at each call, so a change of duration also
  // moves the end of a window that is already running.
  return offer_start_->CachedDate().AddSeconds(TimeLimitedOfferDurationInSeconds());
}

std::optional<TimeSpan> PurchaseLimitationsData::TryGetTimeLimitedOfferLeftTimeSpan() const {
  const std::optional<DateTime> end = TryGetTimeLimitedOfferEndDate();
  // If the clock has been set back to before the start, nothing is left to buy in, although the
  // end still lies ahead. IsTimeLimitedOfferInActiveTimeSpan looks at the end alone, so such a
  // window is not erased.
  if (!end || DateTime::UtcNow() < offer_start_->CachedDate()) return std::nullopt;
  return TimeUntil(*end);
}

bool PurchaseLimitationsData::CheckDate() const {
  const std::optional<DateTime> end = TryGetTimeLimitedOfferEndDate();
  return !end || TimeUntil(*end);
}

bool PurchaseLimitationsData::IsTimeLimitedOfferInActiveTimeSpan() const {
  const std::optional<DateTime> end = TryGetTimeLimitedOfferEndDate();
  return end && TimeUntil(*end);
}

void PurchaseLimitationsData::SetTimeLimitedOfferStartTimeIfNotDoneBefore() {
  if (!IsInitializedOrReturnError()) return;
  if (!offer_start_->HasSavedDate()) return ForceSetTimeLimitedOfferStartTime();
  LogInfo("[VornPurchasesShop] {} already saved with key '{}'", rules_.name, offer_start_->Key());
}

// Replaces a start that is already there, so a running window begins again with its full duration.
void PurchaseLimitationsData::ForceSetTimeLimitedOfferStartTime() {
  if (!IsInitializedOrReturnError()) return;
  offer_start_->Set(DateTime::UtcNow());
  LogInfo("[VornPurchasesShop] {0} save start time limited offer at {1}", rules_.name,
          offer_start_->CachedDate().ToText());
}

void PurchaseLimitationsData::DoSetTimeLimitedOfferStartTimeAsSoonAsProductBecomesAvailableIfNotDoneBefore() {
  if (!IsInitializedOrReturnError() || offer_start_->HasSavedDate()) return;
  // The base class's CanPurchaseProduct gets here before the subclass has tested its own
  // requirements. This hook lets the subclass hold the window shut until they are met.
  if (!CanSetTimeLimitedOfferStartTimeAsSoonAsProductBecomesAvailableIfNotDoneBefore()) return;
  // The start is saved before the rewards are told. A reward that asks about the product in turn
  // finds a saved start, so the window is not opened twice.
  ForceSetTimeLimitedOfferStartTime();
  for (const auto& reward : product().rewards) {
    auto* hook = dynamic_cast<IOnProductFirstBecameAvailable*>(reward.get());
    if (hook) hook->OnProductFirstBecameAvailable(product());
  }
}

void PurchaseLimitationsData::DeletePurchaseLimitationStoredState() {
  if (offer_start_) offer_start_->DeleteStoredValue();
}

void PurchaseLimitationsData::ResetWindow(std::string_view occasion) {
  if (!IsInitializedOrReturnError()) return;
  DeletePurchaseLimitationStoredState();
  LogInfo("[Offer] {} {}reset time limited offer end time, result: {}", product().ProductID(), occasion,
          offer_start_->HasSavedDate() ? "False" : "True");
}

// --- Other products

bool OtherProductsBoughtPurchaseLimitationsData::CanBeDisplayed() {
  return PurchaseLimitationsData::CanBeDisplayed() && FulfillsSpecificRequirements();
}

bool OtherProductsBoughtPurchaseLimitationsData::CanPurchaseProduct() {
  return PurchaseLimitationsData::CanPurchaseProduct() && FulfillsSpecificRequirements();
}

bool OtherProductsBoughtPurchaseLimitationsData::FulfillsSpecificRequirements() const {
  // With two of three products bought, Any passes while All and None fail. A group without
  // products passes All and None but fails Any, and an empty list of groups asks for nothing.
  return std::ranges::all_of(requirements_, [](const Group& group) {
    const auto bought = std::ranges::count_if(group.products, &ProductData::HasEverBeenPurchased);
    if (group.bought_requirement == Strategies::All) return bought == std::ssize(group.products);
    return group.bought_requirement == Strategies::Any ? bought > 0 : bought == 0;
  });
}

}  // namespace brim
