// The board job that compacts every column toward its far end. Stacks keep their order and slide across holes; a cell
// under a locker is a wall that nothing crosses.
#pragma once

#include "core/routines/coroutine.h"
#include "platform/tween/tween.h"

namespace brim {

class BoardController;
class CellComponent;
class GateComponent;

class FallBoardCoroutine : public ACoroutine, public IGameEndCancelable {
 public:
  explicit FallBoardCoroutine(BoardController& board);

 private:
  Routine Execute() override;
  void OnDestroy() override { sequence_.Kill(); }
  void CompactLane(const GateComponent& gate);
  void Slide(CellComponent& from, CellComponent& to);

  Ref<BoardController> board_;
  Tween sequence_;
};

}  // namespace brim
