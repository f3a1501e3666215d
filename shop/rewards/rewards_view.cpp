/*
 * Turns a list of granted rewards into a centred grid of cards. The list is merged first if the
 * view was made to group, then the old cards are destroyed, one card is built for each entry and
 * the grid is scaled to the view's width. Records and card pointers keep the same order, so an
 * index fits both.
 */
#include "shop/rewards/rewards_view.h"

#include <algorithm>
#include <cmath>

#include "interface/framework/kit/decor.h"
#include "platform/ui/grid_layout.h"

namespace brim {
namespace {

constexpr float kCardSize = 290;
constexpr float kCardGap = 28;
constexpr float kItemSize = 224;
constexpr float kLargestScale = 1.2f;
// Up to this many stand in one line.
constexpr int kLongestSingleLine = 3;
constexpr float kBobPhaseStep = 0.17f;

GrantedRewardView& AddRewardCard(Node& parent, std::size_t index) {
  kit::Plate& card = kit::AddCard(parent, Tone::Cream, Vec2(kCardSize));
  const kit::RewardItem item = kit::AddRewardItem(card.face(), {}, "", kItemSize);
  // The phase wraps at 1, so that neighbours do not move in step: card 6 gets 6 * 0.17 = 1.02,
  // which becomes 0.02.
  item.icon.node().Add<kit::Bob>(5.0f, 2.4f, Repeat(kBobPhaseStep * static_cast<float>(index), 1));
  return card.node().Add<GrantedRewardView>(item);
}

}  // namespace

std::vector<GrantedRewardData> GroupRewards(std::span<const GrantedRewardData> rewards) {
  std::vector<GrantedRewardData> grouped;
  for (const GrantedRewardData& reward : rewards) {
    const auto entry = std::ranges::find_if(grouped, [&](const GrantedRewardData& other) {
      return other.item_id == reward.item_id && other.item_type_id == reward.item_type_id &&
             other.sprite == reward.sprite;
    });
    if (entry == grouped.end()) {
      grouped.push_back(reward);
    } else {
      // Only a merge rewrites the text: amounts 5 and 10 become one entry of 15, while a reward
      // without a match keeps the text it came with.
      entry->amount += reward.amount;
      entry->text = ReadableCount(entry->amount);
    }
  }
  return grouped;
}

void GrantedRewardView::SetData(GrantedRewardData data) {
  data_ = std::move(data);
  Refresh();
}

void GrantedRewardView::Refresh() const {
  item_.Show(data_.sprite, data_.text);
  item_.icon.SetEnabled(static_cast<bool>(data_.sprite));
  item_.amount.SetEnabled(IsDataSet());
}

RewardsView::RewardsView(bool group_rewards_and_set_text_to_total_amount)
    : rewards_container_(node().AddChild("Rewards").Add<GridLayout>()),
      group_rewards_(group_rewards_and_set_text_to_total_amount) {}

void RewardsView::SetGrantedRewards(std::span<const GrantedRewardData> granted_rewards) {
  granted_rewards_ =
      group_rewards_ ? GroupRewards(granted_rewards) : std::vector(granted_rewards.begin(), granted_rewards.end());
  rewards_container_.node().DestroyChildren();
  // These pointers die with the children, so both are cleared together.
  granted_reward_widgets_.clear();
  for (const GrantedRewardData& reward : granted_rewards_) {
    GrantedRewardView& widget = AddRewardCard(rewards_container_.node(), granted_reward_widgets_.size());
    widget.SetData(reward);
    granted_reward_widgets_.push_back(&widget);
  }
  FitBlock();
}

void RewardsView::FitBlock() const {
  // An empty list counts as one, since no columns would make the side 0 * 318 - 28 = -28.
  const int count = std::max(static_cast<int>(granted_rewards_.size()), 1);
  // Rounding the root up never gives more rows than columns: 4 rewards take 2 columns, 5 take 3
  // and 10 take 4.
  const int columns = count <= kLongestSingleLine ? count : static_cast<int>(std::ceil(std::sqrt(count)));
  rewards_container_.SetOptions({.cell_size = Vec2(kCardSize),
                                 .spacing = Vec2(kCardGap),
                                 .align = anchor::kCenter,
                                 .constraint = GridConstraint::FixedColumnCount,
                                 .constraint_count = columns,
                                 .align_last_line = true});
  const float side = static_cast<float>(columns) * (kCardSize + kCardGap) - kCardGap;
  // Three columns are 3 * 318 - 28 = 926 wide, so a view 463 wide scales them by 0.5.
  rewards_container_.node().SetSize(Vec2(side)).SetScale(std::min(node().Size().x / side, kLargestScale));
}

}  // namespace brim
