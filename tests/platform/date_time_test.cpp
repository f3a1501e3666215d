/*
 * Checks DateTime's calendar, limits, packed form and texts, and the WallClock that supplies the
 * present time and the zone. Local times depend on the zone set at that moment, so tests set it
 * before they convert, and change it midway where an instant has to survive the move.
 */
#include "platform/time/date_time.h"

#include <chrono>
#include <limits>

#include "platform/time/wall_clock.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

using DateTimeTest = EngineTest;

// 719,162 days lie between 1 January of year 1, where ticks start, and 1 January 1970.
constexpr std::int64_t kUnixEpochTicks = 719'162 * TimeSpan::kTicksPerDay;

TEST_F(DateTimeTest, KnowsTheCalendar) {
  EXPECT_EQ(DateTime(1970, 1, 1).ticks(), kUnixEpochTicks);
  // Hour 24 rolls over into the next day, here the leap day.
  EXPECT_EQ(DateTime(2024, 2, 28, 24).ToText(), "2024-02-29 00:00:00");
  const struct {
    DateTime date;
    DayOfWeek weekday;
    // ISO weeks start on Monday and belong to the year that holds their Thursday. So 3 January
    // 2021 is still in week 53 of 2020, and 30 December 2024 already in week 1 of 2025.
    int week;
  } cases[] = {
      {{}, DayOfWeek::Monday, 1},
      {{2021, 1, 3, 23}, DayOfWeek::Sunday, 53},
      {{2024, 1, 1}, DayOfWeek::Monday, 1},
      {{2024, 12, 30}, DayOfWeek::Monday, 1},
      {{2025, 3, 5}, DayOfWeek::Wednesday, 10},
      {{9999, 12, 31}, DayOfWeek::Friday, 52},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(row.date.Weekday(), row.weekday) << row.date.ToText();
    EXPECT_EQ(row.date.IsoWeek(), row.week) << row.date.ToText();
  }
}

TEST_F(DateTimeTest, ArithmeticStopsAtTheEnds) {
  const DateTime date(2025, 1, 1);
  EXPECT_EQ(date.AddMinutes(1e300).ToRoundTripText(), "9999-12-31T23:59:59.9999999");
  // Some 245,000 years back, far before year 1, so the result stops at zero.
  EXPECT_TRUE(date.AddHours(std::numeric_limits<int>::min()).IsZero());
  EXPECT_EQ(DateTime::FromBinary(std::numeric_limits<std::int64_t>::max()).Year(), 9999);
  EXPECT_TRUE(DateTime::FromBinary(-1).IsZero());
}

TEST_F(DateTimeTest, APackedLocalTimeKeepsItsInstantAcrossZones) {
  const DateTime utc = DateTime::Utc(2025, 3, 3, 8);
  // A UTC time is packed as its ticks with bit 62 set.
  EXPECT_EQ(utc.ToBinary(), utc.ticks() + (std::int64_t{1} << 62));

  WallClock::Instance().SetZone(TimeSpan::FromHours(2));
  const std::int64_t packed = utc.ToLocal().ToBinary();
  // A local time is packed as its UTC ticks with the top bit set, so the zone can change before it
  // is read back.
  EXPECT_EQ(packed, std::numeric_limits<std::int64_t>::min() + utc.ticks());
  // Two hours ahead of UTC, 01:00 on the first day is an instant one hour before tick zero, and it
  // must still come back unchanged.
  const DateTime first_hour(1, 1, 1, 1, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(DateTime::FromBinary(first_hour.ToBinary()), first_hour);

  WallClock::Instance().SetZone(TimeSpan::FromHours(-3.5));
  // 08:00 UTC less three and a half hours is 04:30.
  EXPECT_EQ(DateTime::FromBinary(packed).ToRoundTripText(), "2025-03-03T04:30:00.0000000-03:30");
}

TEST_F(DateTimeTest, TextsReadBackAndNonsenseDoesNot) {
  // The zone must match the +02:00 in the second text, or it would be written back with another
  // offset.
  WallClock::Instance().SetZone(TimeSpan::FromHours(2));
  for (const char* text :
       {"2025-03-03T08:00:00.1234567Z", "2025-03-03T08:00:00.0000000+02:00", "0001-01-01T00:00:00.0000000"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToRoundTripText(), text);
  }
  // 08:00 at one hour behind UTC is 09:00 UTC, and 11:00 in the zone set above.
  EXPECT_EQ(DateTime::Parse("2025-03-03 08:00:00-01:00"), DateTime(2025, 3, 3, 11));
  // Hour 24 is refused in a text, although the constructor rolls it over.
  for (const char* text : {"", "soon", "2025-02-30 08:00:00", "2025-03-03 24:00:00", "2025-03-03",
                           "0000-01-01 00:00:00", "2025-03-03 08:00:00Zx", "2025-03-03 08:00:00+2"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST_F(DateTimeTest, AHandSetClockRunsWithRealTime) {
  RunFor(1);
  WallClock::Instance().Set(DateTime::Utc(2025, 6, 1, 22, 59, 58));
  WallClock::Instance().SetZone(TimeSpan::FromHours(1));
  Clock::Instance().SetSpeed(0);
  // With the game clock at speed 0 the wall clock still moves on by three seconds, from 23:59:58
  // local time past midnight.
  engine_->Step(3);
  EXPECT_EQ(DateTime::Now(), DateTime(2025, 6, 2, 0, 0, 1));
}

TEST_F(DateTimeTest, WithoutAStartTimeTheClockIsTheSystems) {
  config_.start_time.reset();
  Restart();
  const auto system_seconds = [] {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  };
  const auto before = system_seconds();
  const auto now = (DateTime::UtcNow() - DateTime(1970, 1, 1)).WholeSeconds();
  // The time is held between two readings of the system clock in whole seconds, so a second that
  // turns in between does no harm.
  EXPECT_LE(before, now);
  EXPECT_LE(now, system_seconds());
}

}  // namespace
}  // namespace brim
