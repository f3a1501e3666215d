// Takes the picture of the board that the merge rules work on.
#pragma once

#include <vector>

#include "level/board/merge_rules.h"

namespace brim {

class BoardController;
class CellComponent;

// The blockers that want a collection on this cell. One that covers several of the nine cells counts once.
int GetCellNeighboursBlockerCount(const BoardController& board, const CellComponent& cell);

// One entry for each cell, in board order.
std::vector<CellFacts> SurveyBoard(const BoardController& board);

}  // namespace brim
