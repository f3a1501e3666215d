/*
 * Turns the shared reward stage into a screen component. The base builds the stage, puts a rewards
 * view into its showcase and lets a transition move the parts, while the derived screens only
 * choose the title and grouping and pass their records on to that view.
 */
#include "shop/rewards/granted_rewards_screen.h"

#include "platform/draw/canvas.h"
#include "platform/ui/button.h"
#include "shop/rewards/rewards_view.h"

namespace brim {
namespace {

// Called from the initializer list, because the stage consists of references that the rewards view
// and the transition are then built from.
RewardStage BuildScreen(Node& node, std::string_view title) {
  node.Add<Canvas>(theme::kAbovePopupsOrder);
  return BuildRewardStage(node, title, "Continue");
}

}  // namespace

ShopRewardScreenViewBase::ShopRewardScreenViewBase(std::string_view title, bool group_rewards)
    : stage_(BuildScreen(node(), title)),
      rewards_view_(stage_.showcase.Add<RewardsView>(group_rewards)),
      transition_(stage_.transition) {
  stage_.button.clicked.Add([this] { OnContinueButtonClicked(); });
}

void ShopRewardScreenViewBase::Show() {
  // The routine runs on this component, so the node has to be active before it starts.
  node().SetActive(true);
  StartRoutine(transition_.Show());
}

void ShopRewardScreenViewBase::Hide(Action callback) {
  StartRoutine(transition_.Hide([this, callback = std::move(callback)] {
    // Switched off before the callback runs, so a callback that shows the screen again is not
    // undone.
    node().SetActive(false);
    Invoke(callback);
  }));
}

void ShopRewardScreenViewBase::OnContinueButtonClicked() {
  // `Closed` is raised on this path alone; a direct call of Hide runs just its own callback.
  Hide([this] { Closed(); });
}

const std::vector<GrantedRewardView*>& ShopRewardScreenViewBase::GrantedRewardWidgets() const {
  return rewards_view_.GrantedRewardWidgets();
}

void GrantedRewardsScreen::SetGrantedRewards(std::span<const GrantedRewardData> granted_rewards) const {
  rewards_view().SetGrantedRewards(granted_rewards);
}

void GroupedGrantedRewardsScreen::SetGrantedRewards(const ByProduct& granted_rewards_grouped) const {
  std::vector<GrantedRewardData> all;
  for (const auto& [product, by_reward] : granted_rewards_grouped) {
    for (const auto& [reward, granted] : by_reward) all.insert(all.end(), granted.begin(), granted.end());
  }
  rewards_view().SetGrantedRewards(all);
}

}  // namespace brim
