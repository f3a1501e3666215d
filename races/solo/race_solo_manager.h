// Runs the solo race: joins the player to an open weekly window, moves the entry's score with the level results, ends
// it when the last checkpoint is reached or the window closes, records the claims, and leaves the entry once nothing
// can happen in it any more. It owns the stored state, and tells the home button and the race screen when to redraw.
//
// It must start after the services: the bootstrap adds it once they are set up.
#pragma once

#include "core/common/singleton.h"
#include "races/shared/race_manager_base.h"
#include "races/shared/race_rewards.h"
#include "races/solo/race_solo_entry.h"

namespace brim {

class UIRaceSoloButton;

enum class RaceSoloScreensToOpen { None = 0, Onboarding = 1, Progression = 2 };

class RaceSoloManager : public FunctioningSingletonMB<RaceSoloManager>, public RaceManagerBase {
 public:
  static constexpr std::string_view EVENT_ID = "RaceSolo";
  static constexpr std::string_view DEBUG_PREFIX = "[Race Solo] ";
  static constexpr std::string_view ANALYTICS_ID = "WinStreakEvent";

  RaceSoloManager();

  // Re-initialises with fresh remote settings and the stored state; each later scene calls it.
  void OnSceneLoaded();
  void Initialize();
  // As the start does, with the state in memory.
  void Init() {
    Initialize();
    should_reinitialize_on_scene_load_ = true;
  }

  void OnLevelWon() { OnLevelResult(RaceSoloScoreEvent::LevelWon); }
  void OnLevelLost() { OnLevelResult(RaceSoloScoreEvent::LevelLost); }
  void OnLevelQuit() { OnLevelResult(RaceSoloScoreEvent::LevelQuit); }

  // The home page's pass: answers whether the button animates, and chooses the screen for CheckForPopUpsToOpen.
  bool PlayRaceSoloHomeAnimations();
  void CheckForPopUpsToOpen();
  void OnProgressionScreenShown();

  bool CanPlayerJoin() const;
  void Join(const Action& on_success = {}, const Action& on_failure = {});
  void Leave();
  // Each records what it claims as owed, in the frame that saves the claim, so that a kill cannot part the two; the
  // screens pay it at its moment. Both refuse, with an error, without an entry.
  std::optional<RaceClaim> TryClaimRewardsForCheckpoint(int checkpoint_index);
  // Same kinds are added up, in the order they first come.
  std::optional<RaceClaim> TryClaimAllAvailableRewards();
  void UpdateButtonAndLeaveEventIfAppropriate(UIRaceSoloButton& button);

  const RaceSoloState& state() const { return state_; }
  bool IsParticipating() const { return state_.is_participating; }
  bool IsLocked() const { return state_.is_locked; }
  bool IsLockVisible() const { return state_.is_lock_visible; }
  int EventsPlayedCount() const { return state_.events_played_count; }
  int EventEntriesCount() const { return state_.event_entries_count; }
  bool HasOnboardingPopupBeenShown() const { return state_.has_onboarding_popup_been_shown; }
  void SetHasOnboardingPopupBeenShown(bool shown);
  bool HasFirstTimeProgressionAnimationBeenShown() const {
    return state_.has_first_time_progression_animation_been_shown;
  }
  void SetHasFirstTimeProgressionAnimationBeenShown(bool shown);
  RaceSoloScreensToOpen ScreenToOpen() const { return screen_to_open_; }

  // None while not participating; the CurrentEntry... queries answer their neutral values then.
  const RaceSoloEntry* CurrentEntry() const { return state_.is_participating ? &state_.current_entry_state : nullptr; }
  int CurrentEntryEventInWeekIndexIndex() const;
  DateTime CurrentEntryEndTimeUtc() const;
  std::span<const Checkpoint> CurrentEntryCheckpoints() const;
  std::span<const int> CurrentEntryScoreProgression() const;
  int CurrentEntryScore() const;
  int CurrentEntryMaxScore() const;
  int CurrentEntryLastCheckpointReachedIndex() const;
  std::span<const int> CurrentEntryCheckpointRewardsClaimedIndices() const;
  int CurrentEntryAvailableRewardsCount() const;
  bool CurrentEntryIsRewardAvailable() const { return CurrentEntryAvailableRewardsCount() > 0; }
  bool CurrentEntryIsRewardClaimed(int checkpoint_index) const;
  bool CurrentEntryIsFinished() const;
  RaceSoloEndStates CurrentEntryEndState() const;
  int CurrentEntryLevelsPlayedSinceLastTimeRewardBecameAvailableCount() const;
  bool IsEventAvailableWithoutConsideringConnectivity() const { return IsEventAvailable(); }
  // Raised with IsEventAvailableChanged: the race needs no connection.
  Signal<bool> IsEventAvailableWithoutConsideringConnectivityChanged;
  // The solo race needs no connection.
  static bool IsConnected() { return true; }
  bool CouldPlayerJoinIfConnected() const { return CanPlayerJoin(); }
  bool HasAlreadyParticipatedInThisEvent(int week_in_year_index, int event_in_week_index) const {
    return state_.event_entries_count > 0 && state_.last_entry_state.week_in_year_index == week_in_year_index &&
           state_.last_entry_state.event_in_week_index == event_in_week_index;
  }
  // Checkpoints still to reach; -1 without an entry.
  int CurrentEntryRank() const {
    return CurrentEntry() ? CurrentEntry()->CheckpointsCount() - 1 - CurrentEntry()->LastCheckpointReachedIndex() : -1;
  }
  static int GetDaysBetween(DateTime start, DateTime end) {
    return static_cast<int>(std::floor((end - start).TotalDays()));
  }
  static int GetSessionsPlayed(int first, int last) { return last - first + 1; }
  // What a lost or quit level would cost now; 0 unless a running entry would lose points.
  int GetPointsPlayerWillLoseIfTheyLoseLevel() const;
  int GetPointsPlayerWillLoseIfTheyQuitLevel() const;

 private:
  void OnInstanceCreated() override;
  void OnStart() override;
  void OnUpdate() override;

  void SetRaceSoloParameters();
  // The ladder and its difficulty index for a new entry in that slot.
  std::pair<DifficultyVariation, int> GetNextConfigurationAndConfigurationIndex(int event_index) const;
  void CacheAvailability(DateTime now);
  void SetAvailable(bool is_available);
  void ApplyNewSessionRules(DateTime now);
  void OnLevelResult(RaceSoloScoreEvent score_event);
  enum class Ending { WonInGame, WonOffline, TimedOutInGame, TimedOutOffline };
  void End(Ending ending);
  int PointsLostBy(RaceSoloScoreEvent score_event) const;
  void SaveState() const;
  void ResetScreenState() const;
  void SendStartedEvent() const;
  void SendEndedEvent() const;
  bool IsInLevel() const;

  RaceSoloConfigParameters config_parameters_;
  RaceSoloState state_;
  bool is_new_session_ = true;
  bool should_reinitialize_on_scene_load_ = false;
  bool should_compensate_for_timing_out_in_level_ = false;
  RaceSoloScreensToOpen screen_to_open_ = RaceSoloScreensToOpen::None;
  Subscription level_won_;
  Subscription level_lost_;
};

// In every scene after the first: re-initialises the manager once it exists.
class MetaEventManagersInitializer : public Component {
 private:
  void OnStart() override { StartRoutine(WaitForManagers()); }
  Routine WaitForManagers();
};

}  // namespace brim
