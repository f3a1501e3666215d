// The base of the pooled one-shot effects. An effect gives itself back to its pool as soon as its particles are gone;
// whoever plays it never does.
#pragma once

#include "core/pools/poolable.h"

namespace brim {

class ParticleSystem;

class AParticleComponent : public Component, public IPoolableCallback {
 public:
  void Play();
  bool IsPlaying() const;
  EPoolId GetPoolId() const { return pool_id_; }

  void OnSpawn() override {}
  void OnRecycle() override { OnPooled(); }

  Signal<> OnPooled;

 protected:
  AParticleComponent(EPoolId pool_id, ParticleSystem& particles)
      : pool_id_(pool_id), main_particle_system_(particles) {}

  ParticleSystem& main_particle_system() const { return main_particle_system_; }

 private:
  EPoolId pool_id_;
  ParticleSystem& main_particle_system_;
};

}  // namespace brim
