// A calendar date and time of day: ticks of 100 nanoseconds since 0001-01-01, and a kind that says which clock it was
// read from. Values compare by ticks alone, and arithmetic stops at the ends of the years 1 to 9999. Whatever involves
// local time uses the WallClock's zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/time_span.h"

namespace brim {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

std::string_view NameOf(DateTimeKind kind);
std::string_view NameOf(DayOfWeek day);

class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  // The zero date, which stands for "no date".
  constexpr DateTime() = default;
  // Fields beyond their range carry over: hour 24 is the next midnight.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return {year, month, day, hour, minute, second, DateTimeKind::Utc};
  }

  // The WallClock's time: local, universal, and the local day's midnight.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }

  std::int64_t ticks() const { return ticks_; }
  DateTimeKind kind() const { return kind_; }
  bool IsZero() const { return ticks_ == 0; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  DayOfWeek Weekday() const;
  // 1 to 53, by ISO 8601.
  int IsoWeek() const;
  // The same day's midnight.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  // The same ticks under another kind.
  DateTime WithKind(DateTimeKind kind) const { return FromTicks(ticks_, kind); }
  // The same instant on the other clock. An unspecified value is taken to need the conversion.
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  // The packed form: the kind in the top two bits. A local time is packed as its universal instant, and comes back in
  // the zone of the day it is read. Any number unpacks to some date.
  std::int64_t ToBinary() const;
  static DateTime FromBinary(std::int64_t packed);

  // "2025-03-03T08:00:00.0000000", then "Z" when universal or the offset ("+02:00") when local.
  std::string ToRoundTripText() const;
  // "2025-03-03 08:00:00", for logs and for stored local times.
  std::string ToText() const;
  // Reads either text. One with an offset gives a local time, one with no marker an unspecified one.
  static std::optional<DateTime> Parse(std::string_view text);

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace brim
