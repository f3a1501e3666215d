/*
 * Rewrites countdown texts from per-frame updates, letting through one rewrite per whole second.
 * Each view remembers the second of its last rewrite and compares it with the real-time clock,
 * while the remaining time itself comes from universal time.
 */
#include "shop/screens/product_timers.h"

#include "platform/time/clock.h"
#include "shop/catalogue/product_data.h"
#include "shop/catalogue/shop_time.h"

namespace brim {
namespace {

// Dropping the fraction makes the comparison work in whole seconds: 12.1 and 12.9 both give 12,
// and the next rewrite comes at 13.
int RealSeconds() { return static_cast<int>(Clock::Instance().now(TimeBase::Real)); }

}  // namespace

void TimeLeftView::SetEndDate(DateTime end_date) {
  end_date_ = end_date;
  ShowTimeLeft();
}

bool TimeLeftView::CanUpdateTimer() const { return last_update_ < RealSeconds(); }

void TimeLeftView::OnUpdate() {
  if (CanUpdateTimer()) ShowTimeLeft();
}

void TimeLeftView::ShowTimeLeft() {
  last_update_ = RealSeconds();
  time_left_label_.SetText(TimerUtils::GetFormattedTimer(end_date_ - DateTime::UtcNow()));
}

void ProductTimeLimitedOfferTimerView::Init(const ProductData& product_data) {
  const std::optional<DateTime> end = product_data.TryGetTimeLimitedOfferEndDate();
  if (end) timer_.SetEndDate(*end);
  timer_.SetEnabled(end.has_value());
  node().SetActive(end.has_value());
}

void ShopProductLimitationView::OnUpdate() {
  if (!product_data_) return;
  const int now = RealSeconds();
  if (last_update_ >= now) return;
  last_update_ = now;
  const bool counts_down = product_data_->IsRequiringInfoTextRefreshEverySecond();
  // Switching off runs OnDisable, which also hides a label that the view owns.
  SetEnabled(counts_down);
  if (counts_down) text_.SetText(product_data_->GetPurchaseLimitationInfoText());
}

}  // namespace brim
