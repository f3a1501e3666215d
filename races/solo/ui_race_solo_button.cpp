/*
 * Draws the solo race's menu button from a stored snapshot of the race. Both update methods read
 * the manager into that snapshot, save it under one settings key and call DisplayState; the
 * animated one holds the replacement back until the bar has run from the old score to the new.
 * DisplayState combines the snapshot with live answers from RaceSoloManager and hides the button
 * when there is no manager. State loads the snapshot on first use and has to run before anything
 * dereferences state_. A click opens the race screen, or joins the race first.
 */
#include "races/solo/ui_race_solo_button.h"

#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/base/log.h"
#include "races/shared/countdown.h"
#include "races/solo/race_solo_art.h"
#include "races/solo/race_solo_manager.h"
#include "races/solo/race_solo_onboarding_screen.h"
#include "races/solo/ui_race_solo_screen.h"

namespace brim {
namespace {

// The number as stored, unchecked: for a number that is no end state the button shows the time left.
void ReadField(const JsonReader& json, RaceSoloEndStates& field) {
  field = static_cast<RaceSoloEndStates>(json.Int(0));
}

constexpr std::string_view kLogPrefix = RaceSoloManager::DEBUG_PREFIX;
// How the log names the stored snapshot.
constexpr std::string_view kStateName = "RaceSoloButtonState";

// Overwrites every field of the snapshot, so a field added to the struct needs a line here as well
// as one in VisitState.
RaceSoloButtonState TakeValues(RaceSoloButtonState state, const RaceSoloManager& manager) {
  state.is_locked = manager.IsLocked();
  state.is_lock_visible = manager.IsLockVisible();
  state.is_participating = manager.IsParticipating();
  state.end_time_utc = manager.CurrentEntryEndTimeUtc();
  state.score = manager.CurrentEntryScore();
  state.available_rewards_count = manager.CurrentEntryAvailableRewardsCount();
  state.end_state = manager.CurrentEntryEndState();
  return state;
}

// One list of keys serves Read with a mutable record and Write with a const one, so the two cannot
// drift apart. The keys are the stored format: after a rename, values saved under the old key are
// no longer found.
template <class Record, class Visit>
void VisitState(Record& state, Visit visit) {
  visit("IsLocked", state.is_locked);
  visit("IsLockVisible", state.is_lock_visible);
  visit("IsParticipating", state.is_participating);
  visit("_endTimeUtc", state.end_time_utc);
  visit("Score", state.score);
  visit("AvailableRewardsCount", state.available_rewards_count);
  visit("EndState", state.end_state);
}

void ShowRaceScreen() { OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UIRaceSoloScreen>(true, false); }

}  // namespace

RaceSoloButtonState RaceSoloButtonState::Read(const JsonReader& json) {
  RaceSoloButtonState state;
  VisitState(state, [&](std::string_view key, auto& field) { ReadField(json[key], field); });
  return state;
}

Json RaceSoloButtonState::Write() const {
  Json object = Json::Object();
  VisitState(*this, [&](std::string_view key, const auto& field) { object.Set(key, WriteField(field)); });
  return object;
}

UIRaceSoloButton::UIRaceSoloButton()
    : layout_(BuildRaceButtonLayout(node(), "Open", kRaceSoloIcons[0], kRaceSoloPointArt)) {
  layout_.button.clicked.Add([this] { OnButtonClick(); });
  layout_.time_left_label.node().Add<Countdown>([this](DateTime now) { UpdateTimerLabel(now); });
  // Until the manager has looked at the race.
  node().SetActive(false);
}

const RaceSoloButtonState& UIRaceSoloButton::State() {
  if (!state_) state_ = LoadLoggedSnapshot<RaceSoloButtonState>(kRaceSoloButtonStateKey, kLogPrefix, kStateName);
  return *state_;
}

// Dereferences state_ without a check, so a snapshot must have been loaded or assigned first, as
// both callers do.
void UIRaceSoloButton::Save() const {
  StoreRaceRecord(kRaceSoloButtonStateKey, state_->Write(), kLogPrefix, kStateName);
}

void UIRaceSoloButton::UpdateStateAndDisplay(const RaceSoloManager& manager) {
  state_ = TakeValues(State(), manager);
  Save();
  DisplayState();
}

// The bar starts at the stored score and ends at the manager's: with 12 stored and 15 now, it
// plays 12 to 15. The snapshot is replaced and saved only in the completion callback, so until
// that has run the stored score stays 12.
bool UIRaceSoloButton::UpdateStateAndDisplayWithAnimation(const RaceSoloManager& manager) {
  const int start = State().score;
  const int final = manager.CurrentEntryScore();
  if (start == final) {
    UpdateStateAndDisplay(manager);
    return false;
  }
  // Puts the button at the old snapshot before the bar moves. DisplayState also writes the
  // animator's full-bar flag, so the flag for the new values has to be set after this call.
  DisplayState();
  const RaceSoloButtonState next = TakeValues(*state_, manager);
  layout_.animator.display_bar_filled_on_checkpoint_reach =
      manager.IsParticipating() && manager.CurrentEntryAvailableRewardsCount() > 0 &&
      manager.CurrentEntryLevelsPlayedSinceLastTimeRewardBecameAvailableCount() == 0;
  layout_.animator.AnimateProgress(start, final, [this, next] {
    state_ = next;
    Save();
    DisplayState();
  });
  return true;
}

void UIRaceSoloButton::DisplayState() {
  const RaceSoloButtonState& state = State();
  const RaceSoloManager* manager = RaceSoloManager::Instance();
  if (!manager) {
    node().SetActive(false);
    return;
  }
  MetaButtonAnimation& animator = layout_.animator;
  // Refilled from the current entry before any SetValue below, so that the bar does not run
  // against an earlier entry's checkpoints.
  animator.max_values.clear();
  for (const Checkpoint& checkpoint : manager->CurrentEntryCheckpoints())
    animator.max_values.push_back(checkpoint.points_required);
  layout_.icon.SetSprite(Sprite(kRaceSoloIcons[manager->CurrentEntryEventInWeekIndexIndex() == 0 ? 0 : 1]));

  // A snapshot just taken may bring the first end time; the countdown must not wait for the next tick with the old one.
  UpdateTimerLabel(DateTime::UtcNow());
  // A player who has joined keeps the button when the event is no longer available, so what was
  // won can still be claimed.
  if (!state.is_participating && !manager->IsEventAvailable()) {
    node().SetActive(false);
    return;
  }
  node().SetActive(true);
  if (state.is_locked) {
    if (!state.is_lock_visible) {
      node().SetActive(false);
      return;
    }
    return layout_.ShowLocked(manager->LevelAppearance());
  }
  // Not joined yet: the bar stands at 0 whatever score the snapshot holds, and the label shows the
  // event's own time left.
  if (!state.is_participating) {
    layout_.lock.SetActive(false);
    layout_.icon.SetColor(kWhite);
    layout_.ShowLabel(RaceButtonLabel::TimeLeft);
    layout_.badge.node.SetActive(false);
    layout_.progress_bar.SetActive(true);
    return animator.SetValue(0);
  }

  layout_.ShowUnlocked();
  layout_.progress_bar.SetActive(true);
  DisplayAvailableRewardsCount(state.available_rewards_count);
  const int available = state.available_rewards_count;
  // Available rewards can be claimed right after the level that earned them, or once the race has
  // ended. With 2 available and 3 levels played since, this is false before the end time and true
  // from it on.
  const bool is_claimable =
      available > 0 && (manager->CurrentEntryLevelsPlayedSinceLastTimeRewardBecameAvailableCount() == 0 ||
                        DateTime::UtcNow() >= state.end_time_utc.Value());
  RaceButtonLabel label = RaceButtonLabel::TimeLeft;
  bool is_bar_full_on_reach = false;
  switch (state.end_state) {
    // A win needs neither the level test nor the time test: one available reward is enough for the
    // claim label. With none left the whole button is hidden.
    case RaceSoloEndStates::Won:
      if (available <= 0) node().SetActive(false);
      label = available > 0 ? RaceButtonLabel::Claim : RaceButtonLabel::Finished;
      is_bar_full_on_reach = true;
      break;
    case RaceSoloEndStates::TimedOut:
      label = is_claimable ? RaceButtonLabel::Claim : RaceButtonLabel::Finished;
      is_bar_full_on_reach = is_claimable;
      break;
    case RaceSoloEndStates::None:
      label = is_claimable ? RaceButtonLabel::Claim : RaceButtonLabel::TimeLeft;
      is_bar_full_on_reach = is_claimable;
      break;
  }
  layout_.ShowLabel(label);
  animator.display_bar_filled_on_checkpoint_reach = is_bar_full_on_reach;
  animator.SetValue(state.score);
}

void UIRaceSoloButton::OnEnable() {
  // Held in value_changed_, which OnDisable resets, so the badge follows the bar only while the
  // button is enabled.
  value_changed_ = layout_.animator.ValueChangedDuringAnimation.Subscribe(
      [this](int value) { OnValueChangedDuringAnimation(value); });
}

// A participant sees the end time of their own entry, taken from the snapshot; others see the end
// of the running event, or an empty label when there is none.
void UIRaceSoloButton::UpdateTimerLabel(DateTime now) {
  const RaceSoloButtonState& state = State();
  const RaceSoloManager* manager = RaceSoloManager::Instance();
  if (state.is_participating) {
    layout_.time_left_label.SetText(FormatTimeLeft(state.end_time_utc.Value() - now));
    return;
  }
  if (!manager || !manager->IsEventAvailable()) {
    layout_.time_left_label.SetText("");
    return;
  }
  layout_.time_left_label.SetText(FormatTimeLeft(manager->GetEventEndTime(now) - now));
}

// Counts rewards at the value the bar is passing, not at the final score, so the badge changes as
// the bar reaches a checkpoint.
void UIRaceSoloButton::OnValueChangedDuringAnimation(int value) {
  const RaceSoloManager* manager = RaceSoloManager::Instance();
  if (!manager) return;
  DisplayAvailableRewardsCount(RaceSoloUtils::CalculateAvailableRewardsAtScore(
      value, manager->CurrentEntryCheckpoints(), manager->CurrentEntryCheckpointRewardsClaimedIndices()));
}

void UIRaceSoloButton::DisplayAvailableRewardsCount(int amount) {
  layout_.badge.node.SetActive(amount > 0);
  if (amount > 0) layout_.badge.label.SetText(std::to_string(amount));
}

void UIRaceSoloButton::OnButtonClick() {
  RaceSoloManager* manager = RaceSoloManager::Instance();
  if (!manager) return;
  if (manager->IsParticipating()) return ShowRaceScreen();
  if (!manager->CanPlayerJoin()) return;
  // Read before Join and captured by value, so the callback goes by what was true at the click
  // even if joining changes it.
  const bool had_seen_onboarding = manager->HasOnboardingPopupBeenShown();
  manager->Join([had_seen_onboarding] {
    if (had_seen_onboarding) return ShowRaceScreen();
    OverlayUIManager& overlays = *OverlayUIManager::Instance();
    auto* onboarding = overlays.GetOverlayUIOrNull<UIRaceSoloOnboardingScreen>();
    if (!onboarding) return;
    onboarding->Setup(true);
    overlays.TryShowOverlayUIOrAddOnQueue(onboarding, true, false);
  });
}

}  // namespace brim
