// The speech bubble that shows for a moment what a chest holds, and the item that it shows each reward with.
//
//   RewardsListView& bubble = AddRewardsBubble(chest, BubbleSide::Above, {0, 0, anchor::kTop});
//   bubble.SetRewards(rewards);
//   bubble.Show(3);
#pragma once

#include <span>
#include <vector>

#include "core/player/rewards.h"
#include "interface/framework/kit/indicators.h"
#include "platform/tween/tween.h"

namespace brim {

class Canvas;
class CanvasGroup;

class VisualRewardInLeaderboard : public Component {
 public:
  VisualRewardInLeaderboard(kit::RewardItem item, Node* plus_object) : item_(item), plus_object_(plus_object) {}

  void SetReward(const Sprite& sprite, std::string_view amount_text) const { item_.Show(sprite, amount_text); }
  void SetReward(const RewardInfos& reward) const;
  // Together with its plus sign, if it has one.
  void SetShown(bool shown) const;

 private:
  kit::RewardItem item_;
  Node* plus_object_;
};

// `with_plus` puts a plus sign before it, for a parent that is a row.
VisualRewardInLeaderboard& AddVisualReward(Node& parent, float size, bool with_plus = false, kit::Spot spot = {});

// Where the bubble stands, seen from the tip of its tail.
enum class BubbleSide { Above, Below };

// Shown exactly while its node is active; it starts hidden. Its node is the tip of the tail.
class RewardsListView : public Component {
 public:
  // One for every kind of reward.
  static constexpr int kSlotCount = kRewardTypeNames.size();

  explicit RewardsListView(BubbleSide side);

  // Rewards beyond the slots are not shown.
  void SetRewards(std::span<const RewardInfos> rewards) const;
  // Hides by itself after `duration` seconds. Ignored while the bubble is shown, even if it is on its way out.
  void Show(float duration = 2);
  void Hide();

  // Give it an order to lift the bubble over its neighbours and out of a scroll view's mask.
  Canvas& canvas() const { return canvas_; }

 private:
  Tween TransitionTo(float shown);
  void KeepOnScreen() const;

  Canvas& canvas_;
  CanvasGroup& rewards_canvas_group_;
  Node& bubble_;
  Node& tail_;
  std::vector<VisualRewardInLeaderboard*> visual_rewards_;
  Tween transition_;
  Tween delayed_hide_;
};

RewardsListView& AddRewardsBubble(Node& parent, BubbleSide side = BubbleSide::Above, kit::Spot spot = {});

}  // namespace brim
