/*
 * Opens a cell once the counter in the goal events reaches the number from the level data. OnInit
 * subscribes, shows that number and fits the chains to the stack; OnCounterGoalUpdated filters the
 * events and calls Kill. The kill begins at once, but the chains burst only after the sign's
 * punch, and the kill completes when the sign has faded.
 */
#include "level/blockers/lockers/goal_locker_component.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/levels/level_cell_data.h"
#include "core/settings/goal_blueprint.h"
#include "core/sound/feedback.h"
#include "level/board/cell_component.h"
#include "level/effects/board_effects.h"
#include "level/goals/goal_behaviour.h"
#include "level/goals/goal_events.h"
#include "platform/base/text.h"
#include "platform/draw/chain.h"
#include "platform/draw/text.h"

namespace brim {
namespace {

constexpr float kArchRise = 0.35f;
constexpr float kUnlockPunch = 0.2f;

// From the ground at `foot`, up beside a stack of that height, over it and down the other side.
std::vector<Vec3> Arch(Vec3 foot, float height) {
  const Vec3 lift = kUp * height;
  // The foot is mirrored through the centre. With the foot at x = -0.5 and a height of 1, the path
  // runs (-0.5, 0), (-0.5, 1), (0, 1.35), (0.5, 1), (0.5, 0) in x and y.
  return {foot, foot + lift, lift + kUp * kArchRise, lift - foot, -foot};
}

}  // namespace

GoalLockerComponent::GoalLockerComponent()
    : ALockerComponent(EPoolId::GoalLocker, ETileLook::GoalLocker), model_(BuildGoalLockerModel(node())) {}

void GoalLockerComponent::OnInit(const LevelCellData& data) {
  goal_ = data.locked_cell_goal;
  Listen(events::Subscribe(this, &GoalLockerComponent::OnCounterGoalUpdated));
  model_.chain_goal_text.SetText(FormatLargeNumber(goal_));
  GenerateChains();
  ShowSign();
}

void GoalLockerComponent::GenerateChains() const {
  model_.first_chain.SetPath(Arch(kRight * -0.5f, GetStackHeight()), -kForward);
  model_.second_chain.SetPath(Arch(kForward * 0.5f, GetStackHeight()), -kRight);
  // A locker that comes back from the pool still has the chains hidden by its last BurstChains.
  model_.chains_parent.SetActive(true);
}

void GoalLockerComponent::OnCounterGoalUpdated(const CounterGoalUpdatedEvent& event) {
  if (event.goal_behaviour->GetBlueprint().behaviour_type != EGoalBehaviourType::RainbowCoinBehaviour) return;
  // The counter may be reported again during the closing animation, which must not start twice.
  if (event.counter >= goal_ && !IsKilled()) Kill();
}

void GoalLockerComponent::Kill() {
  BeginKill();
  PlayFeedbackNextFrame(CommonTypes::SFX_CELL_UNLOCK);
  EndWithSignGone(
      tween::Sequence(*this).SetId(*this).Append(PunchSign(kUnlockPunch)).AppendCallback([this] { BurstChains(); }));
}

void GoalLockerComponent::BurstChains() const {
  PlayFeedbackNextFrame(CommonTypes::SFX_CHAIN_EXPLODE);
  model_.chains_parent.SetActive(false);
  ChainExplodeParticleComponent::PlayAt(cell().node());
}

}  // namespace brim
