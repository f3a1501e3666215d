/*
 * Takes a gem from its tray to a cell and lets it glitter there until it is hit. The jump claims
 * the cell first and then runs one tween sequence, whose end lands the gem. Landing turns on the
 * shadow, the glow and an endless spin, and only then announces the gem. A reset stops the spin
 * and hides the shadow, so that a gem from the pool starts like a new one.
 */
#include "level/blockers/diamond/diamond_piece_component.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/sound/feedback.h"
#include "level/blockers/blocker_events.h"
#include "level/board/cell_component.h"
#include "level/effects/board_effects.h"
#include "platform/particles/particle_system.h"

namespace brim {
namespace {

constexpr Vec3 kRestPosition{0, 0.25f, -0.05f};
constexpr float kRestScale = 1.75f;
constexpr float kJumpPower = 5;
constexpr float kJumpSeconds = 0.35f;
constexpr float kSpinSeconds = 7;

}  // namespace

DiamondPieceComponent::DiamondPieceComponent()
    : ABlockerComponent({.pool_id = EPoolId::DiamondPiece, .tile = ETileLook::DiamondPiece}),
      model_(BuildGemModel(node())) {}

void DiamondPieceComponent::Jump(CellComponent& target) {
  MoveTo(target);
  // Keeping the world pose leaves the gem where it is as it changes parents; the tweens then bring
  // its local pose to rest on the new cell.
  node().SetParent(target.node(), Pose::KeepWorld);
  tween::Sequence(*this)
      .SetId(*this)
      .Join(tween::JumpLocal(node(), kRestPosition, kJumpPower, kJumpSeconds))
      .Join(tween::Scale(node(), kRestScale, kJumpSeconds))
      .Join(tween::RotateLocal(node(), kNoRotation, kJumpSeconds))
      .OnComplete([this] { Land(); });
  PlayFeedback(CommonTypes::SFX_DIAMOND_JUMP);
}

void DiamondPieceComponent::Land() {
  model_.shadow.SetActive(true);
  model_.glow_particle.Play();
  // A relative full turn at an even pace ends as it began, so the loop shows no seam.
  tween_animation_ = tween::RotateLocal(model_.renderer_parent, kUp * 360.0f, kSpinSeconds, Turn::By)
                         .SetEase(Ease::Linear)
                         .SetLoops(kForever);
  events::Publish(DiamondPieceJumpedEvent{this});
}

void DiamondPieceComponent::OnHit(EHitCause /*cause*/) {
  PlayFeedback(CommonTypes::SFX_DIAMOND_COLLECT);
  // Played before the kill, while the node still has the pose that the effect copies.
  DiamondExplodeParticleComponent::PlayAt(node(), node().WorldRotation());
  KillAtOnce();
}

void DiamondPieceComponent::OnReset() {
  // The spin loops for ever and does not end by itself.
  tween_animation_.Kill();
  model_.renderer_parent.SetRotation(kNoRotation);
  model_.shadow.SetActive(false);
}

}  // namespace brim
