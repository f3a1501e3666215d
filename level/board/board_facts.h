// Takes the picture of the board that the merge rules work on.
#pragma once

#include <vector>

#include "level/board/merge_rules.h"

namespace brim {

class BoardController;

// One entry for each cell, in board order.
std::vector<CellFacts> SurveyBoard(const BoardController& board);

}  // namespace brim
