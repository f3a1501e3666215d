/*
 * Makes spans from seconds, adds them and negates them, pinning results that will not fit to the
 * longest span of either sign.
 */
#include "platform/time/time_span.h"

#include <cmath>
#include <limits>

namespace brim {
namespace {

constexpr std::int64_t kLongest = std::numeric_limits<std::int64_t>::max();

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  const double ticks = seconds * kTicksPerSecond;
  if (std::isnan(ticks)) return {};
  // As a double, kLongest rounds up to 2^63, so >= keeps whatever llround could not fit away from
  // it.
  if (std::abs(ticks) >= static_cast<double>(kLongest)) return TimeSpan(ticks < 0 ? -kLongest : kLongest);
  return TimeSpan(std::llround(ticks));
}

TimeSpan TimeSpan::operator-() const { return TimeSpan(ticks_ < -kLongest ? kLongest : -ticks_); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  if (other.ticks_ > 0 && ticks_ > kLongest - other.ticks_) return TimeSpan(kLongest);
  if (other.ticks_ < 0 && ticks_ < -kLongest - other.ticks_) return TimeSpan(-kLongest);
  return TimeSpan(ticks_ + other.ticks_);
}

}  // namespace brim
