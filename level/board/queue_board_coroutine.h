// The board's job queue. Jobs never overlap: one starts at the end of a frame, while nothing holds the board, and runs
// to its end. It lasts as long as the level, and runs again after a revive.
#pragma once

#include <deque>

#include "core/routines/coroutine.h"

namespace brim {

class BoardController;

enum class EBoardJob { Fall, Merge, CheckGameState };

class QueueBoardCoroutine : public ACoroutine, public IGameEndCancelable {
 public:
  explicit QueueBoardCoroutine(BoardController& board);

  void Add(EBoardJob job) { jobs_.push_back(job); }
  void ResetGameEnded() { is_game_ended_ = false; }

  // A job is waiting for its turn.
  bool HasWork() const { return IsRunning() && !jobs_.empty(); }
  // A fall or a merge is.
  bool HasMovesQueued() const;

 private:
  Routine Execute() override;
  void OnDestroy() override { jobs_.clear(); }
  std::shared_ptr<ACoroutine> TakeJob();

  Ref<BoardController> board_;
  bool is_game_ended_ = false;
  std::deque<EBoardJob> jobs_;
};

}  // namespace brim
