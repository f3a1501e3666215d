/*
 * Swings a pooled hammer, waits for the blow and only then touches the cell. The hammer pools
 * itself, so the effect can end about 0.7 s after Play (0.45 + 0.25) while the hammer is still
 * finishing its own animation.
 */
#include "level/powerups/hammer_power_up_coroutine.h"

#include "core/common/common_types.h"
#include "core/sound/feedback.h"
#include "level/blockers/blocker_component.h"
#include "level/board/cell_component.h"
#include "level/powerups/hammer_component.h"
#include "level/stacks/item_component.h"
#include "level/stacks/stack_component.h"

namespace brim {
namespace {

constexpr float kAftermathSeconds = 0.25f;

// Pop returns null once the stack is empty, which ends the loop.
void CollectAll(StackComponent& stack) {
  while (AItemComponent* coin = stack.Pop()) coin->Collect(/*to_pool=*/true);
  stack.Kill();
}

}  // namespace

bool HammerPowerUpCoroutine::IsTarget(const CellComponent& cell) const { return cell.HasItems() || cell.HasBlocker(); }

Routine HammerPowerUpCoroutine::PlayEffect(Ref<CellComponent> target) {
  TakeTool<HammerComponent>(EPoolId::Hammer, target->node().WorldPosition()).Play();
  co_await Seconds(HammerComponent::kStrikeSeconds);
  ShakeCamera();
  // Asked again, because the cell may have changed during the swing.
  if (!IsTarget(*target)) co_return Miss();

  if (target->HasBlocker()) {
    HitBlockers(*target, EHitCause::Hammer);
  } else {
    CollectAll(*target->GetStackComponent());
  }
  PlayFeedback(CommonTypes::SFX_HAMMER, HapticPreset::MediumImpact);
  co_await Seconds(kAftermathSeconds);
}

}  // namespace brim
