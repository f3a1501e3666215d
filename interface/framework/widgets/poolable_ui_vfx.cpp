/*
 * Plays a particle effect and, when the last particle finishes, adds itself to the pool under the
 * id it was built with, so whoever calls PlayFX need not return it.
 */
#include "interface/framework/widgets/poolable_ui_vfx.h"

#include "core/pools/pool_service.h"
#include "platform/particles/particle_image.h"

namespace brim {

PoolableUiVfx::PoolableUiVfx(EPoolId pool_id, std::vector<ParticleStyle> styles)
    : pool_id_(pool_id), particle_system_(node().Add<ParticleImage>(std::move(styles))) {
  particle_system_.last_particle_finished.Add([this] { OnLastParticleFinished(); });
}

void PoolableUiVfx::PlayFX() { particle_system_.Play(); }

void PoolableUiVfx::OnLastParticleFinished() { PoolService::Instance()->Add(pool_id_, *this); }

}  // namespace brim
