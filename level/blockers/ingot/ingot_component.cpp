/*
 * Turns a hit into one timed removal: OnHit starts the animation and KillRoutine together, so that
 * the kill completes as the bars finish shrinking.
 */
#include "level/blockers/ingot/ingot_component.h"

#include "core/common/common_types.h"
#include "core/sound/feedback.h"
#include "level/blockers/ingot/ingot_model.h"
#include "platform/animation/animator.h"

namespace brim {
namespace {

constexpr const char* ANIMATOR_RUN = "Run";
constexpr float kLingerSeconds = 0.25f;

}  // namespace

IngotComponent::IngotComponent() : ABlockerComponent({.pool_id = EPoolId::Ingot}), animator_(BuildIngotModel(node())) {}

void IngotComponent::OnHit(EHitCause /*cause*/) {
  animator_.Play(ANIMATOR_RUN);
  PlayFeedbackNextFrame(CommonTypes::SFX_INGOT_EXPLODE);
  StartRoutine(KillRoutine());
}

Routine IngotComponent::KillRoutine() {
  BeginKill();
  co_await Seconds(kIngotRunSeconds);
  CompleteKill();
  // The kill is already complete here; the node only stays 0.25 s longer and goes back 0.75 s
  // after the hit.
  co_await Seconds(kLingerSeconds);
  ReturnToPool();
}

}  // namespace brim
