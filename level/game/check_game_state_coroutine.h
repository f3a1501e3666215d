// The board job that decides whether the level is won or lost. Goals come first, then room, then moves: a full board is
// still a win on the last goal, and is lost for lack of room even on the last move.
#pragma once

#include "core/routines/coroutine.h"

namespace brim {

class CheckGameStateCoroutine : public ACoroutine {
 private:
  Routine Execute() override;
};

}  // namespace brim
