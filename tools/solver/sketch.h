// A player's mental picture of the board: every stack as far as it can be seen, and what a throw into it would bring
// about. It follows the rules of the fall, the merge, the collection and the upgrade, but leaves the blockers as they
// are: a player counts the hits, not what they open.
#pragma once

#include <span>
#include <vector>

#include "level/board/merge_rules.h"

namespace brim {

class BoardController;
class StackComponent;

// A coin whose kind cannot be seen.
inline constexpr int kUnseenKind = -1;

// Bottom first.
std::vector<int> SeenCoins(const StackComponent& stack);

// What one throw, with everything that it set off, did.
struct ThrowResult {
  // By kind: the stacks that poured their top onto another.
  std::vector<int> stacks_merged;
  int collections = 0;
  // By kind.
  std::vector<int> coins_collected;
  // Blockers beside the collections, once for each collection.
  int blocker_hits = 0;
};

class Sketch {
 public:
  explicit Sketch(const BoardController& board);

  int lane_count() const { return static_cast<int>(lanes_.size()); }
  // The cells that a throw into the lane can still fill, before it is full.
  int RoomIn(int lane) const;
  // The cell that a throw lands on, or -1 when the lane is full.
  int LandingCell(int lane) const;
  int ColumnOf(int lane) const { return facts_[lanes_[lane].front()].coordinate.x; }

  // Lets the board come to rest after the stack landed. False when the lane is full.
  bool Throw(int lane, std::span<const int> coins, ThrowResult& result);

  // Pairs of touching cells that show one kind without merging: none after a merge, so this counts the
  // pairs that a stack of that kind would join.
  int TopsOfKindNear(int cell, int kind) const;
  int KindUnder(int cell) const;
  int BlockersNear(int cell) const { return facts_[cell].blocker_count; }
  // By board index, bottom first; none on a wall.
  const std::vector<int>& CoinsOn(int cell) const { return piles_[cell]; }

 private:
  void Fall();
  // One pass in board order. Whether anything was poured.
  bool Merge(ThrowResult& result);
  void Collect(int cell, ThrowResult& result);
  void Survey(int cell);

  std::vector<CellFacts> facts_;
  std::vector<std::vector<int>> piles_;
  std::vector<bool> is_wall_;
  // Cells by board index, from the gate to the far end.
  std::vector<std::vector<int>> lanes_;
};

}  // namespace brim
