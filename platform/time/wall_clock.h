// The date, the time of day and the time zone. The real game follows the system's; in tests and the driver the clock is
// set by hand and then runs with the frames' real time. Read it through DateTime::Now and DateTime::UtcNow.
#pragma once

#include <optional>

#include "platform/time/date_time.h"

namespace brim {

class WallClock {
 public:
  static WallClock& Instance();

  // As the engine's configuration says.
  WallClock();

  DateTime UtcNow() const;
  // Local time less universal time, at a universal instant.
  TimeSpan OffsetAt(DateTime utc) const;

  // Each takes the clock, or the zone, away from the system's for the rest of the run.
  void Set(DateTime utc);
  void Advance(TimeSpan span) { Set(UtcNow() + span); }
  void SetZone(TimeSpan offset) { offset_ = offset; }

 private:
  // What a hand-set clock read when the engine started.
  std::optional<DateTime> start_;
  std::optional<TimeSpan> offset_;
};

}  // namespace brim
