/*
 * Reduces the board to plain CellFacts, so that merge planning reads values instead of components.
 * SurveyBoard asks each cell in turn and adds the blocker count for usable ones. Entry i describes
 * cell i of GetCellComponents, which lets MergeBoardCoroutine turn a planned index back into a
 * cell.
 */
#include "level/board/board_facts.h"

#include "level/blockers/blocker_component.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "platform/base/ordered_set.h"

namespace brim {
namespace {

CellFacts Survey(const BoardController& board, const CellComponent& cell) {
  // Kind, run and the rest keep their CellFacts defaults here, so a locked stack shows none of its
  // coins.
  if (cell.IsEmpty() || cell.IsLocked() || cell.HasLockerBlocker()) return {.coordinate = cell.GetCoordinate()};
  return {.coordinate = cell.GetCoordinate(),
          .kind = cell.GetItemId(),
          .run = cell.GetConsecutiveItemsCount(),
          .is_pure = cell.IsPure(),
          .blocker_count = GetCellNeighboursBlockerCount(board, cell)};
}

}  // namespace

int GetCellNeighboursBlockerCount(const BoardController& board, const CellComponent& cell) {
  OrderedSet<const ABlockerComponent*> pulling;
  for (const CellComponent* near : board.GetCellComponentsAround(cell.GetCoordinate())) {
    for (const ABlockerComponent* blocker : near->GetBlockerComponents()) {
      // On the cell itself merge_pull does not matter; from a cell around it only Adjacent pulls.
      const bool in_reach = near == &cell || blocker->traits().merge_pull == EMergePull::Adjacent;
      if (in_reach && blocker->HasMergePriority()) pulling.Add(blocker);
    }
  }
  return static_cast<int>(pulling.size());
}

std::vector<CellFacts> SurveyBoard(const BoardController& board) {
  std::vector<CellFacts> facts;
  for (const CellComponent* cell : board.GetCellComponents()) facts.push_back(Survey(board, *cell));
  return facts;
}

}  // namespace brim
