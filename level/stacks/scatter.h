// Throws a stack's coins off the board, each spinning away in a random direction: explosions and the winning sweep.
#pragma once

#include "platform/tween/tween.h"

namespace brim {

class StackComponent;

struct ScatterStyle {
  // Between one coin and the next, from the top down.
  float interval = 0;
  // How long a coin flies before it starts to shrink.
  float shrink_delay = 0;
  bool counts_for_goals = false;
};

// Empties the stack now and puts the flights into `sequence`, from its start. The stack is killed as its last coin
// leaves, and each coin returns to its pool when it has vanished.
void ScatterCoins(StackComponent& stack, const Tween& sequence, ScatterStyle style);

}  // namespace brim
