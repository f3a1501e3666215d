/*
 * Turns goal steps announced by CounterGoalUpdatedEvent into particles, and adds a step to the
 * count only when its particle lands. Both kinds of item share the counting in AGoalItem:
 * StartCounting resets it and subscribes, Counts picks the events that matter, and Draw shows the
 * new state. A counter item is started through its Init, while the bar item restarts itself
 * whenever the game state becomes Started.
 */
#include "interface/hud/goals/goal_items.h"

#include <fmt/format.h>

#include "core/camera/camera_manager.h"
#include "core/common/common_types.h"
#include "core/common/game_utils.h"
#include "core/events/event_service.h"
#include "core/levels/level_service.h"
#include "core/pools/pool_service.h"
#include "core/settings/goal_blueprint.h"
#include "core/sound/feedback.h"
#include "interface/hud/game_user_interface_manager.h"
#include "level/effects/reward_particles.h"
#include "level/goals/goal_behaviour.h"
#include "platform/base/text.h"
#include "platform/particles/particle_image.h"
#include "platform/tween/tween.h"

namespace brim {
namespace {

constexpr float kPunch = 0.04f;
constexpr float kPunchSeconds = 0.125f;
constexpr float kFillSeconds = 0.25f;

TweenId PunchId(const AGoalItem& item) { return {item, CommonTypes::TWEEN_GOAL_PUNCH}; }

}  // namespace

void AGoalItem::StartCounting(int target_count, Image& icon_image, Node& punched) {
  // A target of 0, or a negative one raised to 0, makes the item completed from the start, and
  // OnCounterGoalUpdated then ignores its steps.
  target_count_ = std::max(target_count, 0);
  completed_count_ = 0;
  icon_image_ = &icon_image;
  punched_ = &punched;
  // A punch left from an earlier count would go on writing the scale, so it ends before the scale
  // returns to 1.
  tween::Kill(PunchId(*this));
  punched.SetScale(1);
  steps_ = events::Subscribe(this, &AGoalItem::OnCounterGoalUpdated);
}

void AGoalItem::OnCounterGoalUpdated(const CounterGoalUpdatedEvent& event) {
  if (target_count_ == 0 || !Counts(event)) return;
  const GameUserInterfaceManager& hud = *GameUserInterfaceManager::Instance();
  auto& particle =
      PoolService::Instance()->Spawn<GoalParticleComponent>(EPoolId::GoalParticle, hud.GetGoalParticlesParent());
  const Vec3 start = GameUtils::WorldToCanvasPosition(
      hud.GetCanvasTransform(), *CameraManager::Instance()->GetMainCamera(), event.world_position);
  particle.node().SetPosition(start.x, start.y);
  // The amount is copied because the event is gone when the particle lands. The item may be gone
  // by then too, hence the Ref and its test.
  particle.GetParticleImage().particle_finished.Add([item = Ref<AGoalItem>(this), amount = event.increase_amount] {
    if (item) item->OnParticleArrived(amount);
  });
  particle.Play(*icon_image_);
}

void AGoalItem::OnParticleArrived(int amount) {
  // Capping the step at what is still missing keeps the count from passing the target, which the
  // equality test in IsCompleted relies on: at 8 of 10, a step of 5 adds 2.
  completed_count_ += std::min(amount, target_count_ - completed_count_);
  Draw();
  PlayPunchEffect();
  PlayFeedback(CommonTypes::SFX_GOAL_STEP);
}

void AGoalItem::PlayPunchEffect() {
  // This method is public and may be called before StartCounting has set the node.
  if (!punched_) return;
  // Particles can land less than 0.125 seconds apart, so the running punch ends before the next
  // begins and the two never add up.
  tween::Kill(PunchId(*this), true);
  tween::PunchScale(*punched_, Vec3(kPunch), kPunchSeconds).SetId(PunchId(*this));
}

void UIGoalCounterItem::Init(int target_count, const GoalBlueprint& goal_blueprint) {
  goal_id_ = goal_blueprint.id;
  parts_.icon_image.SetSprite(goal_blueprint.icon);
  StartCounting(target_count, parts_.icon_image, node());
  // StartCounting does not draw, so the first number is written here.
  UpdateCounterText();
}

void UIGoalCounterItem::UpdateCounterText() const {
  parts_.check_mark.SetActive(IsCompleted());
  // Shows what is left, so 5 done of 12 reads 7. At zero the check mark takes the number's place.
  parts_.counter_text.SetText(FormatLargeNumber(target_count() - completed_count())).node().SetActive(!IsCompleted());
}

void UIGoalProgressItem::Init() { Keep(events::Subscribe(this, &UIGoalProgressItem::OnGameStateUpdated)); }

void UIGoalProgressItem::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  if (event.game_state != EGameState::Started) return;
  tween::Kill(CommonTypes::TWEEN_GOAL_PROGRESS);
  StartCounting(LevelService::Instance()->GetLevelBlueprint()->rainbow_coin_counter, icon_image_, icon_image_.node());
  bar_.SetValue(0);
  WriteCount();
}

bool UIGoalProgressItem::Counts(const CounterGoalUpdatedEvent& event) const {
  return event.goal_behaviour &&
         event.goal_behaviour->GetBlueprint().behaviour_type == EGoalBehaviourType::RainbowCoinBehaviour;
}

void UIGoalProgressItem::UpdateProgress() {
  // Without a target there is nothing to fill, and the ratio below would divide by zero.
  if (target_count() == 0) return;
  tween::Kill(CommonTypes::TWEEN_GOAL_PROGRESS);
  // The last step leaves the label alone: 11/12 stays until the bar is full, and then "DONE"
  // replaces it.
  if (!IsCompleted()) WriteCount();
  const float ratio = static_cast<float>(completed_count()) / static_cast<float>(target_count());
  // Filling starts from the value now on show, so a step that lands during a fill carries on from
  // there instead of jumping.
  tween::Float(*this, bar_.value(), ratio, kFillSeconds, [this](float value) { bar_.SetValue(value); })
      .SetId(CommonTypes::TWEEN_GOAL_PROGRESS)
      .OnComplete([this] {
        if (IsCompleted()) bar_.label().SetText("DONE");
      });
}

void UIGoalProgressItem::WriteCount() const {
  bar_.label().SetText(fmt::format("{0}/{1}", FormatLargeNumber(completed_count()), FormatLargeNumber(target_count())));
}

}  // namespace brim
