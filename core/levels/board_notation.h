// The picture of a board in a level file: one text for each row, the far row first, with a word for each cell.
#pragma once

#include "core/levels/level_blueprint.h"

namespace brim {

class JsonReader;

// Adds the picture's cells to `level`, row by row from the lowest and left to right, with a record for everything that
// stands on them. A word that cannot be read throws a JsonError.
void ReadBoardNotation(const JsonReader& rows, LevelBlueprint& level);

}  // namespace brim
