// The classic race's screen: one track a participant under the time left and a description. Shown after levels were
// played, every track runs from the score the screen showed last to the current one. A player in a rewarded place
// claims from their own track, and then leaves the race; until then the screen cannot be closed.
#pragma once

#include <vector>

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "platform/time/date_time.h"
#include "races/classic/ui_classic_race_progression_screen_layout.h"

namespace brim {

class ClassicRaceManager;
class ParticleImage;
class Text;
class UIClassicRaceInfoPopup;
class UIClassicRaceTrack;
struct ClassicRaceProgressionScreenState;
namespace kit {
class PlateButton;
}

// Keeps no race data of its own: what it draws comes from the progression state held by the
// manager, and the members here only cover the widgets, the tracks and the steps in progress.
class UIClassicRaceProgressionScreen : public OverlayUIScreenBase {
 public:
  // Describe replaces "{0}" with the levels to beat.
  static constexpr std::string_view kInProgressText =
      "Beat <b>{0} levels</b> before the others to win amazing rewards!";
  static constexpr std::string_view kWonRaceText = "Congratulations! You finished the race and won a reward!";
  static constexpr std::string_view kLostRaceText = "Failed race! You will be luckier next time!";
  static constexpr std::string_view kRewardsTitle = "Treasure Race Rewards";

  UIClassicRaceProgressionScreen();

  void UpdateStateAndDisplay(ClassicRaceManager& manager);
  // The callback runs when the last track has arrived, or at once if there is nothing to animate
  // or a run is already going on.
  void UpdateStateAndDisplayWithAnimation(ClassicRaceManager& manager, Action callback = {});
  void SetCanvasOrderLayer(int order) override;

  bool IsAnimating() const { return is_animating_; }
  bool IsClaimingRewards() const { return is_claiming_rewards_; }
  std::span<UIClassicRaceTrack* const> tracks() const { return tracks_; }
  const Text& description_label() const { return description_label_; }
  const Text& timer_label() const { return timer_label_; }
  const Node& loading_screen() const { return loading_screen_; }
  const kit::PlateButton& close_button() const { return close_button_; }
  UIClassicRaceInfoPopup& info_popup() const { return info_popup_; }

 private:
  void OnShowCompleted() override;
  void OnHideCompleted() override;
  void OnVisualStateUpdated(bool state) override;
  void OnUpdate() override;

  void DisplayState(bool display_race, bool play_win_particles);
  void DisplayRace(const ClassicRaceProgressionScreenState& state, bool play_particles_for_player);
  void RemoveTracks();
  UIClassicRaceTrack& AddTrack(const ClassicRaceProgressionScreenState& state, std::size_t index);
  // Called once by each track and once by the loop that sets them up; the call that brings the
  // counter to zero ends the run.
  void OnTrackCompleted(ClassicRaceManager& manager, const Action& callback);
  void OnClaimRewardButtonClicked();
  void OnRewardScreenClosed();
  void OnCloseButtonClicked();
  void UpdateTimerLabel(DateTime now);
  void PlayParticles(Node& around);
  void HideParticles();
  void RefreshHomeButton() const;

  // Must stay declared before the references below, which are bound from it in declaration order.
  ClassicRaceProgressionLayout layout_;
  Text& timer_label_ = layout_.timer_label;
  Text& description_label_ = layout_.description_label;
  Node& loading_screen_ = layout_.loading_screen;
  Node& race_container_ = layout_.race_container;
  kit::PlateButton& close_button_ = layout_.close_button;
  UIClassicRaceInfoPopup& info_popup_ = layout_.info_popup;
  ParticleImage& particles_ = layout_.particles;
  // Not owned: the tracks live under race_container_. RemoveTracks destroys their nodes and clears
  // this list together, so that no pointer outlives its track.
  std::vector<UIClassicRaceTrack*> tracks_;
  // Up while tracks run from the old scores to the new ones; lowering it makes completions that
  // come later have no effect.
  bool is_animating_ = false;
  // Blocks a second claim and hides the close button while it is up.
  bool is_claiming_rewards_ = false;
  // Tracks still to arrive, plus one while they are being set up. It means something only while
  // is_animating_ is true.
  int track_animation_completion_counter_ = 0;
  // One above the screen's own order, remembered for tracks that are created later.
  int bubble_order_ = 0;
  // The pending call that hides the particles, kept so that a new burst or a closing screen can
  // cancel it.
  Tween particles_hide_;
};

}  // namespace brim
