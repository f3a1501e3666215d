/*
 * Parses weekly windows from text and works out which one is open at a given time and when it
 * starts and ends. A window's slot is the link: GetActiveEventIndex finds it and FindOccurrence
 * turns it into dates. GetRaceLock stands apart and compares level numbers only.
 */
#include "races/schedule/weekly_schedule.h"

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace brim {
namespace {

constexpr int kHoursPerDay = 24;
constexpr int kDaysPerWeek = 7;

DayOfWeek ParseWeekday(std::string_view field) {
  const bool is_monday_to_saturday = field.size() == 1 && field[0] >= '1' && field[0] <= '6';
  return is_monday_to_saturday ? static_cast<DayOfWeek>(field[0] - '0') : DayOfWeek::Sunday;
}

// 0 to 6.
int DaysFromTo(DayOfWeek from, DayOfWeek to) {
  // Adding a week keeps the remainder from going negative: Saturday to Monday is (1 - 6 + 7) % 7 =
  // 2.
  return (static_cast<int>(to) - static_cast<int>(from) + kDaysPerWeek) % kDaysPerWeek;
}

}  // namespace

DayAndHour EventStartDateAndDuration::GetEndDayAndHour() const {
  // Monday at 8 for 72 hours is 80 hours from midnight, or 3 days and 8 hours, so Thursday at 8.
  const std::int64_t hours = std::int64_t{start_hour} + duration_hours;
  return {static_cast<DayOfWeek>((static_cast<int>(start_day) + hours / kHoursPerDay) % kDaysPerWeek),
          static_cast<int>(hours % kHoursPerDay)};
}

bool EventStartDateAndDuration::IsWithin(DayOfWeek day, int hour) const {
  if (start_hour < 0 || start_hour >= kHoursPerDay || duration_hours < 0) return false;
  const DayAndHour end = GetEndDayAndHour();
  // Hours count from midnight of the start day, so a window may cross the week's end: Saturday at
  // 20 for 10 hours covers 20 up to 30, and Sunday at 5 is hour 29.
  const int since_start_day = DaysFromTo(start_day, day) * kHoursPerDay + hour;
  return since_start_day >= start_hour && since_start_day < DaysFromTo(start_day, end.day) * kHoursPerDay + end.hour;
}

std::string EventStartDateAndDuration::ToString() const {
  return fmt::format("[{} at {} for {} hours]", NameOf(start_day), start_hour, duration_hours);
}

Schedule GetStartDatesAndDurations(std::string_view text) {
  Schedule schedule;
  for (std::string_view piece : Split(text, '|')) {
    const std::vector<std::string_view> fields = Split(piece, '_');
    const std::optional<int> hour = fields.size() >= 3 ? ParseInt(fields[1]) : std::nullopt;
    const std::optional<int> length = hour ? ParseInt(fields[2]) : std::nullopt;
    if (!hour || !length) {
      LogError("The schedule \"{}\" is not a list of weekday_hour_length; its race stays closed.", text);
      return {};
    }
    schedule.push_back({ParseWeekday(fields[0]), *hour, *length});
  }
  return schedule;
}

int GetActiveEventIndex(std::span<const EventStartDateAndDuration> schedule, DateTime time) {
  for (int slot = 0; slot < std::ssize(schedule); ++slot) {
    if (schedule[slot].IsWithin(time.Weekday(), time.Hour())) return slot;
  }
  return -1;
}

DateTime GetPreviousDayOfWeekAtHour(DateTime reference, DayOfWeek day, int hour) {
  const DateTime moment = reference.Date().AddDays(-DaysFromTo(day, reference.Weekday())).AddHours(hour);
  // Monday at 8, asked for on a Monday at 7, is still ahead, so the week before is taken; at
  // exactly 8 the same day stands.
  return moment > reference ? moment.AddDays(-kDaysPerWeek) : moment;
}

DateTime GetNextDayOfWeekAtHour(DateTime reference, DayOfWeek day, int hour) {
  return GetPreviousDayOfWeekAtHour(reference, day, hour).AddDays(kDaysPerWeek);
}

std::optional<Occurrence> FindOccurrence(std::span<const EventStartDateAndDuration> schedule, DateTime time, int slot) {
  if (slot < 0 || slot >= std::ssize(schedule)) return std::nullopt;
  const EventStartDateAndDuration& window = schedule[slot];
  const DateTime start = GetPreviousDayOfWeekAtHour(time, window.start_day, window.start_hour);
  const DayAndHour end = window.GetEndDayAndHour();
  // The week is that of the start, so an opening that runs past Sunday keeps its index. Start and
  // end bound the same opening only while the slot is open at `time`.
  return Occurrence{start.IsoWeek(), slot, start, GetNextDayOfWeekAtHour(time, end.day, end.hour)};
}

std::optional<Occurrence> FindOccurrence(std::span<const EventStartDateAndDuration> schedule, DateTime time) {
  return FindOccurrence(schedule, time, GetActiveEventIndex(schedule, time));
}

RaceLock GetRaceLock(int level_appearance, int level_index, int icon_display_levels) {
  // With an appearance at 10 and 3 display levels, index 5 leaves 4 and is locked and hidden,
  // index 6 leaves 3 and shows the lock, index 9 leaves 0 and is unlocked.
  const std::int64_t levels_remaining = std::int64_t{level_appearance} - 1 - level_index;
  return {levels_remaining > 0, levels_remaining <= icon_display_levels};
}

}  // namespace brim
