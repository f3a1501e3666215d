/*
 * Draws the race's button on the home page from a stored snapshot rather than straight from the
 * manager. Both update methods bring that snapshot up to date, save it and redraw; the animated
 * one shows the old snapshot first and commits the new one when the score has finished moving. The
 * redraw chooses between a hidden, a locked and an unlocked look, while a countdown keeps the time
 * label current on its own. A click leads to the progression screen for a player who takes part
 * and to the invitation for one who does not.
 */
#include "races/classic/ui_classic_race_button.h"

#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/base/log.h"
#include "races/classic/classic_race_art.h"
#include "races/classic/classic_race_manager.h"
#include "races/classic/ui_classic_race_onboarding_popup.h"
#include "races/classic/ui_classic_race_progression_screen.h"
#include "races/shared/countdown.h"

namespace brim {
namespace {

// The bar's maximum while there is no race to show, so that its range is not empty although its
// value is 0.
constexpr int kDefaultThreshold = 10;
constexpr float kPositionSize = 62;
constexpr kit::Spot kPositionSpot{-8, -8, anchor::kTopRight};

}  // namespace

// The badge is built inside the initializer because position_go_ is a reference and must be bound
// there. It needs a finished layout_, and position_label_ needs the badge, so the three members
// must stay declared in this order.
UIClassicRaceButton::UIClassicRaceButton()
    : layout_(BuildRaceButtonLayout(node(), "Open", kClassicRaceIcon, kClassicRacePointArt)),
      position_go_([this]() -> Node& {
        const kit::Badge badge =
            kit::AddBadge(layout_.button.plate().node(), "", Tone::Neutral, kPositionSize, kPositionSpot);
        badge.node.SetName("Position");
        return badge.node;
      }()),
      position_label_(*position_go_.GetInChildren<Text>()) {
  layout_.button.clicked.Add([this] { OnButtonClick(); });
  layout_.time_left_label.node().Add<Countdown>([this](DateTime now) { UpdateTimerLabel(now); });
  position_go_.SetActive(false);
  // Until the manager has looked at the race: a race that is switched off reaches no code that would hide it.
  node().SetActive(false);
}

// The reference points into state_ and sees later changes. A caller that needs the old values
// after an update must copy them, as UpdateStateAndDisplayWithAnimation does.
const ClassicRaceButtonState& UIClassicRaceButton::State() {
  if (!state_) state_ = ClassicRaceButtonState::Load();
  return *state_;
}

// Reads state_ without loading it, so State() or an assignment to state_ must come first.
void UIClassicRaceButton::Save() const {
  LogInfo("{}Saving ClassicRaceButtonState data:\n{}", ClassicRaceManager::DEBUG_PREFIX, state_->Write().Dump());
  state_->Save();
}

void UIClassicRaceButton::UpdateStateAndDisplay(const ClassicRaceManager& manager) {
  // Called only to fill state_, which the next line dereferences.
  State();
  state_->Take(manager);
  Save();
  DisplayState();
}

bool UIClassicRaceButton::UpdateStateAndDisplayWithAnimation(const ClassicRaceManager& manager) {
  const ClassicRaceButtonState old = State();
  // A run needs a start and an end score in the same entry. A player who joined, left or changed
  // entry has no common start, and an equal score has nothing to play, so these cases are redrawn
  // at once.
  if (!old.is_participating || !manager.IsParticipating() || old.entry_index != manager.CurrentEntryEntryIndex() ||
      old.player_score == manager.CurrentEntryPlayerScore()) {
    UpdateStateAndDisplay(manager);
    return false;
  }
  // Still the old snapshot, so the run starts from what the player saw last: with 3 stored and 5
  // current, the bar stands at 3 and then moves to 5.
  DisplayState();
  ClassicRaceButtonState next = old;
  next.Take(manager);
  // state_ keeps the old score until the run completes, so a run that is cut off can be played
  // again from the same start. The new snapshot is captured by value because the local is gone by
  // then.
  layout_.animator.AnimateProgress(old.player_score, next.player_score, [this, next] {
    state_ = next;
    Save();
    DisplayState();
  });
  return true;
}

void UIClassicRaceButton::DisplayState() {
  const ClassicRaceButtonState& state = State();
  const ClassicRaceManager* manager = ClassicRaceManager::Instance();
  MetaButtonAnimation& animator = layout_.animator;
  // A player who takes part keeps the button even when the event is no longer available. Past this
  // block the manager is not null, which the locked branch relies on.
  if (!manager || (!state.is_participating && !manager->IsEventAvailable())) {
    animator.max_values = {kDefaultThreshold};
    animator.SetValue(0);
    position_go_.SetActive(false);
    layout_.progress_bar.SetActive(false);
    layout_.ShowLabel(RaceButtonLabel::TimeLeft);
    DisplayNotificationGo(manager && !manager->HasOnboardingPopupBeenShown());
    node().SetActive(false);
    return;
  }
  node().SetActive(true);
  if (state.is_locked) {
    if (!state.is_lock_visible) return void(node().SetActive(false));
    // Read before ShowLocked and put back after it, so the dot comes out as it went in, whatever
    // the locked look does to the badge.
    const bool shows_dot = layout_.badge.node.active_self();
    layout_.ShowLocked(manager->LevelAppearance());
    DisplayNotificationGo(shows_dot);
    position_go_.SetActive(false);
    layout_.progress_bar.SetActive(false);
    return;
  }
  // Once unlocked the button takes touches again and loses its lock.
  layout_.ShowUnlocked();
  // At least 1, so that a state with no levels to beat still gives the bar a range.
  animator.max_values = {std::max(state.levels_to_beat, 1)};
  animator.SetValue(state.player_score);
  // Positions count from 0, so the leader's 0 is shown as 1.
  position_label_.SetText(std::to_string(state.player_position + 1));
  position_go_.SetActive(state.is_participating);
  layout_.progress_bar.SetActive(state.is_participating);
  DisplayNotificationGo(false);
  const bool is_finished = state.end_state != ClassicRaceEndStates::None;
  // A waiting reward goes before the finished label, since a race with a reward may have ended
  // too.
  if (state.is_reward_available) {
    layout_.ShowLabel(RaceButtonLabel::Claim);
  } else {
    layout_.ShowLabel(is_finished ? RaceButtonLabel::Finished : RaceButtonLabel::TimeLeft);
  }
}

void UIClassicRaceButton::UpdateTimerLabel(DateTime now) {
  const ClassicRaceButtonState& state = State();
  const ClassicRaceManager* manager = ClassicRaceManager::Instance();
  Text& label = layout_.time_left_label;
  // A participant's end time comes from the snapshot, so this path works without a manager;
  // everyone else sees the end of the event window.
  if (state.is_participating) return void(label.SetText(FormatTimeLeft(state.end_time_utc.Value() - now)));
  // The race looks at the clock once a frame; a countdown that starts early in the frame after the clock moved comes
  // before that look, and may find the window that the flag still speaks of already closed.
  if (!manager || !manager->IsEventAvailable() || !manager->IsInTimeInterval(now)) return void(label.SetText(""));
  label.SetText(FormatTimeLeft(manager->GetEventEndTime(now) - now));
}

void UIClassicRaceButton::OnButtonClick() {
  const ClassicRaceManager* manager = ClassicRaceManager::Instance();
  if (!manager) return;
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  if (manager->IsParticipating()) {
    overlays.TryShowOverlayUIOrAddOnQueue<UIClassicRaceProgressionScreen>(true, false);
  } else {
    overlays.TryShowOverlayUIOrAddOnQueue<UIClassicRaceOnboardingPopup>(true, false);
  }
}

}  // namespace brim
