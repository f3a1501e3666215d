/*
 * Does the calendar arithmetic behind daily offers and turns a time span into countdown text.
 */
#include "shop/catalogue/shop_time.h"

#include <algorithm>

#include <fmt/format.h>

namespace brim {

bool DateTimeUtils::IsToday(DateTime date_utc, DateTimeKind kind) {
  // The date is converted before its day is taken: 23:30 universal time is already tomorrow two
  // hours further east.
  if (kind == DateTimeKind::Local) return date_utc.ToLocal().Date() == DateTime::Today();
  return date_utc.Date() == DateTime::UtcNow().Date();
}

TimeSpan DateTimeUtils::TimeUntilTomorrow(DateTimeKind kind) {
  const DateTime now = kind == DateTimeKind::Local ? DateTime::Now() : DateTime::UtcNow();
  return now.Date().AddDays(1) - now;
}

std::string TimerUtils::GetFormattedTimer(TimeSpan time_span) {
  const TimeSpan left = std::max(time_span, TimeSpan());
  // These are whole hours of the entire span, so 90,000 seconds give 25 and read "25:00:00".
  const std::int64_t hours = left.ticks() / TimeSpan::kTicksPerHour;
  if (hours == 0) return fmt::format("{0:02}:{1:02}", left.Minutes(), left.Seconds());
  return fmt::format("{0:02}:{1:02}:{2:02}", hours, left.Minutes(), left.Seconds());
}

}  // namespace brim
