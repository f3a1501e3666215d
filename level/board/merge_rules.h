// Which stacks merge, where they gather and in what order they move, and where an upgraded coin goes. Pure rules over
// a picture of the board: cells are named by their place in board order, on which the tie-breaks depend.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace brim {

// What the rules need to know of one cell.
struct CellFacts {
  Vec2Int coordinate{0};
  // The top coin's kind, or -1 when the cell cannot take part: empty, locked or under a locker.
  int kind = -1;
  int run = 0;
  bool is_pure = false;
  // The distinct blockers on and around it that want a collection beside them.
  int blocker_count = 0;
};
using BoardFacts = std::span<const CellFacts>;

// One cell pours its top run onto the cell it hangs from.
struct NeighbourCellItem {
  int cell;
  int parent;
};

// The tree of a merge. Newest items come first, so a cell has received its whole subtree before it passes it on.
class NeighbourCellCollection {
 public:
  void Add(int cell, int parent) { items_.insert(items_.begin(), {cell, parent}); }
  // As a child or as a parent.
  bool Contains(int cell) const;

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<NeighbourCellItem> items_;
};

struct MergePlan {
  // Depth first from the cell that the search began at.
  std::vector<int> group;
  int root = 0;
  NeighbourCellCollection transfers;
};

// The merge of the connected cells that show the same kind as `start`; a lone cell is its own root.
MergePlan PlanMerge(BoardFacts board, int start);

// Where the coin of `kind` made on the cell `from` jumps: to the one neighbour showing its kind, or with no such
// neighbour to the longest run of its kind, the later cell on a tie. Between two neighbours it does not choose.
std::optional<int> FindUpgradeTarget(BoardFacts board, int from, int kind);

}  // namespace brim
