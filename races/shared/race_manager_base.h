// What the two race managers have in common: their schedule, whether they are initialised and available, and their
// analytics. A manager derives from this beside its singleton base.
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/signal.h"
#include "races/schedule/weekly_schedule.h"

namespace brim {

class Json;

// Literals.
struct RaceNames {
  // "[Race Solo] ".
  std::string_view log_prefix;
  // "RaceSolo".
  std::string_view event_id;
  // "WinStreakEvent".
  std::string_view analytics_id;
};

class RaceManagerBase {
 public:
  static constexpr std::string_view ANALYTICS_STARTED_EVENT_ID = "Recurring_Event_Started";
  static constexpr std::string_view ANALYTICS_PROGRESS_EVENT_ID = "Recurring_Event_Progress";
  static constexpr std::string_view ANALYTICS_ENDED_EVENT_ID = "Recurring_Event_Ended";

  bool IsInitialized() const { return is_initialized_; }
  bool IsEventAvailable() const { return is_event_available_; }

  bool EventEnabled() const { return enabled_; }
  // The number of the level that unlocks the race.
  int LevelAppearance() const { return level_appearance_; }
  const Schedule& StartDatesAndDurations() const { return schedule_; }

  std::optional<Occurrence> OccurrenceAt(DateTime time) const { return FindOccurrence(schedule_, time); }
  int GetEventIndex(DateTime time) const { return GetActiveEventIndex(schedule_, time); }
  bool IsInTimeInterval(DateTime time) const { return GetEventIndex(time) >= 0; }
  // The zero date for a slot that the schedule lacks.
  DateTime GetEventStartTime(DateTime time, int event_index) const;
  DateTime GetEventEndTime(DateTime time, int event_index) const;
  // Of the window that is open at `time`; with none, an error and the zero date.
  DateTime GetEventStartTime(DateTime time) const;
  DateTime GetEventEndTime(DateTime time) const;

  Signal<> Initialized;
  Signal<> UnInitialized;
  Signal<bool> IsEventAvailableChanged;

 protected:
  explicit RaceManagerBase(RaceNames names) : names_(names) {}
  ~RaceManagerBase() = default;

  void SetEventSettings(bool enabled, int level_appearance, std::string_view schedule);
  // False, with a warning, while initialising or initialised. SetInitialized or AbandonInitializing ends it.
  bool TryBeginInitializing();
  void AbandonInitializing() { is_initializing_ = false; }
  // These two log and raise only on a change.
  void SetInitialized(bool is_initialized);
  void SetEventAvailable(bool is_available);

  // For the player's level as it is now.
  RaceLock CurrentLock() const;
  static int PlayerLevelNumber();
  static int SessionsCount();

  // The parameters that each analytics event begins with; a race may add its own before it sends them.
  Json StartedParameters(DateTime start_time, int event_count) const;
  Json ScoreParameters(int event_count, int player_score) const;
  void SendProgressEvent(int event_count, int player_score, bool has_won_level, int difficulty) const;

 private:
  void ReportClosed(std::string_view what, DateTime time) const;

  RaceNames names_;
  bool enabled_ = false;
  int level_appearance_ = 0;
  Schedule schedule_;
  bool is_initializing_ = false;
  bool is_initialized_ = false;
  bool is_event_available_ = false;
};

}  // namespace brim
