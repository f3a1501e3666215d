/*
 * Picks the next throw by giving every open lane a worth, once for the current stack and once for
 * the next one after a swap, and keeping the best. Judge works on a copy of the board's facts, so
 * weighing a throw leaves the level untouched. A random whim on each worth and a rare blunder keep
 * the player from being perfect. The choice comes back as a string of action characters, which the
 * caller carries out.
 */
#include "tools/solver/casual_player.h"

#include <algorithm>

#include "core/common/common_types.h"
#include "level/board/board_controller.h"
#include "level/board/board_facts.h"
#include "level/board/cell_component.h"
#include "level/game/game_manager.h"
#include "level/holder/gate_component.h"
#include "level/holder/holder_controller.h"
#include "level/stacks/item_component.h"
#include "level/stacks/stack_component.h"
#include "tools/driver/level_report.h"
#include "tools/solver/players.h"
#include "tools/solver/playthrough.h"

namespace brim {
namespace {

// What the player thinks things are worth.
constexpr float kPerStackMerged = 8;
constexpr float kPerCoinGathered = 0.7f;
constexpr float kCollection = 20;
constexpr float kWantedKind = 5;
constexpr float kPerBlockerHit = 6;
constexpr float kPerBlockerNear = 1.5f;
constexpr float kFollowUpMerge = 5;
constexpr float kPerFreeCellBehind = 1;
constexpr float kFillingALane = -6;
// Smaller than kWhim, so it puts the player off a swap only slightly.
constexpr float kSwapBother = -1.5f;
// How far its judgement wanders, and how often it throws without looking.
constexpr float kWhim = 3;
constexpr float kBlunderChance = 0.05f;

// The kind under the top run, or -1 when there is none to be seen.
int KindUnderneath(const StackComponent& stack) {
  // With 9 items and a top run of 4, the run takes places 5 to 8 and this is 4. A stack of a
  // single kind gives -1.
  const int index = stack.GetItemsCount() - stack.GetConsecutiveItemsCount() - 1;
  return index < 0 || stack.GetItemComponents()[index]->IsHidden() ? -1 : stack.GetItemComponents()[index]->GetId();
}

float Judge(const BoardController& board, const GateComponent& gate, const StackComponent& stack) {
  const CellComponent* landing = gate.GetEndCellComponent();
  const auto place_in = [landing](const Cells& cells) {
    return static_cast<int>(std::find(cells.begin(), cells.end(), landing) - cells.begin());
  };
  // Also the index into facts, so SurveyBoard must keep the order of the board's cells.
  const int cell = place_in(board.GetCellComponents());
  // The landing's place in the lane counts the cells still free after the throw; 0 means that the
  // throw fills the lane.
  const int room_left = place_in(gate.GetCellComponents());

  std::vector<CellFacts> facts = SurveyBoard(board);
  // Pretends that the stack has already landed, so that PlanMerge can tell what it would join.
  facts[cell] = {landing->GetCoordinate(), stack.GetItemId(), stack.GetConsecutiveItemsCount(), stack.IsPure(),
                 GetCellNeighboursBlockerCount(board, *landing)};
  const MergePlan plan = PlanMerge(facts, cell);
  const int blockers = facts[plan.root].blocker_count;
  float worth = kPerFreeCellBehind * room_left + kPerBlockerNear * blockers;
  // A group of one is the stack alone, with no merge. Two free cells and one blocker nearby are
  // then worth 2 + 1.5 = 3.5.
  if (plan.group.size() == 1) return worth + (room_left == 0 ? kFillingALane : 0);

  int coins = 0;
  for (const int member : plan.group) coins += facts[member].run;
  worth += kPerStackMerged * (plan.group.size() - 1) + kPerCoinGathered * coins;
  if (IsWanted(stack.GetItemId())) worth += kWantedKind;
  if (coins >= CommonTypes::MIN_MATCH_COUNT) worth += kCollection + kPerBlockerHit * blockers;
  // Looks one merge further: with its top run gone the stack shows the kind below, and a neighbour
  // of that kind earns a bonus.
  facts[cell].kind = KindUnderneath(stack);
  if (facts[cell].kind >= 0 && PlanMerge(facts, cell).group.size() > 1) worth += kFollowUpMerge;
  return worth;
}

}  // namespace

std::string ChooseActions(Random& random) {
  const GameManager& game = RunningLevel();
  // Comes before any draw, so the tutorial's moves use up no random numbers.
  if (std::string told = TutorialActions(); !told.empty()) return told;

  const BoardController& board = game.GetBoardController();
  const HolderController& holder = game.GetHolderController();
  // Drawn once for the whole choice: a blunder ignores Judge in every lane, leaving only the whim
  // and the bother of a swap.
  const bool is_blunder = random.Value() < kBlunderChance;
  std::string best;
  float best_worth = -INFINITY;
  for (const bool swaps : {false, true}) {
    const StackComponent& stack = *(swaps ? holder.GetNextStack() : holder.GetCurrentStack());
    for (const GateComponent* gate : board.GetGateComponents()) {
      const CellComponent* landing = gate->GetEndCellComponent();
      if (!landing) continue;
      const float worth =
          (is_blunder ? 0 : Judge(board, *gate, stack)) + (swaps ? kSwapBother : 0) + random.Range(-kWhim, kWhim);
      if (worth <= best_worth) continue;
      best_worth = worth;
      // The bool serves as a count, so the swap character appears once or not at all before the
      // throw.
      best = std::string(swaps, kSwapAction) + ThrowAction(landing->GetCoordinate().x);
    }
  }
  if (best.empty()) ThrowNowhere();
  return best;
}

}  // namespace brim
