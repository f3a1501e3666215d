// Builds the current level's board from pooled objects, in one call: cells, gates, then stacks and blockers.
#pragma once

#include "platform/base/math.h"

namespace brim {

class BoardController;
struct LevelBlueprint;

class GenerateBoardStrategy {
 public:
  explicit GenerateBoardStrategy(BoardController& board);

  void Execute();

 private:
  void GenerateCells();
  void GenerateGates();
  void GeneratePreCellData();

  BoardController& board_;
  const LevelBlueprint& level_;
};

}  // namespace brim
