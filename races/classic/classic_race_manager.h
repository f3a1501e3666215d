// Runs the classic race: a weekly race against simulated opponents, in which the first three to win the entry's levels
// to beat take rank rewards. It caches the race's settings, decides every frame whether the race is open, joins and
// leaves, keeps the entry in step with the social-event store after each level result and on a return to the game,
// ends the entry (won, lost or timed out, while playing or found at start-up), records the claim, and tells the home
// button and the progression screen when to redraw. It owns the stored state.
//
// It must start after the services and the social-event store: the bootstrap adds it once they are set up.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/singleton.h"
#include "core/player/owed_rewards.h"
#include "races/classic/classic_race_config.h"
#include "races/classic/classic_race_entry.h"
#include "races/classic/classic_race_screen_state.h"
#include "races/shared/race_manager_base.h"

namespace brim {

class UIClassicRaceButton;
struct SocialEventData;

enum class ClassicRaceScreensToOpen { None = 0, Onboarding = 1, Progression = 2 };

struct ClaimRewardsResult {
  bool success = false;
  std::vector<RewardInfos> rewards;
  // The rewards as owed from the claim, until they are paid; 0 for none.
  OwedRewards::Id owed = 0;

  static ClaimRewardsResult CreateSuccess(std::vector<RewardInfos> rewards, OwedRewards::Id owed) {
    return {true, std::move(rewards), owed};
  }
  static ClaimRewardsResult CreateFailure() { return {}; }
};

// What a join would open now.
struct ClassicRaceJoinSettings {
  DateTime join_time;
  int event_in_week_index = 0;
  int event_week_in_year_index = 0;
  DateTime event_start_time;
  bool is_new_event = false;
  int entry_in_event_index = 0;
  int levels_to_beat = 0;
  int levels_to_beat_index = 0;
};

class ClassicRaceManager : public FunctioningSingletonMB<ClassicRaceManager>, public RaceManagerBase {
 public:
  static constexpr std::string_view EVENT_ID = "Race";
  static constexpr std::string_view ANALYTICS_ID = "CoinsRace";
  static constexpr std::string_view PlayFabKey = "CoinsRace";
  static constexpr std::string_view DEBUG_PREFIX = "[Classic Race] ";
  // How often the home button is refreshed, and how long away before a return re-reads the race.
  static constexpr float kButtonRefreshSeconds = 1;
  static constexpr TimeSpan kFocusResyncInterval = TimeSpan::FromTicks(TimeSpan::kTicksPerHour);
  static constexpr float kConfigRetrySeconds = 3;

  using Callback = std::function<void()>;

  ClassicRaceManager();

  void Initialize();
  // Initialises anew with fresh settings; nothing in the game asks for it.
  void OnSceneLoaded();
  bool TryCacheConfigParameters();
  const ClassicRaceConfigParameters& config() const { return config_parameters_; }

  // --- Availability and joining
  bool IsEventAvailableAndPlayerHasLevelToJoin() const;
  bool CanPlayerJoin() const;
  std::optional<ClassicRaceJoinSettings> TryCalculateJoinSettings(DateTime join_time) const;
  void Join(const Callback& on_success = {}, const Callback& on_failure = {});
  void Leave(const Callback& on_success = {}, const Callback& on_failure = {});
  bool HasAlreadyParticipatedInThisEvent(int event_week_in_year_index, int event_in_week_index) const;
  // The levels to beat of a new entry, read now.
  static int GetLevelsToBeat(int& max_score_index);
  int GetNextDifficultyVariationIndex() const;

  // --- Level results and the end of an entry
  void OnLevelWon(const Callback& on_success = {}, const Callback& on_failure = {}) {
    OnLevelWonIncreasePoints(1, on_success, on_failure);
  }
  void OnLevelWonIncreasePoints(int points_to_grant, const Callback& on_success = {}, const Callback& on_failure = {});
  void OnLevelLost(const Callback& on_success = {}, const Callback& on_failure = {});
  void OnLevelQuit(const Callback& on_success = {}, const Callback& on_failure = {});
  void CheckIfPlayerWonOrLost(bool is_offline);

  // --- Rewards and the home page
  std::vector<RewardInfos> GetRewardsForRank(int rank) const;
  // Marks the claim and owes the rewards, saving both at once; the caller shows them and pays them at their moment.
  ClaimRewardsResult TryClaimRewards();
  // The home page's pass: answers whether the button animates, and chooses the screen for CheckForPopUpsToOpen.
  bool PlayClassicRaceHomeAnimations();
  void CheckForPopUpsToOpen();
  ClassicRaceScreensToOpen ScreenToOpen() const { return screen_to_open_; }
  void OnOnboardingPopupShown();
  void OnProgressionScreenShown();
  void UpdateButtonAndLeaveEventIfAppropriate(UIClassicRaceButton& button);
  void DisplayAsParticipating(UIClassicRaceButton& button) const;
  void DisplayAsNotParticipating(UIClassicRaceButton& button) const;
  bool ShouldDisplayButton() const;

  // Kept for reminders that the game does not schedule.
  static bool HasJoinReminderBeenScheduled();
  static void SetHasJoinReminderBeenScheduled(bool scheduled);
  static bool HasClaimReminderBeenScheduled();
  static void SetHasClaimReminderBeenScheduled(bool scheduled);

