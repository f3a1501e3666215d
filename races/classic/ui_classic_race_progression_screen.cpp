/*
 * Shows the race as one track per participant and carries the player through claiming and leaving.
 * A refresh takes the manager's data into the progression state that the manager holds, saves it
 * and rebuilds the tracks. The animated refresh copies the old scores first, runs each track from
 * them, and ends in a plain refresh when a shared counter reaches zero. A claim hides the screen,
 * shows the rewards and then leaves the race. Hiding the screen stops whatever still moves, and
 * may leave a finished race that was not won.
 */
#include "races/classic/ui_classic_race_progression_screen.h"

#include <algorithm>

#include <fmt/format.h>

#include "interface/framework/home/home.h"
#include "interface/framework/kit/kit.h"
#include "platform/draw/canvas.h"
#include "platform/particles/particle_image.h"
#include "races/classic/classic_race_manager.h"
#include "races/classic/ui_classic_race_button.h"
#include "races/classic/ui_classic_race_info_popup.h"
#include "races/classic/ui_classic_race_progression_screen_layout.h"
#include "races/classic/ui_classic_race_track.h"
#include "races/shared/countdown.h"
#include "races/shared/race_rewards.h"
#include "shop/rewards/rewards_list_view.h"

namespace brim {
namespace {

constexpr float kParticlesSeconds = 3;

// Every redraw of a refresh asks the manager; pop-ups outlive the menu, and the manager may be gone in a test's end.
ClassicRaceManager* Manager() { return ClassicRaceManager::Instance(); }

// None outside the menu: a screen still queued when the menu closed then leaves the button alone.
UIClassicRaceButton* MenuButton() { return Home::FindButton<UIClassicRaceButton>(); }

// A race that timed out reads the same as a lost one. For a running race every "{0}" is filled in,
// so the text may name the number more than once.
std::string Describe(const ClassicRaceProgressionScreenState& state) {
  switch (state.end_state) {
    case ClassicRaceEndStates::Won:
      return std::string(UIClassicRaceProgressionScreen::kWonRaceText);
    case ClassicRaceEndStates::Lost:
    case ClassicRaceEndStates::TimedOut:
      return std::string(UIClassicRaceProgressionScreen::kLostRaceText);
    case ClassicRaceEndStates::None:
      break;
  }
  std::string text(UIClassicRaceProgressionScreen::kInProgressText);
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) {
    text.replace(at, 3, std::to_string(state.levels_to_beat));
  }
  return text;
}

// Other participants' rewards count as claimed, so only the local player's track can carry a
// reward that is still to be claimed.
ClassicRaceTrackUIData TrackData(const ClassicRaceProgressionScreenState& state, const ClassicRaceParticipant& player) {
  return {.player_data = player,
          .max_score = state.levels_to_beat,
          .position = state.GetPosition(player.id),
          .is_local_player = player.IsLocalPlayer(),
          .is_reward_claimed = !player.IsLocalPlayer() || state.is_reward_claimed};
}

}  // namespace

UIClassicRaceProgressionScreen::UIClassicRaceProgressionScreen() : layout_(BuildClassicRaceProgressionLayout(*this)) {
  close_button_.clicked.Add([this] { OnCloseButtonClicked(); });
  layout_.info_button.clicked.Add([this] { info_popup_.Open(true); });
  info_popup_.Init();
  // A canvas of its own lets SetCanvasOrderLayer lift the popup above the tracks' bubbles.
  info_popup_.node().Add<Canvas>(0);
  timer_label_.node().Add<Countdown>([this](DateTime now) { UpdateTimerLabel(now); });
}

void UIClassicRaceProgressionScreen::UpdateStateAndDisplay(ClassicRaceManager& manager) {
  ClassicRaceProgressionScreenState& state = manager.ProgressionScreenState();
  // Read before Take overwrites it through the reference. The particles then play only on the
  // refresh that first sees the win; the next one finds Won on both sides.
  const ClassicRaceEndStates old_end_state = state.end_state;
  state.Take(manager);
  state.Save();
  DisplayState(true, old_end_state != ClassicRaceEndStates::Won && state.end_state == ClassicRaceEndStates::Won);
}

