/*
 * Runs a single panel that empties its row, opens, and then lets a coroutine add the rewards at
 * intervals, grant them together and close. The panel is reached through a recorded instance,
 * which the first one created claims for itself.
 */
#include "shop/rewards/rewards_display.h"

#include "core/common/singleton.h"
#include "core/player/player_service.h"
#include "core/sound/feedback.h"
#include "interface/framework/kit/popup.h"
#include "shop/rewards/reward_stage.h"
#include "shop/rewards/rewards_list_view.h"

namespace brim {
namespace {

constexpr float kRewardDisplayInterval = 0.3f;
constexpr float kRewardDisplayDuration = 2;
constexpr float kItemSize = 220;

// The background is added before the ribbon and comes first among the panel's children.
Text& AddTitle(Node& panel) {
  AddRewardBackground(panel);
  return kit::AddRibbon(panel, "", Tone::Event, {800, 160}, {0, 320}).title;
}

}  // namespace

RewardsDisplay* RewardsDisplay::Instance() { return detail::Recorded<RewardsDisplay>::Get(); }

RewardsDisplay::RewardsDisplay()
    : UIPanel(/*starts_open=*/false), event_name_label_(AddTitle(node())), rewards_parent_(kit::AddRow(node(), 24)) {}

void RewardsDisplay::OnCreate() {
  // The early return leaves the record pointing at the first panel.
  if (Instance()) return node().Destroy();
  detail::Recorded<RewardsDisplay>::Get() = this;
}

void RewardsDisplay::ShowRewards(std::vector<RewardInfos> rewards, std::string_view label_on_top,
                                 std::string rewards_reason, ResourceFlowReason resource_flow_reason) {
  // Rewards of the previous reveal stay in the row after closing, so they are cleared here.
  rewards_parent_.DestroyChildren();
  event_name_label_.SetText(label_on_top);
  Open(true);
  StartRoutine(Reveal(std::move(rewards), std::move(rewards_reason), resource_flow_reason));
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's data could dangle after the first wait.
Routine RewardsDisplay::Reveal(std::vector<RewardInfos> rewards, std::string source, ResourceFlowReason reason) {
  for (const RewardInfos& reward : rewards) {
    PlayHaptic();
    AddVisualReward(rewards_parent_, kItemSize).SetReward(reward);
    co_await Seconds(kRewardDisplayInterval);
  }
  // The interval also follows the last reward, so three rewards take 3 * 0.3 + 2 = 2.9 seconds
  // until the grant.
  co_await Seconds(kRewardDisplayDuration);
  // Granted in one call after the last wait, so nothing is given while the reveal is still
  // running.
  PlayerService::Instance()->GiveInstantRewards(rewards, source, reason);
  Close(true);
}

}  // namespace brim
