// The board's one-shot effects. One call takes an effect from its pool, places it and plays it:
//
//   WoodImpactParticleComponent::PlayAt(cell.node());
//   CollectParticleComponent::PlayAt(stack_position);
#pragma once

#include <span>

#include "level/effects/particle_component.h"

namespace brim {

// At the play area's scale.
void PlayEffect(EPoolId pool_id, Vec3 world_position);
void PlayEffect(EPoolId pool_id, Vec3 world_position, Vec3 scale, Quat rotation = kNoRotation);

// An effect that is nothing but its pool and its looks.
template <EPoolId kPool>
class BoardEffect final : public AParticleComponent {
 public:
  static constexpr EPoolId kPoolId = kPool;

  // At the play area's scale.
  static void PlayAt(Vec3 world_position) { PlayEffect(kPool, world_position); }
  // At the place and the world scale of what it stands for.
  static void PlayAt(const Node& object, Quat rotation = kNoRotation) {
    PlayEffect(kPool, object.WorldPosition(), object.WorldScale(), rotation);
  }

  explicit BoardEffect(ParticleSystem& particles) : AParticleComponent(kPool, particles) {}
};

using CollectParticleComponent = BoardEffect<EPoolId::CollectParticle>;
using ShuffleParticleComponent = BoardEffect<EPoolId::ShuffleParticle>;
using WoodImpactParticleComponent = BoardEffect<EPoolId::WoodImpactParticle>;
using IceImpactParticleComponent = BoardEffect<EPoolId::IceImpactParticle>;
using SafeExplodeParticleComponent = BoardEffect<EPoolId::SafeExplodeParticle>;
using SuitcasePieceExplodeParticleComponent = BoardEffect<EPoolId::SuitcasePieceExplodeParticle>;
using ChainExplodeParticleComponent = BoardEffect<EPoolId::ChainExplodeParticle>;
using FireworkExplodeParticleComponent = BoardEffect<EPoolId::FireworkExplodeParticle>;
using CellPulseParticleComponent = BoardEffect<EPoolId::CellPulseParticle>;
using CarExplodeParticleComponent = BoardEffect<EPoolId::CarExplodeParticle>;
using DiamondExplodeParticleComponent = BoardEffect<EPoolId::DiamondExplodeParticle>;
using DustFX = BoardEffect<EPoolId::DustFX>;
using RainbowFX = BoardEffect<EPoolId::RainbowFX>;

// A twinkle on every coin that was hidden.
class HiddenCoinRevealParticleComponent final : public AParticleComponent {
 public:
  static constexpr EPoolId kPoolId = EPoolId::HiddenCoinRevealParticle;

  static void PlayAt(std::span<const Vec3> world_positions);

  explicit HiddenCoinRevealParticleComponent(ParticleSystem& particles) : AParticleComponent(kPoolId, particles) {}

  void Play(std::span<const Vec3> world_positions);
};

// These and the reward particles.
void RegisterEffectTemplates();

}  // namespace brim