// With display_race false only the description and the containers change. The animated refresh
// uses this, because it builds its own tracks from the old scores.
void UIClassicRaceProgressionScreen::DisplayState(bool display_race, bool play_win_particles) {
  ClassicRaceManager* manager = Manager();
  if (!manager) return;
  const ClassicRaceProgressionScreenState& state = manager->ProgressionScreenState();
  // Without an entry in the snapshot there are no tracks to draw, so the loading screen takes the
  // place of the race.
  if (!state.is_participating) {
    race_container_.SetActive(false);
    loading_screen_.SetActive(true);
    return;
  }
  loading_screen_.SetActive(false);
  race_container_.SetActive(true);
  description_label_.SetText(Describe(state));
  if (display_race) DisplayRace(state, play_win_particles);
}

void UIClassicRaceProgressionScreen::RemoveTracks() {
  // A redraw may come while the tracks still run: stop them, so that no tween outlives its track.
  for (UIClassicRaceTrack* track : tracks_) {
    track->track_styler().StopAnimation();
    track->node().Destroy();
  }
  tracks_.clear();
  // Also calls off a refresh in progress: a completion that still arrives finds the flag down and
  // leaves the counter alone.
  is_animating_ = false;
  track_animation_completion_counter_ = 0;
}

UIClassicRaceTrack& UIClassicRaceProgressionScreen::AddTrack(const ClassicRaceProgressionScreenState& state,
                                                             std::size_t index) {
  UIClassicRaceTrack& track = AddClassicRaceTrack(race_container_, kClassicRaceTrackWidth);
  track.node().SetName(fmt::format("Track{}", index + 1));
  track.ClaimButtonClicked.Add([this] { OnClaimRewardButtonClicked(); });
  // The last track has no next one for its rope: of five tracks, index 4 goes without.
  const bool is_last = index + 1 == state.participants.size();
  track.track_styler().parts().rope_object.SetActive(!is_last);
  // The order may have been set before this track existed, so the stored value is applied here as
  // well.
  for (RewardsListView* bubble : track.bubbles()) bubble->canvas().SetOrder(bubble_order_);
  tracks_.push_back(&track);
  return track;
}

// Rebuilds all tracks rather than updating them, so a change in the number or order of
// participants needs no special care.
void UIClassicRaceProgressionScreen::DisplayRace(const ClassicRaceProgressionScreenState& state,
                                                 bool play_particles_for_player) {
  RemoveTracks();
  for (std::size_t index = 0; index < state.participants.size(); ++index) {
    const ClassicRaceParticipant& player = state.participants[index];
    UIClassicRaceTrack& track = AddTrack(state, index);
    track.Display(TrackData(state, player));
    if (player.IsLocalPlayer() && play_particles_for_player) PlayParticles(track.ParticlesPosition());
  }
}

