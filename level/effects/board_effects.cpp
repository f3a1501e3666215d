/*
 * Takes effects from their pools, places them and starts them. When the pool hands out nothing,
 * the call does nothing.
 */
#include "level/effects/board_effects.h"

#include "core/pools/pool_service.h"
#include "level/game/area_controller.h"
#include "platform/particles/particle_system.h"

namespace brim {

void PlayEffect(EPoolId pool_id, Vec3 world_position) {
  PlayEffect(pool_id, world_position, Vec3(AreaController::ScaleFactor()));
}

void PlayEffect(EPoolId pool_id, Vec3 world_position, Vec3 scale, Quat rotation) {
  auto* effect = PoolService::Instance()->Get<AParticleComponent>(pool_id);
  if (!effect) return;
  effect->node().SetWorldPosition(world_position).SetWorldRotation(rotation).SetScale(scale);
  effect->Play();
}

void HiddenCoinRevealParticleComponent::PlayAt(std::span<const Vec3> world_positions) {
  if (auto* effect = PoolService::Instance()->Get<HiddenCoinRevealParticleComponent>(kPoolId)) {
    effect->Play(world_positions);
  }
}

// Particles are emitted at the given places, so the node itself is only scaled. Even an empty span
// goes on to the base Play, whose coroutine returns the effect to its pool.
void HiddenCoinRevealParticleComponent::Play(std::span<const Vec3> world_positions) {
  node().SetScale(AreaController::ScaleFactor());
  for (Vec3 position : world_positions) main_particle_system().Emit(position);
  AParticleComponent::Play();
}

}  // namespace brim
