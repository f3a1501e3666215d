/*
 * Answers the present universal time and the zone's offset, from the system or from values set by
 * hand. A hand-set clock is stored as its reading at real time zero, and UtcNow adds the real time
 * run since. The clock and the zone can be fixed separately.
 */
#include "platform/time/wall_clock.h"

#include <chrono>
#include <ctime>

#include "platform/engine.h"
#include "platform/time/clock.h"

namespace brim {
namespace {

DateTime SystemEpoch() { return DateTime::Utc(1970, 1, 1); }

TimeSpan TimeSinceStart() { return TimeSpan::FromSeconds(Clock::Instance().now(TimeBase::Real)); }

DateTime SystemTime() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto elapsed = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return SystemEpoch() + TimeSpan::FromTicks(elapsed.count());
}

TimeSpan SystemOffsetAt(DateTime utc) {
  const std::time_t seconds = (utc - SystemEpoch()).WholeSeconds();
  const std::tm* fields = std::localtime(&seconds);
  if (!fields) return {};
  const DateTime local(fields->tm_year + 1900, fields->tm_mon + 1, fields->tm_mday, fields->tm_hour, fields->tm_min,
                       fields->tm_sec);
  // Uses the whole seconds given to localtime, so that a fraction in utc cannot leak into the
  // offset.
  return local - (SystemEpoch() + TimeSpan::FromTicks(seconds * TimeSpan::kTicksPerSecond));
}

}  // namespace

WallClock& WallClock::Instance() { return Engine::Global<WallClock>(); }

// Without a configured start time, the configured offset is ignored too.
WallClock::WallClock() : start_(Engine::Instance().config().start_time) {
  if (start_) offset_ = Engine::Instance().config().utc_offset;
}

DateTime WallClock::UtcNow() const {
  return start_ ? (*start_ + TimeSinceStart()).WithKind(DateTimeKind::Utc) : SystemTime();
}

TimeSpan WallClock::OffsetAt(DateTime utc) const { return offset_ ? *offset_ : SystemOffsetAt(utc); }

// Set to 12:00:00 after 30 seconds of running, start_ becomes 11:59:30.
void WallClock::Set(DateTime utc) { start_ = utc - TimeSinceStart(); }

}  // namespace brim