void UIClassicRaceProgressionScreen::UpdateStateAndDisplayWithAnimation(ClassicRaceManager& manager, Action callback) {
  // Nobody would see a run on an inactive screen, so the new state is shown directly and the
  // callback is called at once.
  if (!node().active_in_hierarchy()) {
    UpdateStateAndDisplay(manager);
    return Invoke(callback);
  }
  // A run in progress ends in a plain refresh that takes the newest data, so a second request does
  // not start over.
  if (is_animating_) return Invoke(callback);
  ClassicRaceProgressionScreenState& state = manager.ProgressionScreenState();
  // Old scores are a valid start only within the same entry. After a join, a leave or a new race
  // the tracks are simply redrawn.
  if (!state.is_participating || !manager.IsParticipating() || state.entry_index != manager.CurrentEntryEntryIndex()) {
    UpdateStateAndDisplay(manager);
    return Invoke(callback);
  }
  // A copy, because state refers to the manager's own object and Take is about to replace its
  // participants.
  const std::vector<ClassicRaceParticipant> old_participants = state.participants;
  const ClassicRaceEndStates old_end_state = state.end_state;
  state.Take(manager);
  state.Save();
  DisplayState(false, false);
  const bool particles = state.end_state == ClassicRaceEndStates::Won && old_end_state != ClassicRaceEndStates::Won;

  // Must come before the flag and the counter are set, since it clears both.
  RemoveTracks();
  if (state.participants.empty()) return;
  is_animating_ = true;
  // One more than the tracks, taken back after the loop: a track that is still at once cannot end the refresh while
  // the next tracks are being set up.
  track_animation_completion_counter_ = static_cast<int>(state.participants.size()) + 1;
  for (std::size_t index = 0; index < state.participants.size(); ++index) {
    const ClassicRaceParticipant& player = state.participants[index];
    auto previous = std::ranges::find_if(old_participants, [&](const auto& old) { return old.Matches(player); });
    // A participant missing from the old snapshot starts at the current score and so has no
    // distance to run.
    const int previous_score = previous == old_participants.end() ? player.score : previous->score;
    UIClassicRaceTrack& track = AddTrack(state, index);
    const bool is_local = player.IsLocalPlayer();
    // The callback is copied into each handler, as the run outlasts this call. The track is held
    // by reference, which works because RemoveTracks stops a track's animation before destroying
    // it. The home button follows as soon as the player's own track is done, without waiting for
    // the others.
    track.DisplayWithAnimation(TrackData(state, player), previous_score,
                               [this, &manager, &track, is_local, particles, callback] {
                                 if (is_local && particles) PlayParticles(track.ParticlesPosition());
                                 if (is_local) RefreshHomeButton();
                                 OnTrackCompleted(manager, callback);
                               });
  }
  // Takes back the extra count. With 5 participants the counter starts at 6; if all of them
  // complete inside the loop it stands at 1 here, and this call ends the refresh.
  OnTrackCompleted(manager, callback);
}

void UIClassicRaceProgressionScreen::OnTrackCompleted(ClassicRaceManager& manager, const Action& callback) {
  // The flag is tested first, so a late completion does not count down after the run was called
  // off.
  if (!is_animating_ || --track_animation_completion_counter_ > 0) return;
  is_animating_ = false;
  // Comes before the refresh, which destroys the tracks: the callback may be a reference into the
  // completion handler of one of them.
  Invoke(callback);
  UpdateStateAndDisplay(manager);
}

void UIClassicRaceProgressionScreen::RefreshHomeButton() const {
  ClassicRaceManager* manager = Manager();
  UIClassicRaceButton* button = MenuButton();
  if (manager && button) button->UpdateStateAndDisplay(*manager);
}

void UIClassicRaceProgressionScreen::OnClaimRewardButtonClicked() {
  ClassicRaceManager* manager = Manager();
  // The flag turns away a second tap while the first claim is still on its way.
  if (is_claiming_rewards_ || !manager) return;
  is_claiming_rewards_ = true;
  const ClaimRewardsResult result = manager->TryClaimRewards();
  // A refused claim keeps the screen open, releases the flag so that the player can try again, and
  // redraws both screen and button from the manager's current data.
  if (!result.success) {
    is_claiming_rewards_ = false;
    UpdateStateAndDisplay(*manager);
    return RefreshHomeButton();
  }
  // Owed since the claim, and paid once this screen has hidden, after the reward screen has been shown or queued. A
  // claim of nothing leaves at once.
  Hide([this, rewards = result.rewards, owed = result.owed] {
    ShowRaceRewards(rewards, kRewardsTitle, [this] { OnRewardScreenClosed(); });
    OwedRewards::Instance()->PayRest(owed);
  });
}

void UIClassicRaceProgressionScreen::OnRewardScreenClosed() {
  ClassicRaceManager* manager = Manager();
  // Without a manager there is no race to leave, so only the flag is released.
  if (!manager) return void(is_claiming_rewards_ = false);
  UpdateStateAndDisplay(*manager);
  RefreshHomeButton();
  // Both handlers release the claim, but only the first one shows the button as not participating.
  // The flag therefore stays up for as long as leaving takes.
  manager->Leave(
      [this, manager] {
        is_claiming_rewards_ = false;
        manager->ProgressionScreenState().Take(*manager);
        if (UIClassicRaceButton* button = MenuButton()) manager->DisplayAsNotParticipating(*button);
      },
      [this] { is_claiming_rewards_ = false; });
}

