/*
 * Turns the events of a level into jobs on one queue and keeps the counts that hold those jobs
 * back. A move, an explosion or a finished blocker queues a fall and a merge; a merge that moved
 * something queues both again, and one that moved nothing queues a check of the game state.
 * StartLevel resets the counts, builds the cells and only then starts the queue. The locks and
 * holds are plain counters, so each taker has to release its own.
 */
#include "level/board/board_controller.h"

#include <algorithm>

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/events/lives_events.h"
#include "core/routines/coroutine_service.h"
#include "level/blockers/blocker_events.h"
#include "level/board/board_events.h"
#include "level/board/cell_component.h"
#include "level/board/generate_board_strategy.h"
#include "level/board/lives_cleanup_effect.h"
#include "level/board/queue_board_coroutine.h"
#include "level/effects/board_effects.h"
#include "level/stacks/stack_component.h"

namespace brim {
namespace {

template <class Test>
CellComponent* FirstCellWhere(const Cells& cells, Test test) {
  const auto found = std::ranges::find_if(cells, test);
  return found == cells.end() ? nullptr : found->get();
}

template <class Test>
Cells CellsWhere(const Cells& cells, Test test) {
  Cells found;
  std::ranges::copy_if(cells, std::back_inserter(found), test);
  return found;
}

}  // namespace

// The effect gets the board while the counters and cell lists, declared after it, are not yet
// initialised, so its constructor may keep the reference but must not read them.
BoardController::BoardController()
    : cells_parent_(node().AddChild("Cells")),
      lives_cleanup_effect_(node().AddChild("LivesCleanupEffect").Add<LivesCleanupEffect>(*this)) {}

void BoardController::Init() {
  const auto fall_and_merge = [this](const auto&) { FallAndMerge(); };
  const auto check_game_state = [this](const auto&) { CheckGameState(); };

  Keep(events::Subscribe(this, &BoardController::OnGameStateUpdated));
  Keep(events::Subscribe<CarMovedEvent>(fall_and_merge));
  Keep(events::Subscribe<CellExplodedEvent>(fall_and_merge));
  Keep(events::Subscribe<AllGoalCompletedEvent>(check_game_state));
  Keep(events::Subscribe<DiamondPieceJumpedEvent>(check_game_state));
  Keep(events::Subscribe<BoardMergedEvent>([this](const auto& event) { OnBoardMerged(event.is_valid); }));

  // A stack in flight already counts as its cell's, so a job could merge it away before it lands.
  Keep(events::Subscribe<StackThrowStartedEvent>([this](const auto&) { HoldJobs(); }));
  Keep(events::Subscribe<StackThrowCompletedEvent>([this](const auto&) {
    ReleaseJobs();
    FallAndMerge();
  }));

  // Blockers may be dying side by side: with two, the first to finish leaves the count at 1 and
  // the board locked.
  Keep(events::Subscribe<BlockerKillStartedEvent>([this](const auto&) { Lock(); }));
  Keep(events::Subscribe<BlockerKillCompletedEvent>([this](const auto&) {
    Unlock();
    FallAndMerge();
  }));

  // The cannon's cells announce their own explosions, and a shuffle leaves the board alone.
  Keep(events::Subscribe<PowerUpUseCompletedEvent>([this](const auto& event) {
    if (event.is_valid && (event.type == EPowerUp::Magnet || event.type == EPowerUp::Hammer)) FallAndMerge();
  }));

  Keep(events::Subscribe<LivesBrimtowerDustedOffEvent>(
      [this](const auto& event) { OnLivesBrimtowerDustedOff(event.cell_coordinates); }));
  lives_cleanup_effect_.Init();
}

// The routine runner outlives the scene.
void BoardController::OnDestroy() {
  // The queue was handed this board by reference and must not run on after it. Without a queue, no
  // level was started here.
  if (queue_board_coroutine_) CoroutineService::Instance()->CancelEndGameCoroutines();
}

void BoardController::Fall() {
  // Before the first level there is no queue, and the request is dropped; Merge and CheckGameState
  // do the same.
  if (queue_board_coroutine_) queue_board_coroutine_->Add(EBoardJob::Fall);
}

void BoardController::Merge() {
  if (queue_board_coroutine_) queue_board_coroutine_->Add(EBoardJob::Merge);
}

void BoardController::CheckGameState() {
  if (queue_board_coroutine_) queue_board_coroutine_->Add(EBoardJob::CheckGameState);
}

void BoardController::FallAndMerge() {
  Fall();
  Merge();
}

void BoardController::Unlock() {
  // StartLevel zeroes the count, so a release from the level before may arrive at 0. It must not
  // go below, or the next Lock would not lock.
  lock_counter_ = std::max(0, lock_counter_ - 1);
  if (!IsLocked()) events::Publish(BoardReadyEvent{this});
}

void BoardController::ReleaseJobs() { job_holds_ = std::max(0, job_holds_ - 1); }

void BoardController::ReleaseLoss() {
  // Only the step from 1 to 0 queues a check; a release without a hold does nothing.
  if (loss_holds_ > 0 && --loss_holds_ == 0) CheckGameState();
}

bool BoardController::IsSettling() const {
  return loss_holds_ > 0 || (queue_board_coroutine_ && queue_board_coroutine_->HasMovesQueued());
}

bool BoardController::IsIdle() const {
  if (!CanStartJob() || loss_holds_ > 0) return false;
  if (queue_board_coroutine_ && queue_board_coroutine_->HasWork()) return false;
  return !FirstCellWhere(cell_components_, [](const CellComponent* cell) { return cell && cell->IsBusy(); });
}

CellComponent* BoardController::GetCellComponent(Vec2Int coordinate) const {
  return FirstCellWhere(cell_components_,
                        [&](const CellComponent* cell) { return cell && cell->GetCoordinate() == coordinate; });
}

CellComponent* BoardController::GetCellComponent(const StackComponent& stack) const {
  return FirstCellWhere(cell_components_,
                        [&](const CellComponent* cell) { return cell && cell->GetStackComponent() == &stack; });
}

Cells BoardController::GetCellComponentsByXCoordinate(int x) const {
  return CellsWhere(cell_components_, [x](const auto& cell) { return cell->GetCoordinate().x == x; });
}

Cells BoardController::GetCellComponentsByYCoordinate(int y) const {
  return CellsWhere(cell_components_, [y](const auto& cell) { return cell->GetCoordinate().y == y; });
}

Cells BoardController::GetCellComponentsAround(Vec2Int coordinate) const {
  // The result follows the order of the offsets and skips what does not exist: a corner of a full
  // board gives four cells.
  Cells cells;
  for (const Vec2Int offset : CommonTypes::CELL_CROSS_NEIGHBOURS_ADDITIVE_COORDINATES) {
    if (CellComponent* cell = GetCellComponent(coordinate + offset)) cells.push_back(cell);
  }
  return cells;
}

void BoardController::OnBoardMerged(bool is_valid) {
  // Something moved, so new falls and merges may be possible; the chain goes on until a pass
  // reports that nothing did.
  if (is_valid) return FallAndMerge();
  CheckGameState();
  ResetComboCounter();
}

void BoardController::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  CoroutineService& routines = *CoroutineService::Instance();
  if (event.game_state == EGameState::Started) {
    StartLevel();
  } else if (event.game_state != EGameState::Revive) {
    // Every state but Started and Revive stops the queue.
    routines.CancelEndGameCoroutines();
  } else if (queue_board_coroutine_ && !queue_board_coroutine_->IsRunning()) {
    // A revive goes on with the same queue and the same cells, so its end mark is cleared before
    // it runs again.
    queue_board_coroutine_->ResetGameEnded();
    routines.Run(queue_board_coroutine_);
  }
}

void BoardController::StartLevel() {
  // Routines that were cancelled half way have left their holds behind.
  lock_counter_ = job_holds_ = loss_holds_ = combo_counter_ = 0;
  lives_cleanup_effect_.Stop();
  GenerateBoardStrategy(*this).Execute();
  // Last, so that the queue starts on a finished board.
  queue_board_coroutine_ = CoroutineService::Instance()->Run<QueueBoardCoroutine>(*this);
}

void BoardController::OnLivesBrimtowerDustedOff(Vec2Int coordinate) {
  const CellComponent* cell = GetCellComponent(coordinate);
  StackComponent* stack = cell ? cell->GetStackComponent() : nullptr;
  if (!stack) return;
  stack->RemoveItems();
  stack->Kill();
  DustFX::PlayAt(cell->node().WorldPosition());
}

}  // namespace brim
