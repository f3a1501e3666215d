// After a win, throws the coins that are left off the board while the camera draws back. They count for nothing.
#pragma once

#include "core/routines/coroutine.h"
#include "platform/tween/tween.h"

namespace brim {

class BoardController;

class SweepBoardCoroutine : public ACoroutine {
 public:
  explicit SweepBoardCoroutine(BoardController& board);

 private:
  Routine Execute() override;
  void OnDestroy() override { sequence_.Kill(); }

  Ref<BoardController> board_;
  Tween sequence_;
};

}  // namespace brim
