/*
 * Floods out from a starting cell over touching cells of the same kind, picks the root among those
 * found, then floods again from that root to build the transfers. Both floods reach the same
 * cells, but because the second begins at the root, its parent links all lead back there. Cells
 * are passed around as indices into the board span, and the board itself is only read.
 */
#include "level/board/merge_rules.h"

#include <algorithm>

#include "core/common/common_types.h"

namespace brim {
namespace {

// The cells beside `cell` that show `kind`: up, down, left, right.
std::vector<int> NeighboursShowing(BoardFacts board, int cell, int kind) {
  std::vector<int> neighbours;
  for (const Vec2Int offset : CommonTypes::CELL_NEIGHBOURS_ADDITIVE_COORDINATES) {
    // Cells are matched by coordinate, so a place past the edge or a gap in the board is simply
    // not found.
    const auto found = std::ranges::find(board, board[cell].coordinate + offset, &CellFacts::coordinate);
    if (found != board.end() && found->kind == kind) neighbours.push_back(static_cast<int>(found - board.begin()));
  }
  return neighbours;
}

void FindNeighboursRecursive(BoardFacts board, int cell, std::vector<int>& group) {
  if (std::ranges::find(group, cell) != group.end()) return;
  group.push_back(cell);
  for (const int next : NeighboursShowing(board, cell, board[cell].kind)) FindNeighboursRecursive(board, next, group);
}

// The root is never added as a child. It counts as contained once its first child names it as
// parent, which keeps the flood from turning back into it. For a chain A-B-C rooted at A, the
// items read C to B, then B to A.
void FindNeighboursRecursive(BoardFacts board, int parent, NeighbourCellCollection& tree) {
  for (const int next : NeighboursShowing(board, parent, board[parent].kind)) {
    if (tree.Contains(next)) continue;
    tree.Add(next, parent);
    FindNeighboursRecursive(board, next, tree);
  }
}

struct GroupShape {
  bool will_collect;
  bool is_one_column;
};

// The first rule that applies decides. This is no ordering, so the walk's order matters.
bool IsBetterRoot(const CellFacts& candidate, const CellFacts& best, GroupShape group) {
  if (!group.will_collect && group.is_one_column && candidate.is_pure) {
    return candidate.coordinate.y > best.coordinate.y;
  }
  if (group.will_collect && candidate.blocker_count > best.blocker_count) return true;
  // A best cell with blockers yields only to an equal count here: with 2 against the candidate's
  // 1, it stays.
  if (best.blocker_count >= 1 && candidate.blocker_count != best.blocker_count) return false;
  if (candidate.is_pure != best.is_pure) return candidate.is_pure;
  return candidate.run >= best.run;
}

int GetRootCellComponent(BoardFacts board, std::span<const int> group) {
  int best = group.front();
  int coins = 0;
  bool is_one_column = true;
  for (const int cell : group) {
    coins += board[cell].run;
    is_one_column &= board[cell].coordinate.x == board[best].coordinate.x;
  }
  const GroupShape shape{.will_collect = coins >= CommonTypes::MIN_MATCH_COUNT, .is_one_column = is_one_column};
  // The first cell is already the best, and comparing it with itself is pointless.
  for (const int cell : group.subspan(1)) {
    if (IsBetterRoot(board[cell], board[best], shape)) best = cell;
  }
  return best;
}

}  // namespace

bool NeighbourCellCollection::Contains(int cell) const {
  return std::ranges::any_of(items_,
                             [cell](NeighbourCellItem item) { return item.cell == cell || item.parent == cell; });
}

// `start` should show a real kind, since cells of kind -1 equal each other and would be grouped
// too.
MergePlan PlanMerge(BoardFacts board, int start) {
  MergePlan plan;
  FindNeighboursRecursive(board, start, plan.group);
  plan.root = GetRootCellComponent(board, plan.group);
  FindNeighboursRecursive(board, plan.root, plan.transfers);
  return plan;
}

std::optional<int> FindUpgradeTarget(BoardFacts board, int from, int kind) {
  const std::vector<int> neighbours = NeighboursShowing(board, from, kind);
  if (neighbours.size() > 1) return std::nullopt;
  if (neighbours.size() == 1) return neighbours.front();

  std::optional<int> longest;
  for (int cell = 0; cell < std::ssize(board); ++cell) {
    if (cell == from || board[cell].kind != kind) continue;
    if (!longest || board[cell].run >= board[*longest].run) longest = cell;
  }
  return longest;
}

}  // namespace brim
