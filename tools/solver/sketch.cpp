/*
 * Copies a live board into plain vectors and plays a throw on the copy, so the board itself is
 * only read. Piles, walls and facts run parallel by board index, and lanes hold those indices. A
 * throw places its coins, then alternates falling and merging until nothing pours; a merge may set
 * off collections, which may chain. The facts are derived from the piles, so every change to a
 * pile is followed by a survey of that cell before the facts are read again.
 */
#include "tools/solver/sketch.h"

#include <algorithm>

#include "core/common/common_types.h"
#include "level/board/board_controller.h"
#include "level/board/board_facts.h"
#include "level/board/cell_component.h"
#include "level/holder/gate_component.h"
#include "level/stacks/item_component.h"
#include "level/stacks/stack_component.h"

namespace brim {
namespace {

// Enough merges and collections for any board that a player could picture.
constexpr int kMostPasses = 64;

}  // namespace

std::vector<int> SeenCoins(const StackComponent& stack) {
  std::vector<int> coins;
  for (const auto& item : stack.GetItemComponents()) coins.push_back(item->IsHidden() ? kUnseenKind : item->GetId());
  return coins;
}

Sketch::Sketch(const BoardController& board) {
  const Cells& cells = board.GetCellComponents();
  for (const CellComponent* cell : cells) {
    // A wall gets an empty pile, even when a stack stands there, so code that looks for free cells
    // must test for the wall as well.
    const bool is_wall = cell->HasLockerBlocker() || cell->IsLocked();
    is_wall_.push_back(is_wall);
    const StackComponent* stack = cell->GetStackComponent();
    piles_.push_back(stack && !is_wall ? SeenCoins(*stack) : std::vector<int>{});
    facts_.push_back(
        {.coordinate = cell->GetCoordinate(), .blocker_count = GetCellNeighboursBlockerCount(board, *cell)});
  }
  for (int cell = 0; cell < std::ssize(facts_); ++cell) Survey(cell);
  for (const GateComponent* gate : board.GetGateComponents()) {
    std::vector<int> lane;
    for (const CellComponent* cell : gate->GetCellComponents()) {
      lane.push_back(static_cast<int>(std::ranges::find(cells, cell) - cells.begin()));
    }
    // A gate without cells gets no lane, so lane numbers can differ from gate numbers, and each
    // lane has a front cell to read.
    if (!lane.empty()) lanes_.push_back(std::move(lane));
  }
}

int Sketch::RoomIn(int lane) const {
  int room = 0;
  for (const int cell : lanes_[lane]) {
    // Counting starts at the gate and ends at the first obstacle: with a pile in the fourth cell
    // the room is 3, and the throw lands in the third.
    if (is_wall_[cell] || !piles_[cell].empty()) break;
    ++room;
  }
  return room;
}

int Sketch::LandingCell(int lane) const {
  const int room = RoomIn(lane);
  return room == 0 ? -1 : lanes_[lane][room - 1];
}

bool Sketch::Throw(int lane, std::span<const int> coins, ThrowResult& result) {
  const int landing = LandingCell(lane);
  if (landing < 0) return false;
  piles_[landing].assign(coins.begin(), coins.end());
  Survey(landing);
  // The limit ends the loop even if merges keep setting off others. Each pass falls first, since
  // pouring and collecting can empty cells.
  for (int pass = 0; pass < kMostPasses; ++pass) {
    Fall();
    if (!Merge(result)) break;
  }
  return true;
}

int Sketch::TopsOfKindNear(int cell, int kind) const {
  int count = 0;
  for (const Vec2Int offset : CommonTypes::CELL_NEIGHBOURS_ADDITIVE_COORDINATES) {
    const auto found = std::ranges::find(facts_, facts_[cell].coordinate + offset, &CellFacts::coordinate);
    if (found != facts_.end() && found->kind == kind && kind != kUnseenKind) ++count;
  }
  return count;
}

int Sketch::KindUnder(int cell) const {
  const std::vector<int>& pile = piles_[cell];
  // With 2, 5, 5 the run is 2, so the index is 0 and the answer 2. A pile of a single kind gives
  // -1, hence unseen.
  const int index = static_cast<int>(pile.size()) - facts_[cell].run - 1;
  return index < 0 ? kUnseenKind : pile[index];
}

void Sketch::Fall() {
  for (const std::vector<int>& lane : lanes_) {
    // Empty cells since the last wall, far end first. A moved pile's own cell joins the list
    // before the pile takes the earliest unused one, so piles close up and keep their order.
    std::vector<int> free;
    std::size_t first_free = 0;
    for (auto cell = lane.rbegin(); cell != lane.rend(); ++cell) {
      if (is_wall_[*cell]) {
        free.clear();
        first_free = 0;
      } else if (piles_[*cell].empty()) {
        free.push_back(*cell);
      } else if (first_free < free.size()) {
        free.push_back(*cell);
        const int target = free[first_free++];
        piles_[target] = std::move(piles_[*cell]);
        piles_[*cell].clear();
        Survey(target);
        Survey(*cell);
      }
    }
  }
}

bool Sketch::Merge(ThrowResult& result) {
  bool poured = false;
  for (int cell = 0; cell < std::ssize(facts_); ++cell) {
    if (facts_[cell].kind == kUnseenKind) continue;
    const MergePlan plan = PlanMerge(facts_, cell);
    if (plan.group.size() < 2) continue;
    const int kind = facts_[cell].kind;
    for (const int member : plan.group) {
      if (member == plan.root) continue;
      std::vector<int>& pile = piles_[member];
      const int run = facts_[member].run;
      pile.resize(pile.size() - run);
      piles_[plan.root].insert(piles_[plan.root].end(), run, kind);
      Survey(member);
    }
    Survey(plan.root);
    // Only ever grows, as one result gathers the counts of all passes.
    if (std::ssize(result.stacks_merged) <= kind) result.stacks_merged.resize(kind + 1);
    result.stacks_merged[kind] += static_cast<int>(plan.group.size()) - 1;
    poured = true;
    // Relies on the survey just above, which counts the poured coins into the run.
    if (facts_[plan.root].run >= CommonTypes::MIN_MATCH_COUNT) Collect(plan.root, result);
  }
  return poured;
}

void Sketch::Collect(int cell, ThrowResult& result) {
  const int kind = facts_[cell].kind;
  const int run = facts_[cell].run;
  std::vector<int>& pile = piles_[cell];
  pile.resize(pile.size() - run);
  if (std::ssize(result.coins_collected) <= kind) result.coins_collected.resize(kind + 1);
  result.coins_collected[kind] += run;
  ++result.collections;
  result.blocker_hits += facts_[cell].blocker_count;
  Survey(cell);

  // A collected run of kind 4 leaves one coin of kind 5. If a 5 is now on top of the same pile, it
  // goes there and the chain ends; only a coin sent to another cell can set off a further
  // collection.
  const int upgraded = kind + 1;
  if (!pile.empty() && pile.back() == upgraded) {
    pile.push_back(upgraded);
    Survey(cell);
    return;
  }
  const std::optional<int> target = FindUpgradeTarget(facts_, cell, upgraded);
  const int home = target.value_or(cell);
  piles_[home].push_back(upgraded);
  Survey(home);
  if (target && facts_[home].run >= CommonTypes::MIN_MATCH_COUNT) Collect(home, result);
}

void Sketch::Survey(int cell) {
  CellFacts& fact = facts_[cell];
  const std::vector<int>& pile = piles_[cell];
  fact.kind = kUnseenKind;
  fact.run = 0;
  fact.is_pure = false;
  if (is_wall_[cell] || pile.empty() || pile.back() == kUnseenKind) return;
  fact.kind = pile.back();
  // Counts equal coins down from the top: 2, 5, 5 gives kind 5, run 2, not pure.
  fact.run = static_cast<int>(
      std::ranges::find_if(pile.rbegin(), pile.rend(), [&](int kind) { return kind != fact.kind; }) - pile.rbegin());
  fact.is_pure = fact.run == std::ssize(pile);
}

}  // namespace brim
