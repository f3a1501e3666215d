/*
 * Holds a race's schedule and its initialised and available states, and raises a signal when one
 * of those states changes. SetEventSettings parses the schedule text once, and the time queries
 * search the result. TryBeginInitializing claims the start-up, which then ends in
 * SetInitialized(true) or AbandonInitializing. The player's level and session count are read from
 * the player service at each call, so they are never stale here.
 */
#include "races/shared/race_manager_base.h"

#include <cmath>

#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "platform/base/log.h"
#include "platform/services/analytics.h"
#include "platform/storage/json.h"

namespace brim {

DateTime RaceManagerBase::GetEventStartTime(DateTime time, int event_index) const {
  return FindOccurrence(schedule_, time, event_index).value_or(Occurrence{}).start;
}

DateTime RaceManagerBase::GetEventEndTime(DateTime time, int event_index) const {
  return FindOccurrence(schedule_, time, event_index).value_or(Occurrence{}).end;
}

DateTime RaceManagerBase::GetEventStartTime(DateTime time) const {
  // Reporting does not stop the lookup: it goes on with an index below 0, which matches no slot.
  if (!IsInTimeInterval(time)) ReportClosed("start time", time);
  return GetEventStartTime(time, GetEventIndex(time));
}

DateTime RaceManagerBase::GetEventEndTime(DateTime time) const {
  if (!IsInTimeInterval(time)) ReportClosed("end time", time);
  return GetEventEndTime(time, GetEventIndex(time));
}

void RaceManagerBase::ReportClosed(std::string_view what, DateTime time) const {
  LogError(
      "{}Could not find {} for event \"{}\" because it is not available at {}. Returning default, and something might "
      "be broken.",
      names_.log_prefix, what, names_.event_id, time.ToText());
}

void RaceManagerBase::SetEventSettings(bool enabled, int level_appearance, std::string_view schedule) {
  // Replaces all three settings together but raises no signal and leaves the availability alone; a
  // change of that goes through SetEventAvailable.
  enabled_ = enabled;
  level_appearance_ = level_appearance;
  schedule_ = GetStartDatesAndDurations(schedule);
}

bool RaceManagerBase::TryBeginInitializing() {
  // Keeps a second start from running beside the first or over a finished one.
  if (is_initializing_ || is_initialized_) {
    LogWarning("{}Requested initialization, but is already {}.", names_.log_prefix,
               is_initializing_ ? "initializing" : "initialized");
    return false;
  }
  is_initializing_ = true;
  return true;
}

void RaceManagerBase::SetInitialized(bool is_initialized) {
  // An unchanged value returns before the initialising flag is cleared. An attempt that fails
  // before the first success therefore has to end through AbandonInitializing, as false is already
  // the current state.
  if (is_initialized_ == is_initialized) return;
  // Both flags are settled before the signal, so a handler that asks IsInitialized gets the new
  // state.
  is_initialized_ = is_initialized;
  is_initializing_ = false;
  LogInfo("{}{}", names_.log_prefix, is_initialized ? "Initialized." : "Un-initialized.");
  (is_initialized ? Initialized : UnInitialized)();
}

void RaceManagerBase::SetEventAvailable(bool is_available) {
  if (is_event_available_ == is_available) return;
  // Stored before the signal, so that handlers see the same value in IsEventAvailable as in their
  // argument.
  is_event_available_ = is_available;
  IsEventAvailableChanged(is_available);
}

RaceLock RaceManagerBase::CurrentLock() const {
  return GetRaceLock(level_appearance_, PlayerService::Instance()->GetLevel(),
                     ABTestManager::Instance()->AllEventIconDisplayLevels());
}

// One above the service's own level: 11 there is sent to analytics as 12. CurrentLock passes the
// service's value unchanged.
int RaceManagerBase::PlayerLevelNumber() { return PlayerService::Instance()->GetLevel() + 1; }

int RaceManagerBase::SessionsCount() { return PlayerService::Instance()->GetPlayerData().sessions_count; }

Json RaceManagerBase::StartedParameters(DateTime start_time, int event_count) const {
  // Rounded to hundredths of an hour: 1.256 becomes 125.6, then 126, then 1.26.
  const double hours_gap = std::nearbyint((DateTime::UtcNow() - start_time).TotalHours() * 100) / 100;
  return Json::Object()
      .Set("event_name", names_.analytics_id)
      .Set("current_level", PlayerLevelNumber())
      .Set("hours_gap", hours_gap)
      .Set("event_count", event_count);
}

Json RaceManagerBase::ScoreParameters(int event_count, int player_score) const {
  return Json::Object()
      .Set("event_name", names_.analytics_id)
      .Set("current_level", PlayerLevelNumber())
      .Set("event_count", event_count)
      .Set("player_score", player_score);
}

void RaceManagerBase::SendProgressEvent(int event_count, int player_score, bool has_won_level, int difficulty) const {
  // Extends the shared score parameters, so the progress event carries the same first four keys as
  // other events built from them.
  Analytics::Instance().CustomEvent(ANALYTICS_PROGRESS_EVENT_ID,
                                    ScoreParameters(event_count, player_score)
                                        .Set("level_status", has_won_level ? "completed" : "failed")
                                        .Set("difficulty", difficulty));
}

}  // namespace brim
