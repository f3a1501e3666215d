// Collects a stack's whole top run: the coins shrink away, or fly into the safes around the cell, and count for the
// goals as they go. It ends after the upgrade that follows, and any collection that the upgrade sets off.
#pragma once

#include <vector>

#include "core/routines/coroutine.h"
#include "platform/tween/tween.h"

namespace brim {

class ACoinCollectorComponent;
class BoardController;
class CellComponent;
class StackComponent;

// Collects the cell's top run if it is long enough, and waits for the end of that.
Routine CollectIfComplete(BoardController& board, CellComponent& cell);

// Which of `safes` the coin numbered `coin` of a run of `coins` flies into.
int ChooseSafe(int coin, int coins, int safes);

class CollectStackCoroutine : public ACoroutine {
 public:
  CollectStackCoroutine(BoardController& board, CellComponent& cell);

 private:
  using Safes = std::vector<Ref<ACoinCollectorComponent>>;

  Routine Execute() override;
  void OnDestroy() override { sequence_.Kill(); }
  Safes GetSafeComponents() const;
  void SendOff(int coins, const Safes& safes, float step);
  void AnnounceEarnings(int item_id, int coins, Vec3 position) const;

  Ref<BoardController> board_;
  Ref<CellComponent> cell_;
  Ref<StackComponent> stack_;
  Tween sequence_;
};

}  // namespace brim
