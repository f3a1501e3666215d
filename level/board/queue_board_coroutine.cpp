/*
 * Runs the queued jobs one by one in the order they were added. Execute looks at the queue at the
 * end of each frame, takes the front job once the board allows it, and waits for that job before
 * looking again.
 */
#include "level/board/queue_board_coroutine.h"

#include <algorithm>

#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "level/board/board_controller.h"
#include "level/board/fall_board_coroutine.h"
#include "level/board/merge_board_coroutine.h"
#include "level/game/check_game_state_coroutine.h"

namespace brim {

QueueBoardCoroutine::QueueBoardCoroutine(BoardController& board) : board_(board) {
  Keep(events::Subscribe<GameStateUpdatedEvent>([this](const auto& event) {
    // The flag stays set until ResetGameEnded; a run begun before that ends at its first end of
    // frame.
    if (event.game_state != EGameState::Started && event.game_state != EGameState::Revive) is_game_ended_ = true;
  }));
}

bool QueueBoardCoroutine::HasMovesQueued() const {
  return std::ranges::any_of(jobs_, [](EBoardJob job) { return job != EBoardJob::CheckGameState; });
}

Routine QueueBoardCoroutine::Execute() {
  for (;;) {
    co_await EndOfFrame();
    if (is_game_ended_) co_return;
    if (jobs_.empty() || !board_->CanStartJob()) continue;
    const std::shared_ptr<ACoroutine> job = TakeJob();
    co_await RunInside(job);
  }
}

std::shared_ptr<ACoroutine> QueueBoardCoroutine::TakeJob() {
  const EBoardJob job = jobs_.front();
  // Popped before it runs, so HasWork and HasMovesQueued do not count the job in progress.
  jobs_.pop_front();
  if (job == EBoardJob::Fall) return std::make_shared<FallBoardCoroutine>(*board_);
  if (job == EBoardJob::Merge) return std::make_shared<MergeBoardCoroutine>(*board_);
  return std::make_shared<CheckGameStateCoroutine>();
}

}  // namespace brim
