/*
 * Flies one rocket from its anchor to its target and strikes there. Firing takes the locks, a
 * routine lights the rocket, detaches it and steers it frame by frame, and arriving gives the
 * locks back. Each launch must therefore come to its arrival, or the board stays locked. A flight
 * that fails arrives too, but strikes nothing. The rocket returns to its pool at the end, and the
 * event goes out last.
 */
#include "level/blockers/firework/firework_piece_component.h"

#include "core/camera/camera_manager.h"
#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/pools/pool_service.h"
#include "core/sound/feedback.h"
#include "level/blockers/blocker_component.h"
#include "level/blockers/blocker_events.h"
#include "level/blockers/firework/rocket_flight.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "level/effects/board_effects.h"
#include "level/stacks/stack_component.h"
#include "platform/particles/particle_system.h"

namespace brim {
namespace {

constexpr float kIgnitionSeconds = 0.25f;
constexpr float kShakeStrength = 5;
constexpr float kShakeSeconds = 0.5f;
constexpr int kShakeVibrato = 10;

// Aims at the slot just above the top coin: with three coins in slots 0 to 2 that is slot 3. A
// cell without a stack is hit at its own position, and no target at all gives a random point up in
// the air.
Vec3 GetTargetPosition(const CellComponent* target) {
  if (!target) return {0, Random::Instance().Range(5.0f, 10.0f), Random::Instance().Range(2.5f, 5.0f)};
  const StackComponent* stack = target->GetStackComponent();
  if (!stack) return target->node().WorldPosition();
  return stack->GetItemsParent().ToWorld(StackComponent::SlotPosition(stack->GetItemsCount()));
}

// The blow that breaks the ice also takes the coins that it held.
void Strike(CellComponent& target) {
  // Walks a copy, because a hit can take blockers off the cell's own list. An earlier hit may also
  // have removed a later one, hence the check.
  for (ABlockerComponent* blocker : target.GetBlockerComponentsClone()) {
    if (blocker) blocker->TriggerByFirework();
  }
  if (target.HasItems() && !target.HasLockerBlocker()) target.Explode();
}

}  // namespace

FireworkPieceComponent::FireworkPieceComponent() : model_(BuildRocketModel(node())) {}

void FireworkPieceComponent::Init(BoardController& board) { board_ = board; }

void FireworkPieceComponent::OnRecycle() {
  is_playing_ = false;
  model_.shadow.SetActive(true);
}

void FireworkPieceComponent::Fire(CellComponent* target) {
  target_ = target;
  board_->Lock();
  if (target) target->Lock();
  // The aim is worked out once, here; the flight does not follow a stack that changes its height.
  StartRoutine(Fly(GetTargetPosition(target)));
  PlayFeedbackNextFrame(CommonTypes::SFX_FIREWORK);
  model_.trail_particle.Play();
}

Routine FireworkPieceComponent::Fly(Vec3 target_position) {
  is_playing_ = true;
  model_.shadow.SetActive(false);
  co_await Seconds(kIgnitionSeconds);
  // Until now the rocket moves with the rack. Once it is detached and no longer playing, the rack
  // is free to go.
  node().Detach();
  is_playing_ = false;

  // Read after the ignition, so the flight starts from wherever the rack has carried the rocket by
  // then.
  RocketFlight flight{node().WorldPosition(), node().WorldRotation(), target_position};
  EFlightState state = EFlightState::Flying;
  while (state == EFlightState::Flying) {
    co_await EndOfFrame();
    state = flight.Advance(Clock::Instance().delta());
    node().SetWorldPosition(flight.position).SetWorldRotation(flight.rotation);
  }
  Arrive(state == EFlightState::Failed);
  // Uses the flight's own position, since the rocket is already back in its pool and its node may
  // have been reset.
  events::Publish(FireworkPieceExplodedEvent{flight.position});
}

void FireworkPieceComponent::Arrive(bool failed) {
  FireworkExplodeParticleComponent::PlayAt(node().WorldPosition());
  if (target_ && !failed) Strike(*target_);
  // Runs for a failed flight as well, and after the strike, so that the cell stays locked while it
  // is being hit.
  board_->Unlock();
  if (target_) target_->Unlock();
  CameraManager::Instance()->Shake(kShakeStrength, kShakeSeconds, kShakeVibrato);
  PlayFeedbackNextFrame(CommonTypes::SFX_FIREWORK_EXPLODE, HapticPreset::MediumImpact);
  PoolService::Instance()->Add(EPoolId::FireworkPiece, *this);
}

}  // namespace brim
