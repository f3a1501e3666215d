// When the races are open: windows that come back every week, in whole hours of universal time. All of it is pure.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/date_time.h"

namespace brim {

struct DayAndHour {
  DayOfWeek day = DayOfWeek::Sunday;
  int hour = 0;

  bool operator==(const DayAndHour&) const = default;
};

// One window. It must be shorter than a week and, from a day's length on, must not end on its start day.
struct EventStartDateAndDuration {
  DayOfWeek start_day = DayOfWeek::Sunday;
  int start_hour = 0;
  int duration_hours = 0;

  DayAndHour GetEndDayAndHour() const;
  // From the start hour up to, but without, the end hour. Never, with an hour outside 0..23 or a negative length.
  bool IsWithin(DayOfWeek day, int hour) const;
  // "[Monday at 8 for 72 hours]".
  std::string ToString() const;

  bool operator==(const EventStartDateAndDuration&) const = default;
};

// A window's place in the list is its slot.
using Schedule = std::vector<EventStartDateAndDuration>;

// Reads "1_8_72|4_18_72": weekday, hour and length. An unknown weekday is Sunday. A text with any other flaw is logged
// and gives no window at all.
Schedule GetStartDatesAndDurations(std::string_view text);

// The first slot that is open at `time`, or -1.
int GetActiveEventIndex(std::span<const EventStartDateAndDuration> schedule, DateTime time);

// The latest such moment that is not after `reference`, and the first that is after it.
DateTime GetPreviousDayOfWeekAtHour(DateTime reference, DayOfWeek day, int hour);
DateTime GetNextDayOfWeekAtHour(DateTime reference, DayOfWeek day, int hour);

// One opening of one window. The two indices name it; they come back every year.
struct Occurrence {
  int week_in_year_index = 0;
  int event_in_week_index = 0;
  DateTime start;
  DateTime end;

  bool Is(int week, int slot) const { return week_in_year_index == week && event_in_week_index == slot; }
};

// The occurrence of that slot as seen from `time`; none for a slot that the schedule lacks.
std::optional<Occurrence> FindOccurrence(std::span<const EventStartDateAndDuration> schedule, DateTime time, int slot);
// The one that is open at `time`.
std::optional<Occurrence> FindOccurrence(std::span<const EventStartDateAndDuration> schedule, DateTime time);

struct RaceLock {
  bool is_locked = false;
  // The race's button shows: always once unlocked, and with a lock during the last levels before.
  bool is_lock_visible = false;

  bool operator==(const RaceLock&) const = default;
};

// `level_appearance` counts from 1 and `level_index` from 0.
RaceLock GetRaceLock(int level_appearance, int level_index, int icon_display_levels);

}  // namespace brim
