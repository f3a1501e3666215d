#include "platform/time/date_time.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "platform/time/wall_clock.h"

namespace brim {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kKindShift = 62;
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << kKindShift;
constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;

chrono::year_month_day CalendarDateOf(std::int64_t ticks) {
  return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

// A local time does not name its offset, so it is looked up at the instant that a first guess leads to.
TimeSpan OffsetOfLocal(DateTime local) {
  const WallClock& clock = WallClock::Instance();
  return clock.OffsetAt(local - clock.OffsetAt(local));
}

// Takes fields off the front of a text; `ok` turns false for good at the first that is not there.
struct Scanner {
  bool Take(char expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(1);
    return true;
  }
  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }
  int Number(int digits, int min, int max) {
    int value = 0;
    for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest.front() - '0');
    ok = ok && digits == 0 && value >= min && value <= max;
    return value;
  }
  int TwoDigitsAfter(char separator, int min, int max) {
    ok = Take(separator) && ok;
    return Number(2, min, max);
  }
  TimeSpan Fraction() {
    std::int64_t ticks = 0;
    if (!Take('.')) return {};
    for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += unit * Number(1, 0, 9);
    return TimeSpan::FromTicks(ticks);
  }
  std::optional<TimeSpan> Offset() {
    const bool behind = Take('-');
    if (!behind && !Take('+')) return std::nullopt;
    const int hours = Number(2, 0, 23);
    const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + TwoDigitsAfter(':', 0, 59));
    return behind ? -offset : offset;
  }

  std::string_view rest;
  bool ok = true;
};

std::string FormatWholeSeconds(DateTime time, char separator) {
  return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", time.Year(), time.Month(), time.Day(), separator,
                     time.Hour(), time.Minute(), time.Second());
}

}  // namespace

std::string_view NameOf(DateTimeKind kind) {
  constexpr std::string_view kNames[] = {"Unspecified", "Utc", "Local"};
  return kNames[static_cast<int>(kind)];
}

std::string_view NameOf(DayOfWeek day) {
  constexpr std::string_view kNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return kNames[static_cast<unsigned>(day) % std::size(kNames)];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  const chrono::year_month first = chrono::year(std::clamp(year, 0, 10'000)) / 1 + chrono::months(month - 1LL);
  const double days = static_cast<double>((chrono::sys_days(first / 1) - kFirstDay).count()) + day - 1;
  *this = *this + (TimeSpan::FromDays(days) + TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second));
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  DateTime time;
  time.ticks_ = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
  time.kind_ = kind;
  return time;
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }
DateTime DateTime::UtcNow() { return WallClock::Instance().UtcNow(); }

int DateTime::Year() const { return static_cast<int>(CalendarDateOf(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDateOf(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDateOf(ticks_).day())); }

// The first day was a Monday.
DayOfWeek DateTime::Weekday() const { return static_cast<DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }

// A week belongs to the year of its Thursday.
int DateTime::IsoWeek() const {
  const int days_since_monday = (static_cast<int>(Weekday()) + 6) % 7;
  const DateTime thursday = Date().AddDays(3 - days_since_monday);
  return (thursday - DateTime(thursday.Year(), 1, 1)).Days() / 7 + 1;
}

DateTime DateTime::ToLocal() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return (*this + WallClock::Instance().OffsetAt(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUtc() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return (*this - OffsetOfLocal(*this)).WithKind(DateTimeKind::Utc);
}

std::int64_t DateTime::ToBinary() const {
  if (kind_ != DateTimeKind::Local) return ticks_ | (static_cast<std::int64_t>(kind_) << kKindShift);
  const std::int64_t universal = ticks_ - OffsetOfLocal(*this).ticks();
  return static_cast<std::int64_t>(kLocalBit | (universal < 0 ? universal + kTicksCeiling : universal));
}

DateTime DateTime::FromBinary(std::int64_t packed) {
  std::int64_t ticks = packed & (kTicksCeiling - 1);
  if (packed >= 0) return FromTicks(ticks, static_cast<DateTimeKind>(packed >> kKindShift));
  if (ticks > kTicksCeiling - TimeSpan::kTicksPerDay) ticks -= kTicksCeiling;
  return FromTicks(ticks + WallClock::Instance().OffsetAt(FromTicks(ticks)).ticks(), DateTimeKind::Local);
}

std::string DateTime::ToRoundTripText() const {
  const std::string text = fmt::format("{}.{:07}", FormatWholeSeconds(*this, 'T'), ticks_ % TimeSpan::kTicksPerSecond);
  if (kind_ != DateTimeKind::Local) return kind_ == DateTimeKind::Utc ? text + 'Z' : text;
  const TimeSpan offset = OffsetOfLocal(*this);
  return fmt::format("{}{}{:02}:{:02}", text, offset < TimeSpan() ? '-' : '+', offset.Abs().Hours(),
                     offset.Abs().Minutes());
}

std::string DateTime::ToText() const { return FormatWholeSeconds(*this, ' '); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner{text};
  const int year = scanner.Number(4, 1, 9999);
  const int month = scanner.TwoDigitsAfter('-', 1, 12);
  const int day = scanner.TwoDigitsAfter('-', 1, 31);
  const int hour = scanner.TwoDigitsAfter(scanner.rest.starts_with('T') ? 'T' : ' ', 0, 23);
  const int minute = scanner.TwoDigitsAfter(':', 0, 59);
  const int second = scanner.TwoDigitsAfter(':', 0, 59);
  const DateTime time = DateTime(year, month, day, hour, minute, second) + scanner.Fraction();
  const bool is_utc = scanner.Take('Z');
  const std::optional<TimeSpan> offset = is_utc ? std::nullopt : scanner.Offset();
  if (!scanner.ok || !scanner.rest.empty() || time.Day() != day) return std::nullopt;
  if (offset) return (time - *offset).ToLocal();
  return is_utc ? time.WithKind(DateTimeKind::Utc) : time;
}

DateTime DateTime::operator+(TimeSpan span) const {
  return FromTicks((TimeSpan::FromTicks(ticks_) + span).ticks(), kind_);
}

}  // namespace brim
