/*
 * Shows rewards as a row of icons with texts, and offers a speech bubble that pops up with such a
 * row and hides itself after a while. The bubble's slots are built once and refilled by
 * SetRewards. Showing activates the node, starts the fade and growth, and then shifts the bubble
 * so that it stays on the screen; hiding reverses the fade and growth and deactivates the node at
 * the end.
 */
#include "shop/rewards/rewards_list_view.h"

#include <algorithm>

#include "core/sound/feedback.h"
#include "platform/draw/canvas.h"
#include "platform/draw/screen.h"
#include "shop/rewards/reward_texts.h"

namespace brim {
namespace {

constexpr float kTransitionSeconds = 0.5f;
constexpr float kItemSize = 132;
constexpr float kPlusShare = 0.3f;
constexpr float kScreenMargin = 20;
// The tail stays this far from the bubble's rounded ends.
constexpr float kTailMargin = 72;

}  // namespace

void VisualRewardInLeaderboard::SetReward(const RewardInfos& reward) const {
  SetReward(GetRewardIcon(reward), GetRewardQuantityText(reward));
}

void VisualRewardInLeaderboard::SetShown(bool shown) const {
  node().SetActive(shown);
  // The plus is a sibling of this item, not its child, so hiding the item's node would leave it
  // visible.
  if (plus_object_) plus_object_->SetActive(shown);
}

VisualRewardInLeaderboard& AddVisualReward(Node& parent, float size, bool with_plus, kit::Spot spot) {
  // Added before the item so that it precedes it in the parent. It stays null without a plus,
  // which SetShown allows for.
  Node* plus = with_plus ? &kit::AddPlusSign(parent, size * kPlusShare).SetColor(theme::kEvent).node() : nullptr;
  const kit::RewardItem item = kit::AddRewardItem(parent, {}, "", size, spot);
  return item.node.Add<VisualRewardInLeaderboard>(item, plus);
}

// The tail is found as the bubble's first child, so it has to be there before the reward slots are
// added.
RewardsListView::RewardsListView(BubbleSide side)
    : canvas_(node().Add<Canvas>().SetTakesRays(false)),
      rewards_canvas_group_(node().Add<CanvasGroup>(0.0f)),
      bubble_(kit::AddBubble(node())),
      tail_(*bubble_.children().front()) {
  if (side == BubbleSide::Below) {
    // Negating the positions mirrors the bubble and its tail to the other side of the node, and
    // the half turn makes the tail point the opposite way.
    bubble_.SetPivot(anchor::kTop).SetPosition(-bubble_.position());
    tail_.SetAnchor(anchor::kTop).SetPosition(-tail_.position()).SetAngle(180);
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    visual_rewards_.push_back(&AddVisualReward(bubble_, kItemSize, /*with_plus=*/slot > 0));
  }
  SetRewards({});
  node().SetScale(0).SetActive(false);
}

void RewardsListView::SetRewards(std::span<const RewardInfos> rewards) const {
  for (std::size_t slot = 0; slot < visual_rewards_.size(); ++slot) {
    // With two rewards, slots 0 and 1 are filled and the others hidden, along with their plus
    // signs. Rewards beyond the last slot are not shown.
    visual_rewards_[slot]->SetShown(slot < rewards.size());
    if (slot < rewards.size()) visual_rewards_[slot]->SetReward(rewards[slot]);
  }
}

void RewardsListView::Show(float duration) {
  // The node stays active until a hide has faded out, so a call during that time is ignored too,
  // and a repeated call does not extend the duration.
  if (node().active_self()) return;
  PlayHaptic();
  // A direct call of Hide leaves the timer of that show pending; it would otherwise cut this one
  // short.
  delayed_hide_.Kill();
  node().SetActive(true);
  TransitionTo(1);
  // KeepOnScreen reads the bubble's width, which depends on the rewards shown, so the layout has
  // to be brought up to date first.
  RebuildLayout(node());
  KeepOnScreen();
  delayed_hide_ = tween::DelayedCall(*this, duration, [this] { Hide(); });
}

void RewardsListView::Hide() {
  if (node().active_self()) TransitionTo(0).OnComplete([this] { node().SetActive(false); });
}

Tween RewardsListView::TransitionTo(float shown) {
  // Two running transitions would drive the same alpha and scale against each other.
  transition_.Kill();
  transition_ = tween::Sequence(*this)
                    .Join(tween::Fade(rewards_canvas_group_, shown, kTransitionSeconds))
                    .Join(tween::Scale(node(), shown, kTransitionSeconds));
  return transition_;
}

// A chest may stand at the screen's edge: the bubble then moves inward, and its tail stays where it points.
void RewardsListView::KeepOnScreen() const {
  const float half_width = bubble_.Size().x / 2;
  // Never negative, as a bubble wider than the screen would otherwise give the clamp below a lower
  // bound above its upper one.
  const float room = std::max(Screen::Instance().CanvasSize().x / 2 - kScreenMargin - half_width, 0.0f);
  const float reach = std::max(half_width - kTailMargin, 0.0f);
  const float tip = node().WorldPosition().x;
  // With a canvas 1080 wide and a bubble of 400, room is 320 and reach 128. A tip at 400 gives a
  // shift of -80. A tip at 500 would need -180 but gets -128, since the tail may not leave the
  // straight part of the bubble.
  const float shift = std::clamp(std::clamp(tip, -room, room) - tip, -reach, reach);
  bubble_.SetPosition(shift, bubble_.position().y);
  // The tail is a child of the bubble, so the opposite shift cancels the bubble's own.
  tail_.SetPosition(-shift, tail_.position().y);
}

RewardsListView& AddRewardsBubble(Node& parent, BubbleSide side, kit::Spot spot) {
  Node& tip = kit::AddNode(parent, "RewardsBubble", {}, spot);
  tip.Add<IgnoreLayout>();
  return tip.Add<RewardsListView>(side);
}

}  // namespace brim
