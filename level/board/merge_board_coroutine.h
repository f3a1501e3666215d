// The board job that walks the cells in board order, pours each group of equal top runs into its root, and has the
// root collected when its run reaches ten. Later cells are seen as the earlier groups have left them.
#pragma once

#include "core/routines/coroutine.h"
#include "level/board/merge_rules.h"

namespace brim {

class BoardController;
class CellComponent;

class MergeBoardCoroutine : public ACoroutine, public IGameEndCancelable {
 public:
  explicit MergeBoardCoroutine(BoardController& board);

 private:
  Routine Execute() override;
  Routine Gather(const MergePlan& plan);
  Routine Transfer(NeighbourCellItem item);
  CellComponent& CellAt(int index) const;

  Ref<BoardController> board_;
  bool is_valid_ = false;
};

}  // namespace brim
