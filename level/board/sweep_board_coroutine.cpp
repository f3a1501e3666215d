/*
 * Waits until no goal particle is counted as in flight, pauses, then scatters the stacks of all
 * filled cells within one shared sequence as the camera animation plays. The job ends with that
 * sequence.
 */
#include "level/board/sweep_board_coroutine.h"

#include "core/camera/camera_manager.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "level/effects/reward_particles.h"
#include "level/stacks/scatter.h"

namespace brim {
namespace {

constexpr float kPauseSeconds = 0.25f;
constexpr float kStartDelay = 0.125f;
constexpr ScatterStyle kBurst{.interval = 0.15f, .shrink_delay = 0.65f};

}  // namespace

SweepBoardCoroutine::SweepBoardCoroutine(BoardController& board) : board_(board) {}

Routine SweepBoardCoroutine::Execute() {
  co_await Until([] { return GoalParticleComponent::Counter() == 0; });
  co_await Seconds(kPauseSeconds);
  // The player may have left for the menu by now.
  if (!board_) co_return;

  // Kept in a member so that OnDestroy can kill it if the job is cut short.
  sequence_ = tween::Sequence(*board_).SetDelay(kStartDelay);
  for (const CellComponent* cell : board_->GetCellComponents()) {
    if (cell && cell->HasItems()) ScatterCoins(*cell->GetStackComponent(), sequence_, kBurst);
  }
  CameraManager::Instance()->PlayEndGameAnimation();
  co_await sequence_;
}

}  // namespace brim
