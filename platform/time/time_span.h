// A signed length of time in ticks of 100 nanoseconds. Arithmetic saturates instead of overflowing.
#pragma once

#include <compare>
#include <cstdint>

namespace brim {

class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  // 864,000,000,000 ticks, far past 32 bits, so the whole chain of constants is 64-bit.
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // Rounded to the nearest tick; NaN is no time.
  static TimeSpan FromSeconds(double seconds);
  // Goes through FromSeconds, as the two below do, so rounding, NaN and saturation are handled in
  // one place.
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  constexpr std::int64_t ticks() const { return ticks_; }

  // The parts of "2 days, 03:04:05"; each has the span's sign.
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // Division drops the smaller units and the remainder drops the larger: 183,845 seconds are 51
  // whole hours, and 51 % 24 leaves 3. For minus 90 minutes, Hours gives -1 and Minutes gives -30.
  int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  // Unlike Days(), this keeps the fraction: 36 hours give 1.5.
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  // Cut toward zero.
  std::int64_t WholeSeconds() const { return ticks_ / kTicksPerSecond; }

  TimeSpan Abs() const { return ticks_ < 0 ? -*this : *this; }
  TimeSpan operator-() const;
  TimeSpan operator+(TimeSpan other) const;
  // Negates first, so both steps saturate.
  TimeSpan operator-(TimeSpan other) const { return *this + -other; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  // Private and explicit, so that a bare number cannot turn into a span; callers name the unit
  // through the From functions.
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  std::int64_t ticks_ = 0;
};

}  // namespace brim
