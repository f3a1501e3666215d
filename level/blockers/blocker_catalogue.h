// The blocker families that levels can place.
#pragma once

namespace brim {

class BoardController;
class CellComponent;
struct LevelCellData;

void RegisterBlockerTemplates();

// Takes the record's blocker from its pool and sets it up on `cell`. A record without one places nothing.
void PlaceBlocker(BoardController& board, CellComponent& cell, const LevelCellData& data);

}  // namespace brim
