/*
 * Feeds every countdown text from one loop that wakes each second, and turns numbers and time
 * spans into text. A Countdown subscribes again each time it is enabled, and each callback runs
 * inside its own failure guard.
 */
#include "races/shared/countdown.h"

#include "platform/base/log.h"

namespace brim {

std::string GetOrdinal(int number) {
  return fmt::format("{}{}", number, number == 1 ? "st" : number == 2 ? "nd" : number == 3 ? "rd" : "th");
}

std::string FormatTimeLeft(TimeSpan span) {
  span = span.Abs();
  if (span.Days() != 0) return fmt::format("{}d {}h", span.Days(), span.Hours());
  return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

Subscription MenuGlobalTimer::RegisterTimerCallback(Callback callback) {
  if (!callback) return {};
  const Action guarded = [callback = std::move(callback)] {
    LogFailures("A countdown", [&] { callback(DateTime::UtcNow()); });
  };
  // Runs before the subscription, so a new text is right immediately instead of waiting for the
  // next tick.
  guarded();
  return timer_callback_.Subscribe(guarded);
}

Routine MenuGlobalTimer::Tick() {
  while (true) {
    timer_callback_();
    co_await Seconds(1);
  }
}

void Countdown::OnEnable() {
  if (MenuGlobalTimer* timer = MenuGlobalTimer::Instance()) registration_ = timer->RegisterTimerCallback(callback_);
}

}  // namespace brim
