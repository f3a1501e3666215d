// Events of the refill countdown and of a paid revive.
#pragma once

#include "platform/base/math.h"

namespace brim {

// A new countdown has started.
struct LivesTimerChangedEvent {};

struct LivesKeepPlayingGrantMoreMovesEvent {
  int moves_to_grant = 0;
};

struct LivesKeepPlayingGrantClearRowsEvent {
  int rows_cleared = 0;
};

// The revive's sweep has cleared one cell.
struct LivesBrimtowerDustedOffEvent {
  Vec2Int cell_coordinates;
};

}  // namespace brim
