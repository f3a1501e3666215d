#include "level/effects/particle_component.h"

#include "core/pools/pool_service.h"
#include "core/routines/coroutine_service.h"
#include "platform/particles/particle_system.h"

namespace brim {
namespace {

// An effect that went back by other means reads as none, even once somebody else has taken it out again.
class KillParticleCoroutine final : public ACoroutine {
 public:
  explicit KillParticleCoroutine(AParticleComponent& particle) : particle_component_(particle) {}

 private:
  Routine Execute() override {
    do {
      co_await EndOfFrame();
      if (!particle_component_) co_return;
    } while (particle_component_->IsPlaying());
    PoolService::Instance()->Add(particle_component_->GetPoolId(), *particle_component_);
  }

  Ref<AParticleComponent> particle_component_;
};

}  // namespace

void AParticleComponent::Play() {
  main_particle_system_.Play();
  CoroutineService::Instance()->Run<KillParticleCoroutine>(*this);
}

bool AParticleComponent::IsPlaying() const { return main_particle_system_.IsPlaying(); }

}  // namespace brim
