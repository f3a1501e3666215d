/*
 * Runs a player's entry from joining to leaving: it loads the stored state, tracks whether a
 * window is open, scores levels, ends the entry on a win or when time runs out, and hands out
 * claims. The methods share state_, and those that change the entry save it before telling
 * analytics or redrawing. OnStart loads and initializes first; later scene loads initialize again,
 * and OnUpdate watches the clock between them. Ending and leaving are separate steps, so a
 * finished entry stays current while its rewards wait. On the home screen,
 * PlayRaceSoloHomeAnimations chooses a screen and CheckForPopUpsToOpen opens it.
 */
#include "races/solo/race_solo_manager.h"

#include <algorithm>

#include "core/levels/level_service.h"
#include "core/remote/ab_test_manager.h"
#include "interface/framework/home/home.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "level/game/game_manager.h"
#include "platform/base/log.h"
#include "platform/services/analytics.h"
#include "platform/storage/json.h"
#include "races/shared/race_rewards.h"
#include "races/solo/race_solo_onboarding_screen.h"
#include "races/solo/ui_race_solo_button.h"
#include "races/solo/ui_race_solo_screen.h"

namespace brim {
namespace {

constexpr RaceNames kNames{"[Race Solo] ", "RaceSolo", "WinStreakEvent"};
// The event as a log line names it.
constexpr std::string_view kEventName = "event \"RaceSolo\"";
constexpr std::string_view kEventNameCapitalised = "Event \"RaceSolo\"";

std::string_view NameOf(RaceSoloScreensToOpen screen) {
  switch (screen) {
    case RaceSoloScreensToOpen::Onboarding:
      return "Onboarding";
    case RaceSoloScreensToOpen::Progression:
      return "Progression";
    case RaceSoloScreensToOpen::None:
      break;
  }
  return "None";
}

// The home button, while the menu is there.
UIRaceSoloButton* MenuButton() { return Home::FindButton<UIRaceSoloButton>(); }

// Null when there is no overlay manager or it has no such screen, so callers test the result.
template <class Screen>
Screen* FindScreen() {
  OverlayUIManager* overlays = OverlayUIManager::Instance();
  return overlays ? overlays->GetOverlayUIOrNull<Screen>() : nullptr;
}

}  // namespace

RaceSoloManager::RaceSoloManager() : RaceManagerBase(kNames) {}

void RaceSoloManager::OnInstanceCreated() {
  // The level service must exist by now, as it is dereferenced untested. The handlers capture this
  // manager, so it has to outlive the subscriptions.
  LevelService& levels = *LevelService::Instance();
  level_won_ = levels.OnLevelWon.Subscribe([this] { OnLevelWon(); });
  level_lost_ = levels.OnLevelLost.Subscribe([this] { OnLevelLost(); });
}

void RaceSoloManager::OnStart() {
  // Loaded before Initialize, which asks about availability from state_ and can return before its
  // own load when the event is switched off. A missing or unusable record starts as a fresh state.
  state_ = TryLoadRaceState<RaceSoloState>(kRaceSoloStateKey, DEBUG_PREFIX).value_or(RaceSoloState{});
  Initialize();
  // Set last, so OnSceneLoaded does nothing until this first initialization has run.
  should_reinitialize_on_scene_load_ = true;
}

void RaceSoloManager::OnSceneLoaded() {
  if (!should_reinitialize_on_scene_load_) return;
  // If Initialize then stops early, the manager stays uninitialized, and OnUpdate and
  // OnLevelResult ignore their calls.
  SetInitialized(false);
  Initialize();
}

void RaceSoloManager::Initialize() {
  if (!TryBeginInitializing()) return;
  SetRaceSoloParameters();
  const DateTime now = DateTime::UtcNow();
  CacheAvailability(now);
  // A switched-off event returns before the stored state is touched, so an entry in progress is
  // still there if the event comes back. The new-session flag also stays set, and its rules run at
  // the first initialization that gets past this point.
  if (!EventEnabled()) {
    SetAvailable(false);
    node().SetActive(false);
    AbandonInitializing();
    // The button is built hidden, but one shown before the race was switched off must go too.
    if (UIRaceSoloButton* button = MenuButton()) UpdateButtonAndLeaveEventIfAppropriate(*button);
    return;
  }
  node().SetActive(true);

  const std::optional<RaceSoloState> stored = TryLoadRaceState<RaceSoloState>(kRaceSoloStateKey, DEBUG_PREFIX);
  // A stored state with nothing in it counts as no saved data, and the state in memory is kept.
  if (!stored || stored->IsDefault()) {
    LogInfo("{}Found no saved data for event \"{}\".", DEBUG_PREFIX, kEventName);
  } else {
    state_ = *stored;
    // Runs before the flag is cleared below, so reloading a scene within the same session does not
    // apply these rules again.
    if (is_new_session_) ApplyNewSessionRules(now);
  }
  // Needed a second time: taking over the stored state replaced the lock flags set by the first
  // call, and the session rules may have left the entry, which changes whether the window is still
  // available.
  CacheAvailability(now);
  if (UIRaceSoloButton* button = MenuButton()) UpdateButtonAndLeaveEventIfAppropriate(*button);
  is_new_session_ = false;
  SetInitialized(true);
}

void RaceSoloManager::SetRaceSoloParameters() {
  const ABTestManager& remote = *ABTestManager::Instance();
  config_parameters_.enabled = remote.WinStreakEventEnabled();
  config_parameters_.level_appearance = remote.WinStreakEventLevelAppearance();
  // The dates are handed over first, because the next line reads back the schedule that follows
  // from them.
  SetEventSettings(config_parameters_.enabled, config_parameters_.level_appearance,
                   remote.WinStreakEventsDateAndDuration());
  config_parameters_.start_date_and_duration = StartDatesAndDurations();
  // The week's first window has ladders of its own and the other windows share the second set.
  // Either may be none, and GetNextConfigurationAndConfigurationIndex then falls back to the
  // built-in ladder.
  config_parameters_.difficulty_variation_and_rewards =
      ReadLevelBracketsConfigurations(remote.WinStreakFirstEventDifficultyVariationAndRewards(),
                                      "win_streak_first_event_difficulty_variation_and_rewards");
  config_parameters_.second_difficulty_variation_and_rewards =
      ReadLevelBracketsConfigurations(remote.WinStreakSecondEventDifficultyVariationAndRewards(),
                                      "win_streak_second_event_difficulty_variation_and_rewards");
}

std::pair<DifficultyVariation, int> RaceSoloManager::GetNextConfigurationAndConfigurationIndex(int event_index) const {
  const std::optional<LevelBracketsConfigurations>& remote =
      event_index == 0 ? config_parameters_.difficulty_variation_and_rewards
                       : config_parameters_.second_difficulty_variation_and_rewards;
  if (!remote) LogError("{}Error getting {} configuration. Will use a default one instead.", DEBUG_PREFIX, kEventName);
  const LevelBracketsConfigurations configuration = remote.value_or(GetDefaultConfiguration());
  std::optional<PreviousEntry> previous;
  // Before the first entry the summary holds only defaults and must not pass for a result. The
  // previous entry may come from the other window's set, so its index can lie outside this one;
  // GetNextConfigurationIndex bounds it.
  if (state_.event_entries_count > 0) {
    const LastRaceSoloEntry& last = state_.last_entry_state;
    previous = PreviousEntry{last.configuration_index, last.last_checkpoint_reached_index, last.checkpoints_count};
  }
  const int index = GetNextConfigurationIndex(configuration, previous);
  // The ladder is returned as a copy because the configuration is local. The index is valid: a
  // remote configuration without ladders was read as none, and the built-in one has a ladder.
  return {configuration.Ladders()[index], index};
}

void RaceSoloManager::CacheAvailability(DateTime now) {
  const std::optional<Occurrence> open = EventEnabled() ? OccurrenceAt(now) : std::nullopt;
  const LastRaceSoloEntry& last = state_.last_entry_state;
  // A window can be entered once. After leaving event 0 of week 12 the race stays unavailable
  // until a window with another week or event index opens. A running entry keeps the race
  // available while any window is open.
  const bool available = open && (state_.is_participating || state_.event_entries_count == 0 ||
                                  !open->Is(last.week_in_year_index, last.event_in_week_index));
  SetAvailable(available);
  // While the race is unavailable the lock flags keep their last values. They change in memory
  // here and reach storage with the next SaveState.
  if (!available) return;
  const RaceLock lock = CurrentLock();
  state_.is_locked = lock.is_locked;
  state_.is_lock_visible = lock.is_lock_visible;
}

void RaceSoloManager::SetAvailable(bool is_available) {
  if (IsEventAvailable() == is_available) return;
  // The new value is set before the signal goes out, so listeners that ask see it. The return
  // above keeps the frame-by-frame calls from signalling when nothing changed.
  SetEventAvailable(is_available);
  IsEventAvailableWithoutConsideringConnectivityChanged(is_available);
}

void RaceSoloManager::OnUpdate() {
  if (!IsInitialized()) return;
  const DateTime now = DateTime::UtcNow();
  // Remembered because CacheAvailability overwrites it, and the button is refreshed only when
  // availability flips.
  const bool was_available = IsEventAvailable();
  CacheAvailability(now);
  if (was_available != IsEventAvailable()) {
    if (UIRaceSoloButton* button = MenuButton()) UpdateButtonAndLeaveEventIfAppropriate(*button);
  }
  // The entry is asked for again, since the button update above may have left it. End sets an end
  // state, so the test for a finished entry lets a time-out through once.
  if (CurrentEntry() && !CurrentEntry()->IsFinished() && now >= CurrentEntryEndTimeUtc()) {
    LogInfo("{}Event timed out!", DEBUG_PREFIX);
    End(Ending::TimedOutInGame);
  }
}

void RaceSoloManager::ApplyNewSessionRules(DateTime now) {
  const std::string_view p = DEBUG_PREFIX;
  if (!state_.is_participating) {
    return LogInfo("{}Player is not participating in {}.", p, kEventName);
  }
  // A reference into state_, which End changes and Leave replaces. Each branch that calls one of
  // them returns at once, so the reference is not used afterwards.
  const RaceSoloEntry& entry = state_.current_entry_state;
  const auto says = [&](std::string_view ending) {
    LogInfo("{}Player is participating in {}{}", p, kEventName, ending);
  };
  const bool is_over = now >= entry.data().end_time_utc.Value();
  if (!entry.IsFinished()) {
    // Tested before the clock, so an entry that reached the last checkpoint counts as won even if
    // its window has closed since.
    if (entry.IsLastCheckpointReached()) {
      says(", which they won offline.");
      return End(Ending::WonOffline);
    }
    if (is_over) {
      says(", which timed out offline.");
      return End(Ending::TimedOutOffline);
    }
    return says(".");
  }
  // Waiting rewards come before the reasons to leave below, because leaving drops the entry and
  // its unclaimed checkpoints with it.
  if (entry.IsRewardAvailable()) return says(", which ended in a previous session, and they have rewards available.");
  if (is_over) {
    says(
        ", which ended in a previous session, there is no time left, and they have no rewards available. Leaving "
        "event.");
    return Leave();
  }
  // An ending found at the start of a session is booked to the session before, so such an entry
  // already passes this test.
  if (SessionsCount() > entry.end_session_index) {
    says(
        ", which ended in a previous session, there is time left, and they have no rewards available. Leaving "
        "event.");
    return Leave();
  }
  // Reached when the session count has not moved past the one in which the entry ended; a single
  // level played since then is enough to leave.
  if (entry.follow_up.levels_played_since_event_ended_count >= 1) {
    says(
        ", which ended this session, there is time left, they have no rewards available, and they have played a "
        "level since event ended. Leaving event.");
    return Leave();
  }
  says(
      ", which ended this session, there is time left, they have no rewards available, and they haven't played any "
      "level since event ended.");
}

bool RaceSoloManager::CanPlayerJoin() const {
  if (!IsEventAvailable() || IsLocked() || IsParticipating()) return false;
  // Without an entry the summary's week and event indices are both 0, which could match a real
  // window, so they are not compared.
  if (state_.event_entries_count == 0) return true;
  // The window is looked up with the current time, since the cached availability may be a frame
  // old.
  const std::optional<Occurrence> open = OccurrenceAt(DateTime::UtcNow());
  return open && !open->Is(state_.last_entry_state.week_in_year_index, state_.last_entry_state.event_in_week_index);
}

void RaceSoloManager::Join(const Action& on_success, const Action& on_failure) {
  if (!CanPlayerJoin()) {
    LogWarning("{}Tried to join {}, but could not.", DEBUG_PREFIX, kEventName);
    return Invoke(on_failure);
  }
  const DateTime join_time = DateTime::UtcNow();
  const std::optional<Occurrence> open = OccurrenceAt(join_time);
  // The clock is read again after CanPlayerJoin, and the window may have closed in between.
  if (!open) {
    LogWarning("{}Tried to join {}, but could not calculate join settings.", DEBUG_PREFIX, kEventName);
    return Invoke(on_failure);
  }
  // Chosen while the last summary still describes the previous entry and before the entry count
  // grows.
  auto [ladder, configuration_index] = GetNextConfigurationAndConfigurationIndex(open->event_in_week_index);
  // The count before the increment becomes the entry's index, so the first entry has index 0. The
  // window's times and the ladder are copied in and no longer follow the remote settings.
  state_.current_entry_state = RaceSoloEntry(RaceSoloEntryData{
      open->week_in_year_index, open->event_in_week_index, open->start, open->end, configuration_index,
      std::move(ladder), state_.event_entries_count, join_time, SessionsCount(), PlayerLevelNumber()});
  ++state_.event_entries_count;
  if (!open->Is(state_.last_entry_state.week_in_year_index, state_.last_entry_state.event_in_week_index))
    ++state_.events_played_count;
  // Must be set before saving, because RaceSoloState::Write stores an empty entry while the player
  // is not participating.
  state_.is_participating = true;
  SaveState();
  LogInfo("{}Joined {}.", DEBUG_PREFIX, kEventName);
  SendStartedEvent();
  ResetScreenState();
  // The caller hears of the success before the button starts its animation, with the entry already
  // saved.
  Invoke(on_success);
  if (UIRaceSoloButton* button = MenuButton(); button && button->node().active_in_hierarchy())
    button->UpdateStateAndDisplayWithAnimation(*this);
}

void RaceSoloManager::Leave() {
  if (!state_.is_participating) {
    return LogWarning("{}Tried to leave {}, but is already not participating.", DEBUG_PREFIX, kEventName);
  }
  // The summary is taken before the entry is cleared. It blocks a second entry into the same
  // window and decides the difficulty of the next one. Rewards are not checked here; the callers
  // in this file make sure that none are waiting.
  state_.last_entry_state = state_.current_entry_state.GetEndState();
  state_.current_entry_state = RaceSoloEntry();
  state_.is_participating = false;
  // A choice made for the entry has nothing left to show.
  screen_to_open_ = RaceSoloScreensToOpen::None;
  SaveState();
  LogInfo("{}Left {}.", DEBUG_PREFIX, kEventName);
  ResetScreenState();
}

void RaceSoloManager::OnLevelResult(RaceSoloScoreEvent score_event) {
  if (!IsInitialized() || !IsParticipating()) return;
  RaceSoloEntry& entry = state_.current_entry_state;
  // Counted before the score moves, so that the follow-up can compare the rewards available before
  // and after this level.
  const int available_before = entry.AvailableRewardsCount();
  const bool was_running = !entry.IsFinished();
  if (!was_running) {
    // A level that was being played when time ran out began before the end, so it is not counted
    // as one played after it. The flag is cleared below and excuses a single level.
    if (!should_compensate_for_timing_out_in_level_) entry.follow_up.CountLevelAfterEnd(available_before > 0);
  } else {
    LogInfo("{}{}", DEBUG_PREFIX,
            score_event == RaceSoloScoreEvent::LevelWon    ? "Player won level. Increasing score."
            : score_event == RaceSoloScoreEvent::LevelLost ? "Player lost level. Decreasing score."
                                                           : "Player quit level. Decreasing score.");
    entry.AddScoreEvent(score_event);
  }
  entry.follow_up.CountLevelForRewards(available_before, entry.AvailableRewardsCount());
  should_compensate_for_timing_out_in_level_ = false;
  SaveState();
  SendProgressEvent(state_.events_played_count, entry.Score(), score_event == RaceSoloScoreEvent::LevelWon,
                    entry.data().configuration_index);
  // On the built-in ladder a win at 34 gives 35, the maximum, and ends the entry. The earlier
  // running state is tested so that levels after the end do not end it again. Progress is saved
  // and reported first, so analytics receives it before the end.
  if (was_running && entry.Score() >= entry.MaxScore()) End(Ending::WonInGame);
}

void RaceSoloManager::End(Ending ending) {
  RaceSoloEntry& entry = state_.current_entry_state;
  const bool is_won = ending == Ending::WonInGame || ending == Ending::WonOffline;
  const bool is_offline = ending == Ending::WonOffline || ending == Ending::TimedOutOffline;
  if (is_won) {
    LogInfo("{}Player won {} {}.", DEBUG_PREFIX, kEventName, is_offline ? "offline" : "in-game");
  } else {
    LogInfo("{}{} timed out {}.", DEBUG_PREFIX, kEventNameCapitalised, is_offline ? "offline" : "in-game");
    // Tells OnLevelResult that the level now in play was under way when time ran out.
    if (IsInLevel()) should_compensate_for_timing_out_in_level_ = true;
  }
  entry.end_state = is_won ? RaceSoloEndStates::Won : RaceSoloEndStates::TimedOut;
  // An offline ending belongs to the session before: found in session 8, it is stored as 7, so the
  // session rules can tell it from one that happened in this session.
  entry.end_session_index = SessionsCount() - (is_offline ? 1 : 0);
  SaveState();
  SendEndedEvent();
  // The other endings redraw nothing here. The offline ones happen inside Initialize, which
  // refreshes the button itself right after them.
  if (ending != Ending::TimedOutInGame) return;
  if (UIRaceSoloButton* button = MenuButton(); button && button->node().active_in_hierarchy())
    button->UpdateStateAndDisplay(*this);
  if (Home::Existing()) {
    if (auto* screen = FindScreen<UIRaceSoloScreen>(); screen && screen->IsVisible())
      screen->UpdateStateAndDisplay(*this);
  }
}

// Without a game manager, or in a state other than Started, the player does not count as being in
// a level.
bool RaceSoloManager::IsInLevel() const {
  const GameManager* game = GameManager::Instance();
  return game && game->GetGameState() == EGameState::Started;
}

void RaceSoloManager::UpdateButtonAndLeaveEventIfAppropriate(UIRaceSoloButton& button) {
  if (!EventEnabled()) {
    LogInfo("{}Hiding {} Button because event is disabled.", DEBUG_PREFIX, kEventName);
    button.node().SetActive(false);
    return;
  }
  // Looks at the clock and not at the end state. The entry is left once its window is over,
  // nothing waits to be claimed and a level has been played since then with nothing to claim.
  if (const RaceSoloEntry* entry = CurrentEntry();
      entry && DateTime::UtcNow() >= entry->data().end_time_utc.Value() && !entry->IsRewardAvailable() &&
      entry->follow_up.levels_played_since_event_ended_while_no_reward_available_count >= 1) {
    Leave();
  }
  // Asked after the possible Leave above; without an entry the score is 0 and the end state None.
  const bool is_won_and_claimed = CurrentEntryEndState() == RaceSoloEndStates::Won && !CurrentEntryIsRewardAvailable();
  // A button that shows less than the entry's score is left alone, so the gain can still be
  // animated later: showing 3 with 5 scored changes nothing here, while showing 5 with 3 scored
  // redraws at once. A won entry with everything claimed is redrawn in any case.
  if (button.State().score >= CurrentEntryScore() || is_won_and_claimed) button.UpdateStateAndDisplay(*this);
}

std::optional<RaceClaim> RaceSoloManager::TryClaimRewardsForCheckpoint(int checkpoint_index) {
  const std::string_view p = DEBUG_PREFIX;
  if (!IsParticipating()) {
    LogError("{}Tried to claim {} rewards for checkpoint {}, but Player is not participating.", p, kEventName,
             checkpoint_index);
    return std::nullopt;
  }
  RaceSoloEntry& entry = state_.current_entry_state;
  if (checkpoint_index < 0 || checkpoint_index >= entry.CheckpointsCount()) {
    LogError("{}Tried to claim {} rewards for checkpoint {}, but there are only {} checkpoints.", p, kEventName,
             checkpoint_index, entry.CheckpointsCount());
    return std::nullopt;
  }
  if (entry.IsRewardClaimed(checkpoint_index)) {
    LogError("{}Tried to claim {} rewards for checkpoint {}, but it is already claimed.", p, kEventName,
             checkpoint_index);
    return std::nullopt;
  }
  // The claim is marked and saved, then recorded as owed without waiting in between, so both
  // happen in one frame. From here on a second claim of the same checkpoint is refused.
  entry.checkpoint_rewards_claimed_indices.push_back(checkpoint_index);
  SaveState();
  const std::vector<RewardInfos>& rewards = entry.Checkpoints()[checkpoint_index].rewards;
  // The claim holds its own copy of the rewards and stays valid after the entry is left.
  return RaceClaim{rewards, OweRaceRewards(rewards, ANALYTICS_ID)};
}

std::optional<RaceClaim> RaceSoloManager::TryClaimAllAvailableRewards() {
  if (!IsParticipating()) {
    LogError("{}Tried to claim all available {} rewards, but Player is not participating.", DEBUG_PREFIX, kEventName);
    return std::nullopt;
  }
  RaceSoloEntry& entry = state_.current_entry_state;
  std::vector<RewardInfos> rewards;
  // The reached index bounds the access to the ladder, so it has to stay below the number of
  // checkpoints, as the clamp in RaceSoloEntry::Read ensures for stored entries.
  for (int index = 0; index <= entry.LastCheckpointReachedIndex(); ++index) {
    if (entry.IsRewardClaimed(index)) continue;
    for (const RewardInfos& reward : entry.Checkpoints()[index].rewards) {
      // Rewards of one type are added up. On the built-in ladder, claiming the checkpoints at 12
      // and 16 points together gives 30 minutes of lives and 15 coins, as two rewards and not
      // three.
      auto same = std::ranges::find(rewards, reward.reward_type, &RewardInfos::reward_type);
      if (same == rewards.end()) {
        rewards.push_back(reward);
      } else {
        same->reward_amount += reward.reward_amount;
      }
    }
    // Reached checkpoints without rewards are marked as well and count among the claimed. With
    // nothing left to claim the result is a claim with an empty list, not none.
    entry.checkpoint_rewards_claimed_indices.push_back(index);
  }
  SaveState();
  // Has to come before the return, which moves the list away.
  const OwedRewards::Id owed = OweRaceRewards(rewards, ANALYTICS_ID);
  return RaceClaim{std::move(rewards), owed};
}

bool RaceSoloManager::PlayRaceSoloHomeAnimations() {
  bool playing_button_animations = false;
  if (IsParticipating()) {
    if (UIRaceSoloButton* button = MenuButton())
      playing_button_animations = button->UpdateStateAndDisplayWithAnimation(*this);
    const RaceSoloEntry& entry = state_.current_entry_state;
    // The onboarding goes before the progression screen. The latter is chosen when a running entry
    // has reached its first checkpoint and the screen has not been shown since, or when a
    // timed-out entry still has rewards. If neither applies, an earlier choice stays in place.
    if (!HasOnboardingPopupBeenShown()) {
      screen_to_open_ = RaceSoloScreensToOpen::Onboarding;
    } else if ((!entry.IsFinished() && entry.LastCheckpointReachedIndex() >= 0 &&
                !entry.follow_up.has_progression_screen_been_shown_since_reaching_first_checkpoint) ||
               (entry.end_state == RaceSoloEndStates::TimedOut && entry.IsRewardAvailable())) {
      screen_to_open_ = RaceSoloScreensToOpen::Progression;
    }
  } else {
    LogInfo("{}Playing animations. Player is not participating.", DEBUG_PREFIX);
    if (CanPlayerJoin()) {
      // A player who may join is entered here without being asked. Join animates the button
      // itself, and the result stays false in this branch.
      Join();
      if (!HasOnboardingPopupBeenShown()) screen_to_open_ = RaceSoloScreensToOpen::Onboarding;
    }
  }
  LogInfo("{}Will open {} screen.", DEBUG_PREFIX, NameOf(screen_to_open_));
  return playing_button_animations;
}

void RaceSoloManager::CheckForPopUpsToOpen() {
  // The choice is taken and cleared in one step, so calling this again does not open the screen
  // twice. It is also gone if the screen cannot be found.
  const RaceSoloScreensToOpen choice = std::exchange(screen_to_open_, RaceSoloScreensToOpen::None);
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  if (choice == RaceSoloScreensToOpen::Progression) {
    if (auto* screen = FindScreen<UIRaceSoloScreen>()) overlays.TryEnqueueOverlayUI(screen, true, false);
    LogInfo("{}<color=yellow>CheckHomeAnimation: Loop stopped after opening Race Solo progression screen.</color>",
            DEBUG_PREFIX);
  } else if (choice == RaceSoloScreensToOpen::Onboarding) {
    if (auto* screen = FindScreen<UIRaceSoloOnboardingScreen>()) {
      screen->Setup(true);
      overlays.TryEnqueueOverlayUI(screen, true, false);
    }
    LogInfo("{}<color=yellow>CheckHomeAnimation: Loop stopped after opening Race Solo onboarding screen.</color>",
            DEBUG_PREFIX);
  }
}

void RaceSoloManager::OnProgressionScreenShown() {
  if (!IsParticipating()) return;
  RaceSoloEntry& entry = state_.current_entry_state;
  const bool is_reached = entry.LastCheckpointReachedIndex() >= 0;
  // This is what stops PlayRaceSoloHomeAnimations from choosing the progression screen for the
  // first checkpoint again.
  if (is_reached) entry.follow_up.has_progression_screen_been_shown_since_reaching_first_checkpoint = true;
  if (!entry.IsFinished()) {
    // A running entry without a checkpoint has changed nothing, so there is nothing to save.
    if (is_reached) SaveState();
    return;
  }
  entry.follow_up.OnShownAfterEnd(entry.end_state == RaceSoloEndStates::Won);
  SaveState();
}

void RaceSoloManager::SetHasOnboardingPopupBeenShown(bool shown) {
  // The exchange returns the old value, so storage is written only when the flag really changes.
  if (std::exchange(state_.has_onboarding_popup_been_shown, shown) != shown) SaveState();
}

void RaceSoloManager::SetHasFirstTimeProgressionAnimationBeenShown(bool shown) {
  if (std::exchange(state_.has_first_time_progression_animation_been_shown, shown) != shown) SaveState();
}

void RaceSoloManager::SaveState() const {
  // Stores the whole state, including lock flags that CacheAvailability changed without saving.
  StoreRaceRecord(kRaceSoloStateKey, state_.Write(), DEBUG_PREFIX, "RaceSoloState");
}

void RaceSoloManager::ResetScreenState() const {
  if (!Home::Existing()) return;
  if (auto* screen = FindScreen<UIRaceSoloScreen>()) screen->ResetState();
}

void RaceSoloManager::SendStartedEvent() const {
  Analytics::Instance().CustomEvent(
      ANALYTICS_STARTED_EVENT_ID,
      StartedParameters(state_.current_entry_state.data().start_time_utc.Value(), state_.events_played_count));
}

void RaceSoloManager::SendEndedEvent() const {
  const RaceSoloEntry& entry = state_.current_entry_state;
  Analytics::Instance().CustomEvent(
      ANALYTICS_ENDED_EVENT_ID,
      ScoreParameters(state_.events_played_count, entry.Score())
          .Set("rewards_collected", static_cast<int>(entry.checkpoint_rewards_claimed_indices.size()))
          .Set("difficulty", entry.data().configuration_index));
}

int RaceSoloManager::PointsLostBy(RaceSoloScoreEvent score_event) const {
  const RaceSoloEntry* entry = CurrentEntry();
  if (!EventEnabled() || !IsInitialized() || !entry || entry->IsFinished()) return 0;
  // The event is tried on a copy of the scores, so the entry is not changed. On the built-in
  // ladder a loss at 11 would leave 8, which answers 3, and at 8 it answers 0.
  std::vector<int> progression = entry->ScoreProgression();
  RaceSoloUtils::AddScoreEvent(score_event, progression, entry->Checkpoints());
  return entry->Score() - RaceSoloUtils::GetScore(progression);
}

int RaceSoloManager::GetPointsPlayerWillLoseIfTheyLoseLevel() const {
  return PointsLostBy(RaceSoloScoreEvent::LevelLost);
}
int RaceSoloManager::GetPointsPlayerWillLoseIfTheyQuitLevel() const {
  return PointsLostBy(RaceSoloScoreEvent::LevelQuit);
}

int RaceSoloManager::CurrentEntryEventInWeekIndexIndex() const {
  // The fallback 0 is also the index of the week's first window, so it does not reveal whether
  // there is an entry.
  return CurrentEntry() ? CurrentEntry()->data().event_in_week_index : 0;
}
DateTime RaceSoloManager::CurrentEntryEndTimeUtc() const {
  return CurrentEntry() ? CurrentEntry()->data().end_time_utc.Value() : DateTime();
}
// The span points into the current entry, so it must not be kept across Join or Leave, which
// replace that entry.
std::span<const Checkpoint> RaceSoloManager::CurrentEntryCheckpoints() const {
  return CurrentEntry() ? CurrentEntry()->Checkpoints() : std::span<const Checkpoint>();
}
std::span<const int> RaceSoloManager::CurrentEntryScoreProgression() const {
  // The explicit span gives both branches one type without copying the list. A level result may
  // append to the list and leave an earlier span dangling.
  return CurrentEntry() ? std::span<const int>(CurrentEntry()->ScoreProgression()) : std::span<const int>();
}
int RaceSoloManager::CurrentEntryScore() const { return CurrentEntry() ? CurrentEntry()->Score() : 0; }
int RaceSoloManager::CurrentEntryMaxScore() const { return CurrentEntry() ? CurrentEntry()->MaxScore() : 0; }
int RaceSoloManager::CurrentEntryLastCheckpointReachedIndex() const {
  // Without an entry the answer is 0, while an entry that has reached nothing answers -1.
  return CurrentEntry() ? CurrentEntry()->LastCheckpointReachedIndex() : 0;
}
std::span<const int> RaceSoloManager::CurrentEntryCheckpointRewardsClaimedIndices() const {
  // Do not hold this span across a claim, which appends to the list it points into.
  return CurrentEntry() ? std::span<const int>(CurrentEntry()->checkpoint_rewards_claimed_indices)
                        : std::span<const int>();
}
int RaceSoloManager::CurrentEntryAvailableRewardsCount() const {
  return CurrentEntry() ? CurrentEntry()->AvailableRewardsCount() : 0;
}
bool RaceSoloManager::CurrentEntryIsRewardClaimed(int checkpoint_index) const {
  return CurrentEntry() && CurrentEntry()->IsRewardClaimed(checkpoint_index);
}
bool RaceSoloManager::CurrentEntryIsFinished() const { return CurrentEntry() && CurrentEntry()->IsFinished(); }
RaceSoloEndStates RaceSoloManager::CurrentEntryEndState() const {
  // None stands both for a running entry and for no entry at all.
  return CurrentEntry() ? CurrentEntry()->end_state : RaceSoloEndStates::None;
}
int RaceSoloManager::CurrentEntryLevelsPlayedSinceLastTimeRewardBecameAvailableCount() const {
  return CurrentEntry() ? CurrentEntry()->follow_up.levels_played_since_last_time_reward_became_available_count : 0;
}

Routine MetaEventManagersInitializer::WaitForManagers() {
  while (!RaceSoloManager::Instance()) co_await NextFrame();
  // Does nothing if OnStart has not run yet, as the flag is still unset; OnStart then does the
  // initialization itself.
  RaceSoloManager::Instance()->OnSceneLoaded();
}

}  // namespace brim
