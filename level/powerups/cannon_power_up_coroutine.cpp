/*
 * Plays the cannon's effect as a chain of awaited steps: roll in, fire, pause, roll out. The
 * cannon is taken from the pool at the start and returned after the last roll, so it must not be
 * used beyond that. Fire keeps the column's cells locked from the shot until the ball has passed
 * the last of them.
 */
#include "level/powerups/cannon_power_up_coroutine.h"

#include "core/common/common_types.h"
#include "core/sound/feedback.h"
#include "level/blockers/blocker_component.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "level/game/area_controller.h"
#include "level/game/game_manager.h"
#include "level/holder/holder_controller.h"
#include "level/powerups/cannon_component.h"
#include "platform/base/log.h"

namespace brim {
namespace {

// In the world.
constexpr float kParkedZ = -12.5f;
// From the parked place this is a roll of 10 units in half a second.
constexpr float kFiringZ = -2.5f;
constexpr float kOffScreenX = 15;
// How far ahead of itself the ball hits.
constexpr float kBallReach = 2.5f;

constexpr float kRollSeconds = 0.5f;
constexpr float kAftermathSeconds = 0.5f;

}  // namespace

void CannonPowerUpCoroutine::OnPanelClosed() const { LogWarning("[UI] break cannonUsePanel not visible"); }

Routine CannonPowerUpCoroutine::PlayEffect(Ref<CellComponent> target) {
  const Vec3 cell = target->node().WorldPosition();
  const Ref cannon = &TakeTool<CannonComponent>(EPoolId::Cannon, {cell.x, cell.y, kParkedZ});
  // Sends the holder and the next stack's anchor to x = -15 and the reward stack's anchor to 15.
  // The roll after the shot brings the holder back to 0 and the side anchors to their usual
  // distance.
  co_await Roll(cannon, kFiringZ, -kOffScreenX, kOffScreenX);
  co_await Fire(cannon, target->GetCoordinate().x);
  co_await Seconds(kAftermathSeconds);
  co_await Roll(cannon, kParkedZ, 0, AreaController::kSideAnchorX);
  PoolService::Instance()->Add(EPoolId::Cannon, *cannon);
}

Routine CannonPowerUpCoroutine::Fire(Ref<CannonComponent> cannon, int column) {
  cannon->Play();
  // Gathered once, so the cells unlocked at the end are the ones that were locked.
  const Cells cells = board().GetCellComponentsByXCoordinate(column);
  co_await Seconds(CannonComponent::kFireSeconds);
  ShakeCamera();
  PlayFeedback(CommonTypes::SFX_CANNON, HapticPreset::MediumImpact);

  // The whole column is locked before the first hit, since the loop below spans many frames.
  for (CellComponent* cell : cells) cell->Lock();
  for (const Ref<CellComponent>& cell : cells) {
    // The cells are awaited in list order, so one lying farther off holds up those after it. With
    // the ball at z = 0, a cell at 2.5 or nearer is hit.
    co_await Until(
        [&] { return cell->node().WorldPosition().z <= cannon->GetBallParent().WorldPosition().z + kBallReach; });
    HitBlockers(*cell, EHitCause::Cannon);
    // Asked after the hit, so a locker that the hit has removed no longer shields the coins.
    if (!cell->HasLockerBlocker() && cell->HasItems()) cell->Explode();
  }
  for (CellComponent* cell : cells) cell->Unlock();
}

// The four moves are joined and run together, and the routine resumes when the sequence is over.
Routine CannonPowerUpCoroutine::Roll(Ref<CannonComponent> cannon, float cannon_z, float holder_x, float side_x) {
  const GameManager& game = *GameManager::Instance();
  const AreaController& area = game.GetAreaController();
  const Tween sequence = tween::Sequence(*this)
                             .Join(tween::MoveX(game.GetHolderController().node(), holder_x, kRollSeconds))
                             .Join(tween::MoveX(area.GetNextStackParent(), -side_x, kRollSeconds))
                             .Join(tween::MoveX(area.GetRewardStackParent(), side_x, kRollSeconds))
                             .Join(tween::MoveZ(cannon->node(), cannon_z, kRollSeconds));
  co_await sequence;
}

}  // namespace brim
