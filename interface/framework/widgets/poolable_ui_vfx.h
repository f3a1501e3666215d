// A pooled burst of interface particles that gives itself back when the last of them has gone.
#pragma once

#include <vector>

#include "core/pools/poolable.h"
#include "platform/particles/particle_style.h"

namespace brim {

class ParticleImage;

class PoolableUiVfx : public Component, public IPoolableCallback {
 public:
  PoolableUiVfx(EPoolId pool_id, std::vector<ParticleStyle> styles);

  void PlayFX();

  void OnSpawn() override {}
  void OnRecycle() override {}

 private:
  void OnLastParticleFinished();

  EPoolId pool_id_;
  ParticleImage& particle_system_;
};

}  // namespace brim
