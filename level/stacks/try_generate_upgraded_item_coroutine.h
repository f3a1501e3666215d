// After a collection, makes one coin of the next kind on the collected stack. Unless it lands on its own kind, the coin
// jumps on to the stack where it fits, which may set off a further collection.
#pragma once

#include "core/routines/coroutine.h"
#include "platform/tween/tween.h"

namespace brim {

class BoardController;
class CellComponent;
class StackComponent;

class TryGenerateUpgradedItemCoroutine : public ACoroutine, public IGameEndCancelable {
 public:
  // `root_item_id` is the kind that was collected on `cell`.
  TryGenerateUpgradedItemCoroutine(BoardController& board, CellComponent& cell, int root_item_id);

 private:
  Routine Execute() override;
  void OnDestroy() override { sequence_.Kill(); }
  CellComponent* GetPossibleCellComponent(int item_id) const;
  Routine SendTopCoinTo(Ref<CellComponent> target);

  Ref<BoardController> board_;
  Ref<CellComponent> cell_;
  Ref<StackComponent> stack_;
  int root_item_id_;
  Tween sequence_;
};

}  // namespace brim
