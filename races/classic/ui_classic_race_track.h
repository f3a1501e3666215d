// One participant's line on the progression screen: the name card, a racer that runs from start to finish as the
// participant wins levels, and at the finish the medal of the place that is on offer, then the prize, its bubble and,
// for the player with a reward to take, the claim button.
#pragma once

#include <vector>

#include "platform/base/signal.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "races/classic/classic_race_entry.h"

namespace brim {

class Image;
class RewardsListView;
class Text;
class UIClassicRacePlayerInfo;
namespace kit {
class PlateButton;
}

struct ClassicRaceTrackUIData {
  ClassicRaceParticipant player_data;
  int max_score = 0;
  // In the race order; -1 when absent.
  int position = -1;
  bool is_local_player = false;
  // True for every opponent.
  bool is_reward_claimed = true;
};

class UIClassicRaceTrackRaceStyler : public Component {
 public:
  static constexpr float kAnimationSeconds = 1;

  struct Parts {
    Node& racing_item;
    Image& player_representation;
    Node& score_label_container;
    Text& score_label;
    Node& finish_line_medal_icons_container;
    std::vector<Node*> medal_icons;
    Node& prize_container;
    Image& prize_icon;
    kit::PlateButton& prize_info_button;
    kit::PlateButton& claim_button;
    Node& rope_object;
  };

  explicit UIClassicRaceTrackRaceStyler(Parts parts) : parts_(std::move(parts)) {}

  void Display(const ClassicRaceTrackUIData& data) const;
  void Display(int score, int max_score, int position, bool is_local_player, bool is_reward_claimed) const;
  void DisplayWithAnimation(const ClassicRaceTrackUIData& data, int previous_score, Action on_complete);
  // Without completing it.
  void StopAnimation();
  bool IsAnimating() const { return current_animation_.IsActive(); }
  void SetRacingItemPosition(int value, int max_value) const;

  const Parts& parts() const { return parts_; }

 private:
  Parts parts_;
  Tween current_animation_;
};

class UIClassicRaceTrack : public Component {
 public:
  UIClassicRaceTrack(UIClassicRacePlayerInfo& player_view, UIClassicRaceTrackRaceStyler& track_styler,
                     std::vector<RewardsListView*> bubbles, Node& particles_position);

  void Display(const ClassicRaceTrackUIData& data) const;
  void DisplayWithAnimation(const ClassicRaceTrackUIData& data, int previous_score, Action on_complete);

  UIClassicRaceTrackRaceStyler& track_styler() const { return track_styler_; }
  UIClassicRacePlayerInfo& player_view() const { return player_view_; }
  std::span<RewardsListView* const> bubbles() const { return bubbles_; }
  Node& ParticlesPosition() const { return particles_position_; }

  Signal<> ClaimButtonClicked;

 private:
  void SetBubbleRewards(int position) const;

  UIClassicRacePlayerInfo& player_view_;
  UIClassicRaceTrackRaceStyler& track_styler_;
  std::vector<RewardsListView*> bubbles_;
  Node& particles_position_;
};

// Copies the track template: a row of `width` under `parent`.
UIClassicRaceTrack& AddClassicRaceTrack(Node& parent, float width);

}  // namespace brim
