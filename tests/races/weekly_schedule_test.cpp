#include "races/schedule/weekly_schedule.h"

#include <gtest/gtest.h>

#include "tests/support/sandbox.h"

namespace brim {
namespace {

// 2024-01-01 is a Monday.
DateTime At(int day, int hour, int minute = 0, int second = 0) {
  return DateTime::Utc(2024, 1, day, hour, minute, second);
}

TEST(WeeklySchedule, ReadsWindowsAndFindsTheOneThatHoldsATime) {
  const Schedule schedule = GetStartDatesAndDurations("1_8_72|4_18_72");
  ASSERT_EQ(schedule.size(), 2u);
  EXPECT_EQ(schedule[0].GetEndDayAndHour(), (DayAndHour{DayOfWeek::Thursday, 8}));
  EXPECT_EQ(schedule[1].GetEndDayAndHour(), (DayAndHour{DayOfWeek::Sunday, 18}));
  EXPECT_EQ(schedule[0].ToString(), "[Monday at 8 for 72 hours]");

  const struct {
    std::string_view text;
    DateTime time;
    int slot;
  } kCases[] = {
      {"1_8_72|4_18_72", At(3, 12), 0},                                    // Wednesday
      {"1_8_72|4_18_72", At(4, 12), -1},                                   // Thursday between the two
      {"1_8_72|4_18_72", At(6, 12), 1},                                    // Saturday
      {"1_8_72|4_18_72", At(7, 18), -1},                                   // Sunday at the end
      {"1_8_72", At(1, 8), 0},                                             // the first hour is in
      {"1_8_72", At(1, 7, 59, 59), -1},  {"1_8_72", At(4, 7, 59, 59), 0},  // the last second is in
      {"1_8_72", At(4, 8), -1},          {"6_20_48", At(7, 10), 0},        // over the end of the week
      {"6_20_48", At(8, 19, 59), 0},     {"6_20_48", At(8, 20), -1},
      {"6_20_48", At(6, 19, 59), -1},    {"1_8_0", At(1, 8), -1},  // no length
      {"1_8_168", At(1, 8), -1},                                   // a whole week ends where it began
      {"1_8_170", At(1, 9), 0},          {"1_8_170", At(1, 10), -1},
      {"1_8_10", At(1, 17), 0},          {"1_8_10", At(1, 18), -1},
      {"9_8_72", At(7, 8), 0},  // an unknown weekday is Sunday
      {"x_8_72", At(7, 8), 0},           {"7_8_72", At(7, 8), 0},
      {"1_8_72|1_10_5", At(1, 11), 0},  // the earlier slot wins
      {"1_8_-72", At(1, 9), -1},        // a negative length is never open
      {"1_24_5|2_8_72", At(2, 9), 1},   // an hour outside the day keeps its slot, never open
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(GetActiveEventIndex(GetStartDatesAndDurations(c.text), c.time), c.slot)
        << c.text << " " << c.time.ToText();
  }
}

TEST(WeeklySchedule, AScheduleThatCannotBeReadIsLoggedAndNeverOpen) {
  LogWatch log;
  for (std::string_view text : {"", "1_8", "1_a_72", "1_8_72|", "1_8_72|4_18"}) {
    EXPECT_TRUE(GetStartDatesAndDurations(text).empty()) << text;
    EXPECT_EQ(log.TakeErrors("is not a list of weekday_hour_length"), 1) << text;
  }
}

TEST(WeeklySchedule, OccurrencesStartAndEndOnTheirHoursAndAreNamedByWeekAndSlot) {
  EXPECT_EQ(GetPreviousDayOfWeekAtHour(At(1, 8), DayOfWeek::Monday, 8), At(1, 8));
  EXPECT_EQ(GetPreviousDayOfWeekAtHour(At(1, 7, 59, 59), DayOfWeek::Monday, 8), DateTime::Utc(2023, 12, 25, 8));
  EXPECT_EQ(GetNextDayOfWeekAtHour(At(4, 7), DayOfWeek::Thursday, 8), At(4, 8));
  EXPECT_EQ(GetNextDayOfWeekAtHour(At(4, 8), DayOfWeek::Thursday, 8), At(11, 8));

  const Schedule schedule = GetStartDatesAndDurations("1_8_72|4_18_72");
  const std::optional<Occurrence> first = FindOccurrence(schedule, At(2, 12));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Is(1, 0));
  EXPECT_EQ(first->start, At(1, 8));
  EXPECT_EQ(first->end, At(4, 8));
  // A year on, ISO week 1 opens on 2024-12-30 and names the same occurrence.
  const std::optional<Occurrence> next_year = FindOccurrence(schedule, DateTime::Utc(2024, 12, 31, 12));
  ASSERT_TRUE(next_year);
  EXPECT_TRUE(next_year->Is(1, 0));
  EXPECT_FALSE(FindOccurrence(schedule, At(4, 12)));
}

TEST(WeeklySchedule, TheLockLiftsAtTheUnlockLevelAndShowsDuringTheLevelsBefore) {
  EXPECT_EQ(GetRaceLock(30, 28, 20), (RaceLock{true, true}));
  EXPECT_EQ(GetRaceLock(30, 29, 20), (RaceLock{false, true}));
  EXPECT_EQ(GetRaceLock(30, 9, 20), (RaceLock{true, true}));
  EXPECT_EQ(GetRaceLock(30, 8, 20), (RaceLock{true, false}));
  // Shown no level ahead, a locked race keeps its icon hidden up to its last locked level.
  EXPECT_EQ(GetRaceLock(30, 28, -1), (RaceLock{true, false}));
}

}  // namespace
}  // namespace brim
