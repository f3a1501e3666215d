// Which cell a finger means.
#pragma once

#include "platform/base/math.h"

namespace brim {

class BoardController;
class CellComponent;

// The cell whose coins or whose tile show at that point of the screen, or none. A tall stack covers part of the tile
// behind it, and a touch there means the stack.
CellComponent* PickCell(const BoardController& board, Vec2 screen_point);

}  // namespace brim