  // --- State
  const ClassicRaceState& state() const { return state_; }
  bool IsParticipating() const { return state_.is_participating_in_race; }
  bool IsLocked() const { return state_.is_locked; }
  bool IsLockVisible() const { return state_.is_lock_visible; }
  int EventsPlayedCount() const { return state_.events_played_count; }
  int EventEntriesCount() const { return state_.event_entries_count; }
  bool HasOnboardingPopupBeenShown() const { return has_onboarding_popup_been_shown_; }
  void SetHasOnboardingPopupBeenShown(bool shown) { has_onboarding_popup_been_shown_ = shown; }
  bool HasOnboardingPopupEverBeenShown() const { return state_.has_onboarding_popup_been_shown; }
  bool IsSyncing() const { return is_syncing_; }
  DateTime LastSyncTime() const { return last_sync_time_; }

  // None while not participating; the CurrentEntry... queries answer their neutral values then.
  const ClassicRaceEntry* CurrentEntry() const {
    return state_.is_participating_in_race ? &state_.current_entry_state : nullptr;
  }
  int CurrentEntryEntryIndex() const { return CurrentEntry() ? CurrentEntry()->data.entry_index : 0; }
  DateTime CurrentEntryEndTimeUtc() const {
    return CurrentEntry() ? CurrentEntry()->data.end_time_utc.Value() : DateTime();
  }
  DateTime CurrentEntryStartTimeUtc() const {
    return CurrentEntry() ? CurrentEntry()->data.start_time_utc.Value() : DateTime();
  }
  int CurrentEntryLevelsToBeat() const { return CurrentEntry() ? CurrentEntry()->data.levels_to_beat : 0; }
  int CurrentEntryDifficultyIndex() const { return CurrentEntry() ? CurrentEntry()->data.difficulty_index : 0; }
  std::span<const ClassicRaceParticipant> CurrentEntryParticipants() const;
  std::span<const ClassicRaceParticipant> CurrentEntrySortedParticipants() const;
  std::span<const ClassicRaceParticipant> CurrentEntryFinishedParticipants() const;
  bool CurrentEntryIsRewardClaimed() const { return CurrentEntry() && CurrentEntry()->is_reward_claimed; }
  ClassicRaceEndStates CurrentEntryEndState() const {
    return CurrentEntry() ? CurrentEntry()->end_state : ClassicRaceEndStates::None;
  }
  bool CurrentEntryIsFinished() const { return CurrentEntry() && CurrentEntry()->IsFinished(); }
  int CurrentEntryPlayerScore() const { return CurrentEntry() ? CurrentEntry()->PlayerScore() : 0; }
  int CurrentEntryPlayerPosition() const { return CurrentEntry() ? CurrentEntry()->PlayerPosition() : 0; }
  int CurrentEntryGetPosition(std::string_view player_id) const {
    return CurrentEntry() ? CurrentEntry()->GetPosition(player_id) : -1;
  }
  bool CurrentEntryHasProgressionScreenBeenShownSinceEventEnded() const {
    return CurrentEntry() && CurrentEntry()->has_progression_screen_been_shown_since_event_ended;
  }
  bool CurrentEntryIsRewardAvailable() const;
  const ClassicRacePreviousEntryData& PreviousEntry() const { return state_.previous_entry_state; }

  // The progression screen's snapshot, loaded once a run.
  ClassicRaceProgressionScreenState& ProgressionScreenState();

  // The stored state; false, with the default, when it is absent, empty or damaged.
  static bool TryLoadState(ClassicRaceState& state);
  void SaveState() const;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnFocusChanged(bool has_focus) override;

  void InitializeAfterConfigParametersAreCached();
  void DoInitialize();
  void DoInitializeFullyFromPlayFab(bool is_new_session);
  void DoInitializeAndUpdateFromPlayFab(bool is_new_session);
  void DoInitializeAsNewSession();
  void CacheAvailability();
  void ResyncAfterFocusChange();

  void OnLevelResult(int points_to_grant, bool has_won, std::string_view running_log, const Callback& on_success,
                     const Callback& on_failure);
  // Answers whether the store took the new score.
  bool DoUpdateScores(int points_to_grant, bool update_score_after_winning_game);
  void DoBookkeeping(bool reward_was_available, bool has_won);
  void OnPlayerWon(bool is_offline);
  void OnPlayerLost(bool is_offline);
  void OnEventTimedOut(bool is_offline);
  void EndEntry(ClassicRaceEndStates end_state, bool is_offline, std::string_view log_text);
  bool IsEntryOverForPlayer() const;
  void ForgetEntry();
  void StampSync();
  void SendStartedEvent() const;
  void SendEndedEvent() const;
  std::string EventLogName(std::string_view event_id, bool capital = false) const;

  ClassicRaceConfigParameters config_parameters_;
  ClassicRaceState state_;
  std::optional<ClassicRaceProgressionScreenState> progression_screen_state_;
  bool is_syncing_ = false;
  DateTime last_sync_time_;
  bool should_compensate_for_timing_out_in_level_ = false;
  bool is_new_session_ = true;
  bool should_reinitialize_on_scene_load_ = false;
  bool has_onboarding_popup_been_shown_ = false;
  float update_button_cd_ = kButtonRefreshSeconds;
  ClassicRaceScreensToOpen screen_to_open_ = ClassicRaceScreensToOpen::None;
};

}  // namespace brim
