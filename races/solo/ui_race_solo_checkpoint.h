// One checkpoint on the race screen's tube: a chest (the grand one for the last checkpoint) that shows its rewards in a
// bubble when tapped, a claim button once the score has reached it, and a marker with its points beside the tube. A
// claim opens the chest; up to three rewards pop out of it and are granted here, more are left to the screen.
#pragma once

#include <array>
#include <vector>

#include "core/player/rewards.h"
#include "interface/framework/kit/buttons.h"
#include "platform/tween/tween.h"

namespace brim {

class RewardsListView;
class VisualRewardInLeaderboard;

// The chest's three looks.
class ChestAnimator : public Component {
 public:
  ChestAnimator(Image& image, std::string_view closed_art, std::string_view open_art);

  // "Closed", "Opening" or "Opened".
  void Play(std::string_view state);
  const std::string& state() const { return state_; }

 private:
  Image& image_;
  std::string closed_art_;
  std::string open_art_;
  std::string state_ = "Closed";
};

// The round marker beside the tube with the checkpoint's points; it turns green once they are reached.
class ProgressionMarker : public Component {
 public:
  ProgressionMarker(Image& inner_circle, Text& marker_text) : inner_circle_(inner_circle), marker_text_(marker_text) {}

  void Init(int points_needed);
  void SetValidated(bool validated);
  bool IsValidated() const { return is_validated_; }

 private:
  Image& inner_circle_;
  Text& marker_text_;
  bool is_validated_ = false;
};

struct RaceSoloCheckpointParts {
  kit::PlateButton& claim_button;
  UIButton& reward_button;
  RewardsListView& rewards_bubble_up;
  RewardsListView& rewards_bubble_down;
  // The ordinary chest, then the final one.
  std::array<ChestAnimator*, 2> chest_animators;
  VisualRewardInLeaderboard& reward_prefab;
};

class UIRaceSoloCheckpoint : public Component {
 public:
  explicit UIRaceSoloCheckpoint(RaceSoloCheckpointParts parts);

  void SetSettings(int checkpoint_index, int min, int max, std::span<const RewardInfos> rewards, bool is_last);
  void UpdateClaimAndRewardButtonsVisibility();
  void ShowRewardsBubble(bool up);
  void HideRewardsBubble();
  // Only shows a claim that has been granted already: calls back once the chest has opened and, for a few rewards,
  // has popped them out.
  void OpenChest(Action on_opening_complete);

  int Index() const { return index_; }
  int MinValue() const { return min_value_; }
  int PointsRequired() const { return points_required_; }
  int Points() const { return points_; }
  void SetPoints(int points) { points_ = points; }
  std::span<const RewardInfos> Rewards() const { return rewards_; }
  Node& ClaimButtonObject() const { return parts_.claim_button.node(); }
  const RaceSoloCheckpointParts& parts() const { return parts_; }

  ProgressionMarker* progression_marker = nullptr;
  bool is_reward_claimed = false;

  Signal<UIRaceSoloCheckpoint&> RewardButtonClicked;
  Signal<UIRaceSoloCheckpoint&> ClaimButtonClicked;

 private:
  void ShowChestReward(const RewardInfos& reward, Vec2 jump_position);
  void PlayChests(std::string_view state);

  RaceSoloCheckpointParts parts_;
  int index_ = 0;
  int min_value_ = 0;
  int points_required_ = 0;
  int points_ = 0;
  std::vector<RewardInfos> rewards_;
};

// The widget's template, under `parent`; its marker goes under `markers`, both placed by the screen.
UIRaceSoloCheckpoint& BuildRaceSoloCheckpoint(Node& parent, int index);
ProgressionMarker& BuildProgressionMarker(Node& parent, int index);

}  // namespace brim
