// A careful player, stronger than the casual one. It pictures every throw of either stack on the board as it is shown,
// with the merges and collections that follow, and then the best throw of the stack that would be left in its hand.
// What the holder deals after that it cannot know, so it keeps room in the lanes for it.
#pragma once

#include <string>

#include "platform/base/random.h"

namespace brim {

std::string ChoosePlannedActions(Random& random);

}  // namespace brim
