/*
 * Runs one player's part in the classic race: reads the settings, restores the saved state, joins
 * and leaves, sends scores after levels, ends entries and tells the home page what to show. Almost
 * everything works on state_, which SaveState writes out after changes. The store's callbacks
 * capture locals by reference and their results are read right after the call, so the code relies
 * on them running before the store call returns. Initialization has to finish before frames, focus
 * changes, joins or level results do anything. While is_syncing_ is set, joins, time-outs and
 * focus resyncs hold off.
 */
#include "races/classic/classic_race_manager.h"

#include <fmt/format.h>

#include "core/remote/ab_test_manager.h"
#include "interface/framework/home/home.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "level/game/game_manager.h"
#include "platform/base/log.h"
#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "platform/services/services_kit.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"
#include "races/classic/ui_classic_race_button.h"
#include "races/classic/ui_classic_race_onboarding_popup.h"
#include "races/classic/ui_classic_race_progression_screen.h"
#include "races/classic/ui_classic_race_start_game.h"
#include "races/opponents/social_event_store.h"
#include "races/shared/countdown.h"
#include "races/shared/race_rewards.h"

namespace brim {
namespace {

constexpr std::string_view kLogPrefix = ClassicRaceManager::DEBUG_PREFIX;
// The short name of the race in log texts.
constexpr std::string_view kEventName = "event \"Race\"";
constexpr int kIncreaseMinRank = 0;
constexpr int kStayMinRank = 2;
// Positions count from 0, so 2 means third place: positions 0, 1 and 2 can win, position 3 cannot.
constexpr int kMinRankToWin = 2;
constexpr int kMinRankToHaveRewards = 2;

DateTime Now() { return DateTime::UtcNow(); }
MetaSocialEventsModule& Store() { return *MetaSocialEventsModule::Instance(); }

// None outside the menu.
UIClassicRaceButton* MenuButton() { return Home::FindButton<UIClassicRaceButton>(); }
// The home page's reminder, which turns from the invitation to the race's time left and back.
void RefreshReminder() {
  if (UIClassicRaceStartGame* reminder = Home::FindButton<UIClassicRaceStartGame>()) reminder->Refresh();
}
UIClassicRaceProgressionScreen* ProgressionScreen() {
  OverlayUIManager* overlays = OverlayUIManager::Instance();
  return overlays ? overlays->GetOverlayUIOrNull<UIClassicRaceProgressionScreen>() : nullptr;
}
// Accepts null, so callers can pass a looked-up button or screen directly and dereference it only
// after a true result.
bool IsActive(const Component* component) { return component && component->node().active_in_hierarchy(); }

// Falls back to the shipped rewards when the remote text does not parse. The result is still empty
// if that text fails too, and GetRewardsForRank then returns no rewards.
std::optional<RewardsSettings> ReadRewards(ABTestManager& remote) {
  if (auto rewards =
          RewardsSettings::Parse(remote.CoinsRaceDifficultyAndRewards(), "coins_race_difficulty_and_rewards"))
    return rewards;
  LogError("{}The remote rank rewards cannot be used; the shipped ones stand in.", kLogPrefix);
  return RewardsSettings::Parse(remote.local_parameters().coins_race_difficulty_and_rewards,
                                "coins_race_difficulty_and_rewards (shipped)");
}

bool IsLevelBeingPlayed() {
  const GameManager* game = GameManager::Instance();
  return game && game->GetGameState() == EGameState::Started;
}

}  // namespace

ClassicRaceManager::ClassicRaceManager() : RaceManagerBase({DEBUG_PREFIX, EVENT_ID, ANALYTICS_ID}) {}

std::string ClassicRaceManager::EventLogName(std::string_view event_id, bool capital) const {
  return fmt::format("{}vent \"{}\" with PlayFab key \"{}\"", capital ? "E" : "e", EVENT_ID, event_id);
}

// --- Start-up

void ClassicRaceManager::OnStart() {
  // TryLoadState overwrites state_ even when nothing is stored, leaving a default state. The
  // reload flag is set only after the first Initialize, so a scene load that comes earlier does
  // not start a second one.
  TryLoadState(state_);
  Initialize();
  should_reinitialize_on_scene_load_ = true;
}

void ClassicRaceManager::OnSceneLoaded() {
  if (!should_reinitialize_on_scene_load_) return;
  // Clearing the initialized mark first makes OnUpdate, OnFocusChanged, Join and OnLevelResult
  // turn away until the new initialization is through.
  SetInitialized(false);
  Initialize();
}

void ClassicRaceManager::Initialize() {
  if (!TryBeginInitializing()) return;
  if (TryCacheConfigParameters()) return InitializeAfterConfigParametersAreCached();
  // The manager goes in as a parameter, not a capture. The lambda is a temporary that is gone once
  // the routine first suspends, and its captures would go with it, while parameters live in the
  // coroutine's own frame.
  StartRoutine([](ClassicRaceManager& self) -> Routine {
    co_await Seconds(kConfigRetrySeconds);
    self.TryCacheConfigParameters();
    self.InitializeAfterConfigParametersAreCached();
  }(*this));
}

bool ClassicRaceManager::TryCacheConfigParameters() {
  // Cleared before the lookup, so a failed attempt leaves default settings and not a mix of old
  // and new ones.
  config_parameters_ = {};
  ABTestManager* remote = ABTestManager::Instance();
  if (!remote) {
    LogWarning("{}Can not cache config parameters because could not find ABTestManager.", kLogPrefix);
    return false;
  }
  // Only a warning: the values are still read and cached, as far as the remote manager can supply
  // them at this point.
  if (!ServicesKit::Instance().IsRemoteConfigInitialized()) {
    LogWarning("{}Caching config parameters before Pallix is initialized. This will probably cause problems.",
               kLogPrefix);
  }
  ClassicRaceConfigParameters& c = config_parameters_;
  c.enabled = remote->CoinsRaceEnabled();
  c.level_appearance = remote->CoinsRaceLevelAppearance();
  const std::string schedule = remote->CoinsRaceDateAndDuration();
  c.start_date_and_duration = GetStartDatesAndDurations(schedule);
  // The same remote number feeds the level list and the score limit. A running entry does not
  // follow it: Join copies the target into the entry's own levels_to_beat, so a later change
  // reaches only entries joined after it.
  c.incrementation_levels = {remote->CoinsRaceNumberOfLevels()};
  c.max_score_incrementation_rule = remote->CoinsRaceNumberOfLevels();
  c.difficulty_variation_start = 0;
  c.difficulty_variation_rule = {0, 2};
  c.min_rank_to_win = kMinRankToWin;
  c.min_rank_to_have_rewards = kMinRankToHaveRewards;
  c.rewards_settings = ReadRewards(*remote);
  c.automatic_reward = true;
  c.automatic_reward_games_required = 0;
  c.no_automatic_rewards = 1;
  c.join_automatically = false;
  // While this is true, the comparisons with the previous entry in CacheAvailability and
  // CanPlayerJoin never keep the player out, and one occurrence can be entered several times.
  c.can_enter_same_event_more_than_once = true;
  SetEventSettings(c.enabled, c.level_appearance, schedule);
  LogInfo("{}Cached configuration.", kLogPrefix);
  return true;
}

// Enabled leads to the full start-up. Disabled switches the node off and gives up initializing
// without touching the stored record, so a saved entry is still there if the race is enabled
// again.
void ClassicRaceManager::InitializeAfterConfigParametersAreCached() {
  CacheAvailability();
  if (config_parameters_.enabled) {
    node().SetActive(true);
    return DoInitialize();
  }
  SetEventAvailable(false);
  node().SetActive(false);
  AbandonInitializing();
}

void ClassicRaceManager::DoInitialize() {
  ClassicRaceState stored;
  // IsDefault ignores the lock flags, so a record in which only those were set counts as no saved
  // data and takes the same path as a missing one.
  if (!TryLoadState(stored) || stored.IsDefault()) {
    LogInfo("{}Found no saved data for {}, will check PlayFab.", kLogPrefix, kEventName);
    state_ = {};
    DoInitializeFullyFromPlayFab(is_new_session_);
  } else {
    state_ = std::move(stored);
    SaveState();
    DoInitializeAndUpdateFromPlayFab(is_new_session_);
  }
  // Cleared after either path, so a later run of DoInitialize, such as one after a scene load,
  // does not repeat the new-session handling.
  is_new_session_ = false;
  // Comes last because the button may make the player leave the entry, which needs the restored
  // and updated state.
  if (UIClassicRaceButton* button = MenuButton()) UpdateButtonAndLeaveEventIfAppropriate(*button);
}

// With no local record the player cannot be in a race, so an event the store still holds under the
// general key is cleaned away and not adopted. state_ is already reset by the caller and stays
// that way whichever callback runs.
void ClassicRaceManager::DoInitializeFullyFromPlayFab(bool is_new_session) {
  const std::string log_name = EventLogName(PlayFabKey);
  Store().GetSocialEventData(
      PlayFabKey,
      [&](SocialEventData&) {
        StampSync();
        LogWarning(
            "{}Found no saved data for {}, but found PlayFab data for {}, which might be incorrect. Player "
            "should not be participating, so will leave PlayFab event.",
            kLogPrefix, kEventName, log_name);
        Store().CleanSocialEventData(PlayFabKey, [&] {
          StampSync();
          LogInfo("{}Cleaned PlayFab event data after finding it while no saved data existed.", kLogPrefix);
        });
      },
      [&] {
        StampSync();
        LogInfo(
            "{}Found no saved data for {} and found no PlayFab data for {}, which makes sense. Player is not "
            "participating.",
            kLogPrefix, kEventName, log_name);
      },
      false);
  if (is_new_session) DoInitializeAsNewSession();
  SetInitialized(true);
}

void ClassicRaceManager::DoInitializeAndUpdateFromPlayFab(bool is_new_session) {
  const std::string& entry_id = state_.current_entry_state.data.play_fab_event_id;
  // A copy, not a reference: the not-found callback calls ForgetEntry, which empties the string
  // inside state_ while the store call is still using its argument. Without an entry id the
  // general key is asked for instead.
  const std::string event_id = IsParticipating() && !entry_id.empty() ? entry_id : std::string(PlayFabKey);
  const std::string log_name = EventLogName(event_id);
  Store().GetSocialEventData(
      event_id,
      [&](SocialEventData& data) {
        LogInfo(
            "{}Found saved data for {}: Player is participating in race. Found PlayFab data for {}, which makes "
            "sense. Updating saved data.",
            kLogPrefix, kEventName, log_name);
        ClassicRaceEntry& entry = state_.current_entry_state;
        // The store's end date replaces the saved one. It is marked as UTC because it is compared
        // with UtcNow.
        if (IsParticipating())
          entry.data.end_time_utc = DateTime::FromBinary(data.end_date).WithKind(DateTimeKind::Utc);
        entry.UpdateParticipantsLists(data.players_data);
        // A new session skips the check here, because DoInitializeAsNewSession runs it with
        // is_offline set. Judged here, a race decided while the player was away would be stamped
        // with the current session instead of the one before.
        if (!is_new_session) CheckIfPlayerWonOrLost(false);
        SaveState();
      },
      [&] {
        StampSync();
        if (IsParticipating()) {
          LogWarning(
              "{}Found saved data for {}: Player is participating in race. Found no PlayFab data for {}, which "
              "might be a problem. Forgetting race participation.",
              kLogPrefix, kEventName, log_name);
          // The entry is dropped without going through Leave, so no ended event is sent and
          // previous_entry_state keeps the entry before it. Resetting both onboarding flags lets
          // the invitation appear again.
          ForgetEntry();
          state_.has_onboarding_popup_been_shown = false;
          has_onboarding_popup_been_shown_ = false;
          SaveState();
        } else {
          LogInfo(
              "{}Found saved data for {}: Player is not participating. Found no PlayFab data for {}, which makes "
              "sense.",
              kLogPrefix, kEventName, log_name);
        }
      },
      false);
  if (is_new_session) DoInitializeAsNewSession();
  SetInitialized(true);
}

// Settles what happened between sessions. A finished entry is kept while its reward waits, or
// while there is time left and it ended this session with no level played since; otherwise it is
// left. An unfinished entry is judged first and then checked for time-out. For example, an entry
// with end_session_index 7, no reward and time left is left in session 8, since 7 < 8.
void ClassicRaceManager::DoInitializeAsNewSession() {
  if (!IsParticipating()) {
    state_.has_onboarding_popup_been_shown = false;
    has_onboarding_popup_been_shown_ = false;
    LogInfo("{}Player is not participating in {}.", kLogPrefix, kEventName);
    return;
  }
  const ClassicRaceEntry& entry = state_.current_entry_state;
  // Built before any branch calls Leave, which clears the event id this text contains.
  const std::string prefix =
      fmt::format("{}Player is participating in {}", kLogPrefix, EventLogName(entry.data.play_fab_event_id));
  const DateTime now = Now();
  // Measured once, so the branches below and the time-out check agree even if the window closes
  // while they run.
  const bool has_time_left = now < entry.data.end_time_utc.Value();
  if (entry.IsFinished()) {
    if (CurrentEntryIsRewardAvailable()) {
      LogInfo("{}, which ended in a previous session, and they have rewards available.", prefix);
    } else if (has_time_left && entry.end_session_index < SessionsCount()) {
      LogInfo(
          "{}, which ended in a previous session, there is time left, and they have no rewards available. Leaving "
          "event.",
          prefix);
      Leave();
    } else if (has_time_left && entry.levels_played_since_event_ended_count <= 0) {
      LogInfo(
          "{}, which ended this session, there is time left, they have no rewards available, and they haven't "
          "played any level since event ended.",
          prefix);
    } else if (has_time_left) {
      LogInfo(
          "{}, which ended this session, there is time left, they have no rewards available, and they have played "
          "a level since event ended. Leaving event.",
          prefix);
      Leave();
    } else {
      LogInfo(
          "{}, which ended in a previous session, there is no time left, and they have no rewards available. "
          "Leaving event.",
          prefix);
      Leave();
    }
    return;
  }
  // Judged before the time-out check, so a race already won or lost by score keeps that result
  // even when its window has closed as well.
  CheckIfPlayerWonOrLost(true);
  if (state_.current_entry_state.IsFinished()) {
    LogInfo("{}, which they {} offline.", prefix, ToString(state_.current_entry_state.end_state));
  } else if (!has_time_left) {
    LogInfo("{}, which timed out offline.", prefix);
    OnEventTimedOut(true);
  } else {
    LogInfo("{}.", prefix);
    UIClassicRaceButton* button = MenuButton();
    if (IsActive(button)) button->UpdateStateAndDisplay(*this);
  }
}

// --- Every frame and on focus

void ClassicRaceManager::OnUpdate() {
  if (!IsInitialized()) return;
  CacheAvailability();
  // Despite its name the counter runs upwards, adding the frame time. It resets only while the
  // home page exists, so after a long stay elsewhere the button is refreshed on the first frame
  // back.
  if (update_button_cd_ >= kButtonRefreshSeconds && Home::Existing()) {
    if (UIClassicRaceButton* button = MenuButton()) UpdateButtonAndLeaveEventIfAppropriate(*button);
    update_button_cd_ = 0;
  }
  update_button_cd_ += Clock::Instance().delta();
  // Runs once for an entry, because OnEventTimedOut sets an end state and the entry then counts as
  // finished. It waits for a running sync, whose new scores may still decide the race.
  if (IsParticipating() && !CurrentEntryIsFinished() && !is_syncing_ && Now() >= CurrentEntryEndTimeUtc()) {
    OnEventTimedOut(false);
  }
}

// The argument is ignored, so losing focus can start a resync just as gaining it can. The interval
// since the last sync is what limits the requests.
void ClassicRaceManager::OnFocusChanged(bool /*has_focus*/) {
  if (!IsInitialized() || !IsParticipating() || CurrentEntryIsFinished() || is_syncing_) return;
  if (Now() < last_sync_time_ + kFocusResyncInterval) return;
  ResyncAfterFocusChange();
}

void ClassicRaceManager::ResyncAfterFocusChange() {
  const std::string& event_id = state_.current_entry_state.data.play_fab_event_id;
  LogInfo(
      "{}Application regained focus more than 1 hour after the last time {} update event data from server. "
      "Retrieving event data.",
      kLogPrefix, EventLogName(event_id));
  // Both callbacks have to clear this flag. Left set, it would block joining, time-outs and
  // further focus resyncs.
  is_syncing_ = true;
  Store().GetSocialEventData(
      event_id,
      [&](SocialEventData& data) {
        StampSync();
        is_syncing_ = false;
        LogInfo("{}Retrieved event data after application regaining focus. Updating all participants' scores.",
                kLogPrefix);
        state_.current_entry_state.UpdateParticipantsLists(data.players_data);
        CheckIfPlayerWonOrLost(false);
        SaveState();
      },
      [&] {
        // A failed attempt is stamped too, so the next focus change does not retry until the
        // interval has passed again.
        StampSync();
        is_syncing_ = false;
        LogError("{}Could not retrieve event data after application regaining focus.", kLogPrefix);
      },
      false);
}

void ClassicRaceManager::CacheAvailability() {
  const std::optional<Occurrence> occurrence = OccurrenceAt(Now());
  // A participant keeps the event open for as long as an occurrence is running. For others, the
  // entry count is tested first because a default previous entry holds indexes 0 and 0, which
  // could pass for a real occurrence.
  const bool is_open =
      config_parameters_.enabled && occurrence &&
      (IsParticipating() || config_parameters_.can_enter_same_event_more_than_once || state_.event_entries_count == 0 ||
       !occurrence->Is(PreviousEntry().week_in_year_index, PreviousEntry().event_in_week_index));
  // Returns with the lock flags as they were; they are recomputed only while the event is open.
  if (!is_open) return SetEventAvailable(false);
  // The lock first: whoever hears of the change reads it.
  const RaceLock lock = CurrentLock();
  state_.is_locked = lock.is_locked;
  state_.is_lock_visible = lock.is_lock_visible;
  SetEventAvailable(Device::Instance().IsInternetReachable());
}

// --- Joining and leaving

bool ClassicRaceManager::IsEventAvailableAndPlayerHasLevelToJoin() const {
  return IsEventAvailable() && PlayerLevelNumber() >= LevelAppearance();
}

// Looks up the occurrence again instead of relying on the cached availability alone, since the
// window may have closed since CacheAvailability last ran.
bool ClassicRaceManager::CanPlayerJoin() const {
  const std::optional<Occurrence> occurrence = OccurrenceAt(Now());
  return IsEventAvailable() && !IsParticipating() && !IsLocked() && occurrence &&
         (config_parameters_.can_enter_same_event_more_than_once || state_.event_entries_count == 0 ||
          !occurrence->Is(PreviousEntry().week_in_year_index, PreviousEntry().event_in_week_index));
}

// Only the last entry that was left is remembered, so this answers for that occurrence and not for
// older ones. The running entry is not considered either.
bool ClassicRaceManager::HasAlreadyParticipatedInThisEvent(int event_week_in_year_index,
                                                           int event_in_week_index) const {
  return state_.event_entries_count > 0 && PreviousEntry().week_in_year_index == event_week_in_year_index &&
         PreviousEntry().event_in_week_index == event_in_week_index;
}

std::optional<ClassicRaceJoinSettings> ClassicRaceManager::TryCalculateJoinSettings(DateTime join_time) const {
  const std::optional<Occurrence> occurrence = OccurrenceAt(join_time);
  if (!occurrence) return std::nullopt;
  ClassicRaceJoinSettings settings{.join_time = join_time,
                                   .event_in_week_index = occurrence->event_in_week_index,
                                   .event_week_in_year_index = occurrence->week_in_year_index,
                                   .event_start_time = occurrence->start,
                                   .is_new_event = true};
  // Entering the occurrence of the last entry again continues its numbering. If that entry was
  // week 12, event 1, with entry_in_event_index 0, joining week 12, event 1 gives index 1 and
  // is_new_event false. Joining week 12, event 2 gives index 0 and is_new_event true.
  if (state_.event_entries_count > 0 && settings.event_week_in_year_index == PreviousEntry().week_in_year_index) {
    const bool same_slot = settings.event_in_week_index == PreviousEntry().event_in_week_index;
    settings.is_new_event = !same_slot;
    settings.entry_in_event_index = same_slot ? PreviousEntry().entry_in_event_index + 1 : 0;
  }
  // The call fills two fields: it returns the target and writes the index through its reference
  // parameter.
  settings.levels_to_beat = GetLevelsToBeat(settings.levels_to_beat_index);
  return settings;
}

// There is a single target, so the index written back is always 0.
int ClassicRaceManager::GetLevelsToBeat(int& max_score_index) {
  max_score_index = 0;
  return ABTestManager::Instance()->CoinsRaceNumberOfLevels();
}

int ClassicRaceManager::GetNextDifficultyVariationIndex() const {
  const ClassicRacePreviousEntryData& previous = PreviousEntry();
  // A negative position means the last entry's race order had no local player. There is no result
  // to go by then, and the starting difficulty is used as for a first entry.
  if (state_.event_entries_count == 0 || previous.player_position < 0)
    return config_parameters_.difficulty_variation_start;
  return SocialEventsDifficultyHelper::GetNextDifficulty(previous.difficulty_index,
                                                         Store().coins_race_config().bot_rules.MaxDifficulty(),
                                                         kIncreaseMinRank, kStayMinRank, previous.player_position);
}

// Refusals call on_failure and change nothing. Otherwise the event is created at the store and the
// entry is filled inside its callback. After that the started event goes out, on_success runs and
// the home page is redrawn, in that order.
void ClassicRaceManager::Join(const Callback& on_success, const Callback& on_failure) {
  const std::string log_name = EventLogName(PlayFabKey);
  const auto refuse = [&](std::string_view why, bool is_error) {
    if (is_error) {
      LogError("{}Can not join {} because {}.", kLogPrefix, log_name, why);
    } else {
      // The text "settings" doubles as a selector for the other message, so it has to stay
      // identical to the one passed where the join settings are missing.
      LogWarning("{}Tried to join {}, but {}.", kLogPrefix, why == "settings" ? kEventName : log_name,
                 why == "settings" ? "could not calculate join settings" : "could not");
    }
    if (on_failure) on_failure();
  };
  if (!IsInitialized()) return refuse("manager is not yet initialized", true);
  if (is_syncing_) return refuse("manager is syncing with backend", true);
  if (!CanPlayerJoin()) return refuse("join", false);
  const std::optional<ClassicRaceJoinSettings> settings = TryCalculateJoinSettings(Now());
  if (!settings) return refuse("settings", false);

  is_syncing_ = true;
  const DateTime end = GetEventEndTime(settings->join_time, settings->event_in_week_index);
  // Difficulty moves on from the last result only on re-entry into the same occurrence. A new
  // occurrence begins again at the starting value, whatever the last position was.
  const int difficulty =
      settings->is_new_event ? config_parameters_.difficulty_variation_start : GetNextDifficultyVariationIndex();
  // The event id and end time are left out here because the store's reply supplies both.
  // entry_index takes the count before it is raised, so the first entry gets 0.
  ClassicRaceEntryData data{.week_in_year_index = settings->event_week_in_year_index,
                            .event_in_week_index = settings->event_in_week_index,
                            .start_time_utc = settings->event_start_time,
                            .difficulty_index = difficulty,
                            .levels_to_beat = settings->levels_to_beat,
                            .levels_to_beat_index = settings->levels_to_beat_index,
                            .entry_index = state_.event_entries_count,
                            .entry_in_event_index = settings->entry_in_event_index,
                            .join_time_utc = settings->join_time,
                            .join_session_index = SessionsCount(),
                            .join_level = PlayerLevelNumber()};
  LogInfo("{}Join operation starting.", kLogPrefix);
  Store().CreateSocialEventAndGetData(PlayFabKey, difficulty, end, [&](SocialEventData& event) {
    StampSync();
    LogInfo("{}Joined {} successfully. Updating data.", kLogPrefix, EventLogName(event.id));
    ClassicRaceEntry entry;
    CreateParticipantsAndSortedParticipantsLists(event.players_data, entry.participants, entry.sorted_participants);
    data.play_fab_event_id = event.id;
    data.end_time_utc = DateTime::FromBinary(event.end_date).WithKind(DateTimeKind::Utc);
    entry.data = data;
    // Has to be known before the counters move. Joining the last entry's occurrence again raises
    // event_entries_count but not events_played_count.
    const bool is_new_occurrence = !(PreviousEntry().week_in_year_index == data.week_in_year_index &&
                                     PreviousEntry().event_in_week_index == data.event_in_week_index);
    state_.current_entry_state = std::move(entry);
    ++state_.event_entries_count;
    if (is_new_occurrence) ++state_.events_played_count;
    state_.is_participating_in_race = true;
    has_onboarding_popup_been_shown_ = false;
    SaveState();
    is_syncing_ = false;
    LogInfo("{}Joined {}.", kLogPrefix, kEventName);
  });
  // Participation doubles as the success test. CanPlayerJoin made sure it was false before, and
  // only the callback above sets it, so false here means the callback did not run.
  if (!IsParticipating()) {
    StampSync();
    is_syncing_ = false;
    LogError("{}Failed to join {}.", kLogPrefix, log_name);
    if (on_failure) on_failure();
    return;
  }
  SendStartedEvent();
  if (on_success) on_success();
  if (!Home::Existing()) return;
  RefreshReminder();
  if (UIClassicRaceProgressionScreen* screen = ProgressionScreen()) screen->UpdateStateAndDisplay(*this);
  if (UIClassicRaceButton* button = MenuButton()) {
    // A visible button animates into the joined state; a hidden one is just brought up to date.
    if (IsActive(button)) {
      button->UpdateStateAndDisplayWithAnimation(*this);
    } else {
      button->UpdateStateAndDisplay(*this);
    }
  }
}

void ClassicRaceManager::Leave(const Callback& on_success, const Callback& on_failure) {
  if (!IsParticipating()) {
    LogWarning("{}Tried to leave {}, but is already not participating.", kLogPrefix, kEventName);
    if (on_failure) on_failure();
    return;
  }
  // The summary, the log name and the ended event all read the current entry, so they come before
  // ForgetEntry empties it.
  const ClassicRacePreviousEntryData previous = state_.current_entry_state.GetEndState();
  const std::string log_name = EventLogName(state_.current_entry_state.data.play_fab_event_id);
  SendEndedEvent();
  is_syncing_ = true;
  // The callback only logs. The player leaves locally whether or not the store confirms the
  // cleaning.
  Store().CleanSocialEventData(state_.current_entry_state.data.play_fab_event_id,
                               [&] { LogInfo("{}Left {} with PlayFab.", kLogPrefix, log_name); });
  StampSync();
  is_syncing_ = false;
  ForgetEntry();
  has_onboarding_popup_been_shown_ = false;
  // The next join reads this for its difficulty and its numbering within the occurrence.
  state_.previous_entry_state = previous;
  SaveState();
  LogInfo("{}Left {}.", kLogPrefix, kEventName);
  RefreshReminder();
  if (on_success) on_success();
}

// Clears the entry and the participation flag together, so that neither outlives the other. The
// counters and the previous entry stay; saving is up to the caller.
void ClassicRaceManager::ForgetEntry() {
  state_.current_entry_state = {};
  state_.is_participating_in_race = false;
}

void ClassicRaceManager::StampSync() { last_sync_time_ = Now(); }

// --- Level results

void ClassicRaceManager::OnLevelWonIncreasePoints(int points_to_grant, const Callback& on_success,
                                                  const Callback& on_failure) {
  OnLevelResult(points_to_grant, true,
                fmt::format("{}Player won level. Increasing score by {} points.", kLogPrefix, points_to_grant),
                on_success, on_failure);
}

// No points are granted, but the unchanged score is still sent so that the opponents' new scores
// are fetched and the race is judged again. Quitting a level works the same way.
void ClassicRaceManager::OnLevelLost(const Callback& on_success, const Callback& on_failure) {
  OnLevelResult(0, false, fmt::format("{}Player lost level. Updating opponent scores.", kLogPrefix), on_success,
                on_failure);
}

void ClassicRaceManager::OnLevelQuit(const Callback& on_success, const Callback& on_failure) {
  OnLevelResult(0, false, fmt::format("{}Player quit level. Updating opponent scores.", kLogPrefix), on_success,
                on_failure);
}

void ClassicRaceManager::OnLevelResult(int points_to_grant, bool has_won, std::string_view running_log,
                                       const Callback& on_success, const Callback& on_failure) {
  // Neither callback runs on this path, so a caller must not wait for one to learn that the result
  // was handled.
  if (!IsInitialized() || !IsEventAvailable() || !IsParticipating()) return;
  // Read before the scores change. DoBookkeeping compares it with the value afterwards to notice
  // the level that earned the reward.
  const bool reward_was_available = CurrentEntryIsRewardAvailable();
  ClassicRaceEntry& entry = state_.current_entry_state;
  bool succeeded = true;
  if (entry.IsFinished()) {
    if (has_won)
      LogInfo("{}Player won level. {} is finished.", kLogPrefix, EventLogName(entry.data.play_fab_event_id, true));
    // Set when the race timed out in the middle of a level. That level's result then does not
    // count as played after the end, and the counter stays at 0. DoBookkeeping clears the flag, so
    // the next level counts as 1.
    if (!should_compensate_for_timing_out_in_level_) {
      ++entry.levels_played_since_event_ended_count;
      if (entry.has_progression_screen_been_shown_since_event_ended)
        ++entry.levels_played_since_progression_screen_shown_after_event_ended_count;
      if (!reward_was_available) ++entry.levels_played_since_event_ended_while_no_reward_available_count;
    }
  } else {
    LogInfo("{}", running_log);
    succeeded = DoUpdateScores(points_to_grant, has_won);
  }
  // Runs even when the score update failed, so the counters and the progress event cover that
  // level too.
  DoBookkeeping(reward_was_available, has_won);
  const Callback& callback = succeeded ? on_success : on_failure;
  if (callback) callback();
}

bool ClassicRaceManager::DoUpdateScores(int points_to_grant, bool update_score_after_winning_game) {
  if (is_syncing_) {
    LogWarning("{}Attempting to update scores while manager is syncing with backend. This might cause problems.",
               kLogPrefix);
  }
  is_syncing_ = true;
  ClassicRaceEntry& entry = state_.current_entry_state;
  // The store is given the new total, not the difference: with a score of 4, a win worth 1 point
  // sends 5 and a lost level sends 4 again.
  const int score = entry.PlayerScore() + points_to_grant;
  bool accepted = false;
  Store().UpdateSocialEventScore(entry.data.play_fab_event_id, score, [&](bool success) { accepted = success; });
  StampSync();
  // A refusal leaves the participant lists and the saved score untouched, and the race is not
  // judged.
  if (!accepted) {
    LogError("{}Error updating scores.", kLogPrefix);
    is_syncing_ = false;
    return false;
  }
  LogInfo("{}Updated scores. Player's score is now {}. Retrieving event data.", kLogPrefix, score);
  Store().GetSocialEventData(
      entry.data.play_fab_event_id,
      [&](SocialEventData& data) {
        StampSync();
        LogInfo("{}Retrieved event data after updating scores.", kLogPrefix);
        entry.UpdateParticipantsLists(data.players_data);
      },
      [&] {
        StampSync();
        LogError(
            "{}Could not retrieve event data after updating scores. Manually updating local Player's score to  {} "
            "in local data, but it could be un-synchronized.",
            kLogPrefix, score);
        std::vector<SocialEventPlayersData> local;
        local.reserve(entry.participants.size());
        for (const ClassicRaceParticipant& participant : entry.participants) {
          local.push_back({.id = participant.id,
                           .nickname = participant.nickname,
                           .score = participant.IsLocalPlayer() ? score : participant.score});
        }
        entry.UpdateParticipantsLists(local);
      },
      update_score_after_winning_game);
  // Needs the lists rebuilt by one of the two callbacks above; judged earlier, it would miss the
  // points just scored.
  CheckIfPlayerWonOrLost(false);
  SaveState();
  is_syncing_ = false;
  return true;
}

void ClassicRaceManager::DoBookkeeping(bool reward_was_available, bool has_won) {
  ClassicRaceEntry& entry = state_.current_entry_state;
  const bool reward_is_available = CurrentEntryIsRewardAvailable();
  // The level that first makes the reward available only sets the flag, leaving the count at 0,
  // and the next level makes it 1. The reset comes after the increment, so a level that brings the
  // reward back also ends at 0.
  if (entry.has_reward_ever_been_available) {
    ++entry.levels_played_since_last_time_reward_became_available_count;
  } else if (reward_is_available) {
    entry.has_reward_ever_been_available = true;
  }
  if (reward_is_available && !reward_was_available)
    entry.levels_played_since_last_time_reward_became_available_count = 0;
  should_compensate_for_timing_out_in_level_ = false;
  SaveState();
  SendProgressEvent(state_.events_played_count, entry.PlayerScore(), has_won, entry.data.difficulty_index);
}

void ClassicRaceManager::CheckIfPlayerWonOrLost(bool is_offline) {
  // An entry that already has an end state is never judged again, so later score updates cannot
  // turn a loss or a time-out into a win.
  if (!IsParticipating() || CurrentEntryIsFinished()) return;
  // With min_rank_to_win at 2, a player at the target in position 2 has won. One in position 3
  // after three others have finished has lost. Otherwise the race goes on.
  switch (JudgeEntry(state_.current_entry_state, config_parameters_.min_rank_to_win)) {
    case ClassicRaceVerdict::Won:
      return OnPlayerWon(is_offline);
    case ClassicRaceVerdict::Lost:
      return OnPlayerLost(is_offline);
    case ClassicRaceVerdict::None:
      return;
  }
}

void ClassicRaceManager::OnPlayerWon(bool is_offline) {
  EndEntry(ClassicRaceEndStates::Won, is_offline,
           fmt::format("Player won {} {}.", EventLogName(PlayFabKey), is_offline ? "offline" : "in-game"));
}

void ClassicRaceManager::OnPlayerLost(bool is_offline) {
  EndEntry(
      ClassicRaceEndStates::Lost, is_offline,
      fmt::format("Player lost {}{}.", EventLogName(PlayFabKey), is_offline ? " while they were not in-game" : ""));
}

void ClassicRaceManager::OnEventTimedOut(bool is_offline) {
  // Noted before the entry ends, for the OnLevelResult call that follows when the current level is
  // over.
  if (IsLevelBeingPlayed()) should_compensate_for_timing_out_in_level_ = true;
  EndEntry(ClassicRaceEndStates::TimedOut, is_offline,
           fmt::format("{} timed out {}.", EventLogName(PlayFabKey, true), is_offline ? "offline" : "in-game"));
}

void ClassicRaceManager::EndEntry(ClassicRaceEndStates end_state, bool is_offline, std::string_view log_text) {
  ClassicRaceEntry& entry = state_.current_entry_state;
  LogInfo("{}{} Player finished in {} position.", kLogPrefix, log_text, GetOrdinal(entry.PlayerPosition() + 1));
  entry.end_state = end_state;
  // An ending found at start-up belongs to the time before this session: found in session 8, it is
  // stored as 7.
  entry.end_session_index = SessionsCount() - (is_offline ? 1 : 0);
  SaveState();
  // Wins and losses during play are only saved here. The home page shows them when it next updates
  // its button, while a time-out can happen with that page open and so redraws it at once.
  const bool refreshes = is_offline || end_state == ClassicRaceEndStates::TimedOut;
  if (!refreshes || !Home::Existing()) return;
  UIClassicRaceButton* button = MenuButton();
  if (IsActive(button)) button->UpdateStateAndDisplay(*this);
  UIClassicRaceProgressionScreen* screen = ProgressionScreen();
  if (!is_offline && IsActive(screen)) screen->UpdateStateAndDisplay(*this);
}

// --- Rewards and the home page

bool ClassicRaceManager::CurrentEntryIsRewardAvailable() const {
  const ClassicRaceEntry* entry = CurrentEntry();
  if (!entry || entry->is_reward_claimed) return false;
  const int position = entry->PlayerPosition();
  return entry->PlayerScore() >= entry->data.levels_to_beat && position >= 0 &&
         position <= config_parameters_.min_rank_to_have_rewards;
}

std::vector<RewardInfos> ClassicRaceManager::GetRewardsForRank(int rank) const {
  if (!config_parameters_.rewards_settings) return {};
  return config_parameters_.rewards_settings->GetRewardsForRank(CurrentEntryDifficultyIndex(), rank);
}

ClaimRewardsResult ClassicRaceManager::TryClaimRewards() {
  if (!IsParticipating()) {
    LogError("{}Tried to claim {} rewards, but Player is not participating.", kLogPrefix, kEventName);
    return ClaimRewardsResult::CreateFailure();
  }
  ClassicRaceEntry& entry = state_.current_entry_state;
  if (entry.is_reward_claimed) {
    LogError("{}Tried to claim {} rewards, but reward is already claimed.", kLogPrefix, kEventName);
    return ClaimRewardsResult::CreateFailure();
  }
  std::vector<RewardInfos> rewards = GetRewardsForRank(entry.PlayerPosition());
  // Marked as claimed and saved before the rewards are booked, so a second call stops at the check
  // above and cannot book them twice.
  entry.is_reward_claimed = true;
  SaveState();
  // Reads the rewards, so it has to come before they are moved into the result.
  const OwedRewards::Id owed = OweRaceRewards(rewards, PlayFabKey);
  return ClaimRewardsResult::CreateSuccess(std::move(rewards), owed);
}

// Updates the button and records in screen_to_open_ which screen CheckForPopUpsToOpen is to queue.
// The return value only says whether the button is animating, not whether a screen is due.
bool ClassicRaceManager::PlayClassicRaceHomeAnimations() {
  screen_to_open_ = ClassicRaceScreensToOpen::None;
  UIClassicRaceButton* button = MenuButton();
  if (!IsParticipating()) {
    if (IsEventAvailable() && PlayerLevelNumber() >= LevelAppearance() && !has_onboarding_popup_been_shown_) {
      screen_to_open_ = ClassicRaceScreensToOpen::Onboarding;
    }
    if (button) button->UpdateStateAndDisplay(*this);
    return false;
  }
  const bool animates = button && button->UpdateStateAndDisplayWithAnimation(*this);
  const ClassicRaceEntry& entry = state_.current_entry_state;
  // The screen is due when a reward waits, when a loss or time-out has not been shown yet, or when
  // a finished entry's window has closed. A win with its reward claimed opens nothing while time
  // remains.
  if (CurrentEntryIsRewardAvailable() ||
      (entry.IsFinished() && entry.end_state != ClassicRaceEndStates::Won &&
       !entry.has_progression_screen_been_shown_since_event_ended) ||
      (entry.IsFinished() && Now() >= entry.data.end_time_utc.Value())) {
    screen_to_open_ = ClassicRaceScreensToOpen::Progression;
  }
  return animates;
}

void ClassicRaceManager::CheckForPopUpsToOpen() {
  if (screen_to_open_ == ClassicRaceScreensToOpen::None) return;
  const ClassicRaceScreensToOpen screen = screen_to_open_;
  // Cleared before the lookup, so a request is used up once, even when the screen is not found.
  screen_to_open_ = ClassicRaceScreensToOpen::None;
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  OverlayUIScreenBase* overlay = nullptr;
  if (screen == ClassicRaceScreensToOpen::Onboarding)
    overlay = overlays.GetOverlayUIOrNull<UIClassicRaceOnboardingPopup>();
  if (screen == ClassicRaceScreensToOpen::Progression) overlay = ProgressionScreen();
  if (overlay) overlays.TryEnqueueOverlayUI(overlay, true, false);
}

void ClassicRaceManager::OnOnboardingPopupShown() {
  // Two flags are kept: the member decides whether PlayClassicRaceHomeAnimations offers the popup,
  // and Join and Leave reset it. The one in state_ is saved, and only when it changes.
  has_onboarding_popup_been_shown_ = true;
  if (!state_.has_onboarding_popup_been_shown) {
    state_.has_onboarding_popup_been_shown = true;
    SaveState();
  }
  if (UIClassicRaceButton* button = MenuButton()) button->DisplayNotificationGo(false);
}

void ClassicRaceManager::OnProgressionScreenShown() {
  if (!IsParticipating() || !CurrentEntryIsFinished()) return;
  ClassicRaceEntry& entry = state_.current_entry_state;
  // Besides stopping the screen from opening again for the same loss, this starts the count of
  // levels played after it was shown and is one of the conditions in IsEntryOverForPlayer.
  entry.has_progression_screen_been_shown_since_event_ended = true;
  if (entry.end_state != ClassicRaceEndStates::Won)
    entry.has_progression_screen_been_shown_since_event_ended_and_player_did_not_win = true;
  if (entry.end_state == ClassicRaceEndStates::Lost) entry.has_progression_screen_been_shown_since_player_lost = true;
  SaveState();
}

// A lost or timed-out entry is over once its result screen has been shown and one more level
// played. A won entry also needs its reward gone and its window closed, so the winner stays in the
// race until then.
bool ClassicRaceManager::IsEntryOverForPlayer() const {
  const ClassicRaceEntry* entry = CurrentEntry();
  if (!entry || !entry->IsFinished()) return false;
  const bool seen_and_played =
      entry->has_progression_screen_been_shown_since_event_ended && entry->levels_played_since_event_ended_count >= 1;
  if (entry->end_state == ClassicRaceEndStates::Won) {
    return !CurrentEntryIsRewardAvailable() && Now() >= entry->data.end_time_utc.Value() && seen_and_played;
  }
  return seen_and_played;
}

void ClassicRaceManager::UpdateButtonAndLeaveEventIfAppropriate(UIClassicRaceButton& button) {
  if (!EventEnabled()) {
    LogInfo("{}Hiding {} Button because event is disabled.", kLogPrefix, kEventName);
    button.node().SetActive(false);
    return;
  }
  if (!IsParticipating()) return button.UpdateStateAndDisplay(*this);
  if (IsEntryOverForPlayer()) {
    // Leaving comes before the redraw, so the button already shows the player as not
    // participating.
    Leave();
    return button.UpdateStateAndDisplay(*this);
  }
  DisplayAsParticipating(button);
}

void ClassicRaceManager::DisplayAsParticipating(UIClassicRaceButton& button) const {
  button.DisplayState();
  button.node().SetActive(true);
}

void ClassicRaceManager::DisplayAsNotParticipating(UIClassicRaceButton& button) const {
  button.UpdateStateAndDisplay(*this);
}

// Outside a race the button is shown only for a visible lock.
bool ClassicRaceManager::ShouldDisplayButton() const {
  return EventEnabled() && (IsParticipating() || IsLockVisible());
}

// Both reminder flags are stored under keys of their own, apart from the race state, so resetting
// or replacing that state does not change them.
bool ClassicRaceManager::HasJoinReminderBeenScheduled() {
  return StoredSettings::Instance().GetInt("CLASSIC_RACE_EVENT_HAS_JOIN_REMINDER_BEEN_SCHEDULED") != 0;
}

void ClassicRaceManager::SetHasJoinReminderBeenScheduled(bool scheduled) {
  StoredSettings::Instance().SetInt("CLASSIC_RACE_EVENT_HAS_JOIN_REMINDER_BEEN_SCHEDULED", scheduled ? 1 : 0);
}

bool ClassicRaceManager::HasClaimReminderBeenScheduled() {
  return StoredSettings::Instance().GetInt("CLASSIC_RACE_EVENT_HAS_CLAIM_REMINDER_BEEN_SCHEDULED") != 0;
}

void ClassicRaceManager::SetHasClaimReminderBeenScheduled(bool scheduled) {
  StoredSettings::Instance().SetInt("CLASSIC_RACE_EVENT_HAS_CLAIM_REMINDER_BEEN_SCHEDULED", scheduled ? 1 : 0);
}

// --- State

std::span<const ClassicRaceParticipant> ClassicRaceManager::CurrentEntryParticipants() const {
  // Returns a view into state_, empty when there is no current entry. Leaving the race or
  // rebuilding the lists invalidates it, so it should not be kept across either. The two getters
  // below behave the same.
  return CurrentEntry() ? std::span(CurrentEntry()->participants) : std::span<const ClassicRaceParticipant>();
}

std::span<const ClassicRaceParticipant> ClassicRaceManager::CurrentEntrySortedParticipants() const {
  return CurrentEntry() ? std::span(CurrentEntry()->sorted_participants) : std::span<const ClassicRaceParticipant>();
}

std::span<const ClassicRaceParticipant> ClassicRaceManager::CurrentEntryFinishedParticipants() const {
  return CurrentEntry() ? std::span(CurrentEntry()->finished_participants) : std::span<const ClassicRaceParticipant>();
}

// Loaded on first use and kept afterwards, so callers share one object and see each other's
// changes.
ClassicRaceProgressionScreenState& ClassicRaceManager::ProgressionScreenState() {
  if (!progression_screen_state_) progression_screen_state_ = ClassicRaceProgressionScreenState::Load();
  return *progression_screen_state_;
}

// The argument is always overwritten, with defaults when no record could be loaded. The return
// value is the only way to tell a loaded state from an empty one.
bool ClassicRaceManager::TryLoadState(ClassicRaceState& state) {
  std::optional<ClassicRaceState> loaded = TryLoadRaceState<ClassicRaceState>(ClassicRaceState::kKey, kLogPrefix);
  state = loaded.value_or(ClassicRaceState{});
  return loaded.has_value();
}

void ClassicRaceManager::SaveState() const {
  StoreRaceRecord(ClassicRaceState::kKey, state_.Write(), kLogPrefix, "ClassicRaceState");
  // Flushed on each save, so a change such as a claimed reward does not wait for a later write.
  StoredSettings::Instance().Flush();
}

void ClassicRaceManager::SendStartedEvent() const {
  Analytics::Instance().CustomEvent(ANALYTICS_STARTED_EVENT_ID,
                                    StartedParameters(CurrentEntryStartTimeUtc(), state_.events_played_count)
                                        .Set("difficulty", CurrentEntryDifficultyIndex()));
}

void ClassicRaceManager::SendEndedEvent() const {
  Analytics::Instance().CustomEvent(ANALYTICS_ENDED_EVENT_ID,
                                    ScoreParameters(state_.events_played_count, CurrentEntryPlayerScore())
                                        .Set("difficulty", CurrentEntryDifficultyIndex()));
}

}  // namespace brim
