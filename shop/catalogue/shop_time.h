// The shop's calendar and its countdown text.
#pragma once

#include <string>

#include "platform/time/date_time.h"

namespace brim {

namespace DateTimeUtils {
// Both go by the local calendar for Local, and by the universal one otherwise.
bool IsToday(DateTime date_utc, DateTimeKind kind);
TimeSpan TimeUntilTomorrow(DateTimeKind kind);
}  // namespace DateTimeUtils

namespace TimerUtils {
// "05:09", or from an hour on "23:59:59". Days count as hours, and a time that has run out reads "00:00".
std::string GetFormattedTimer(TimeSpan time_span);
}  // namespace TimerUtils

}  // namespace brim