void UIClassicRaceProgressionScreen::OnCloseButtonClicked() { Hide(); }

// Asks the manager on every update instead of the snapshot, so the close button goes away as soon
// as a reward is waiting and returns once it has been claimed.
void UIClassicRaceProgressionScreen::OnUpdate() {
  const ClassicRaceManager* manager = Manager();
  const bool must_claim = manager && manager->IsParticipating() && manager->CurrentEntryIsRewardAvailable();
  close_button_.node().SetActive(!is_claiming_rewards_ && !must_claim);
}

void UIClassicRaceProgressionScreen::OnShowCompleted() {
  OverlayUIScreenBase::OnShowCompleted();
  ClassicRaceManager* manager = Manager();
  if (!manager) return;
  UpdateStateAndDisplayWithAnimation(*manager);
  manager->OnProgressionScreenShown();
}

void UIClassicRaceProgressionScreen::OnHideCompleted() {
  OverlayUIScreenBase::OnHideCompleted();
  ClassicRaceManager* manager = Manager();
  // The race is left here only if it has finished without a win and the player has seen the result
  // on this screen. A won race is left from OnRewardScreenClosed, after the rewards, and a running
  // one is kept.
  if (!manager || is_claiming_rewards_ || !manager->IsParticipating() || !manager->CurrentEntryIsFinished() ||
      manager->CurrentEntryEndState() == ClassicRaceEndStates::Won ||
      !manager->CurrentEntryHasProgressionScreenBeenShownSinceEventEnded()) {
    return;
  }
  manager->Leave(
      [this, manager] {
        UpdateStateAndDisplay(*manager);
        if (UIClassicRaceButton* button = MenuButton()) manager->DisplayAsNotParticipating(*button);
      },
      [this, manager] {
        UpdateStateAndDisplay(*manager);
        RefreshHomeButton();
      });
}

void UIClassicRaceProgressionScreen::OnVisualStateUpdated(bool state) {
  if (state) return;
  HideParticles();
  for (UIClassicRaceTrack* track : tracks_) track->track_styler().StopAnimation();
  // The counter may keep its value: while the flag is down OnTrackCompleted ignores it, and the
  // next run sets it anew.
  is_animating_ = false;
  is_claiming_rewards_ = false;
  info_popup_.Close(false);
}

// Stacks three layers: with order 10 the screen is at 10, the bubbles at 11 and the info popup at
// 12, so the popup covers the bubbles.
void UIClassicRaceProgressionScreen::SetCanvasOrderLayer(int order) {
  OverlayUIScreenBase::SetCanvasOrderLayer(order);
  bubble_order_ = order + 1;
  for (UIClassicRaceTrack* track : tracks_) {
    for (RewardsListView* bubble : track->bubbles()) bubble->canvas().SetOrder(bubble_order_);
  }
  info_popup_.node().Get<Canvas>()->SetOrder(order + 2);
}

void UIClassicRaceProgressionScreen::UpdateTimerLabel(DateTime now) {
  ClassicRaceManager* manager = Manager();
  if (!manager) return;
  const ClassicRaceProgressionScreenState& state = manager->ProgressionScreenState();
  if (!state.is_participating) return void(timer_label_.SetText(""));
  const DateTime end = state.end_time_utc.Value();
  // An end equal to or before now reads "Finished", so no negative time is formatted.
  timer_label_.SetText(end > now ? FormatTimeLeft(end - now) : "Finished");
}

void UIClassicRaceProgressionScreen::PlayParticles(Node& /*around*/) {
  // A pending hide from an earlier burst would cut this one short, so it is cancelled before the
  // particles restart from the beginning.
  particles_hide_.Kill();
  particles_.Stop();
  particles_.node().SetActive(true);
  particles_.Play();
  particles_hide_ = tween::DelayedCall(*this, kParticlesSeconds, [this] { HideParticles(); });
}

void UIClassicRaceProgressionScreen::HideParticles() {
  // Needed when the screen hides before the delay is over; otherwise the delayed call would still
  // fire later.
  particles_hide_.Kill();
  particles_.Stop();
  particles_.node().SetActive(false);
}

}  // namespace brim
