/*
 * Writes the state of the running level as short text. DescribeStack is the smallest piece:
 * DescribeCell adds blockers to it, DescribeRows lays the cells out in a grid, and DescribeBoard
 * and DescribeLevel print that grid on one line or in columns. Apart from the stack and cell
 * descriptions, everything reaches the level through RunningLevel, which throws when none is open.
 * Nothing is kept between calls, so each text shows the level as it is at that moment.
 */
#include "tools/driver/level_report.h"

#include <fmt/ranges.h>

#include "core/levels/level_service.h"
#include "core/settings/goal_blueprint.h"
#include "level/blockers/blocker_component.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "level/game/game_manager.h"
#include "level/goals/goal_service.h"
#include "level/holder/holder_controller.h"
#include "level/holder/pawn_controller.h"
#include "level/holder/rv_third_stack.h"
#include "level/stacks/item_component.h"
#include "level/stacks/stack_component.h"

namespace brim {
namespace {

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  return fmt::format("{}", fmt::join(parts, separator));
}

}  // namespace

GameManager& RunningLevel() {
  GameManager* game = GameManager::Instance();
  // A manager in StandBy counts as no level, so callers may use the returned reference without a
  // test of their own.
  if (!game || game->GetGameState() == EGameState::StandBy) throw std::runtime_error("no level is open");
  return *game;
}

std::string DescribeStack(const StackComponent* stack) {
  if (!stack || stack->IsEmpty()) return ".";
  const auto& coins = stack->GetItemComponents();
  std::vector<std::string> runs;
  // Each pass takes one run of equal ids: 0,0,0,1,1 gives "0x3" and then "1x2". An id that comes
  // back after another starts a new run, so the order of the coins is kept.
  for (auto first = coins.begin(); first != coins.end();) {
    const int kind = (*first)->GetId();
    const auto last = std::find_if(first, coins.end(), [&](const auto& coin) { return coin->GetId() != kind; });
    runs.push_back(fmt::format("{}x{}", kind, last - first));
    first = last;
  }
  // Only the first coin is asked whether it is hidden. front() is valid because an empty stack has
  // returned above.
  return (coins.front()->IsHidden() ? "?" : "") + Joined(runs, ",");
}

std::string DescribeCell(const CellComponent& cell) {
  std::vector<std::string> parts;
  for (const auto& blocker : cell.GetBlockerComponents()) parts.emplace_back(ToString(blocker->GetPoolId()));
  // A blocked cell without items shows its blockers alone, "Wood" and not "Wood+.". A cell without
  // blockers still gets its stack or ".", so the text is not left empty.
  if (parts.empty() || cell.HasItems()) parts.push_back(DescribeStack(cell.GetStackComponent()));
  return Joined(parts, "+");
}

std::vector<std::vector<std::string>> DescribeRows() {
  // Needs at least one cell, since the bounds start from the first.
  const Cells& cells = RunningLevel().GetBoardController().GetCellComponents();
  Vec2Int min = cells.front()->GetCoordinate();
  Vec2Int max = min;
  for (const auto& cell : cells) {
    min = glm::min(min, cell->GetCoordinate());
    max = glm::max(max, cell->GetCoordinate());
  }
  std::vector rows(max.y - min.y + 1, std::vector<std::string>(max.x - min.x + 1, "-"));
  for (const auto& cell : cells) {
    const Vec2Int at = cell->GetCoordinate();
    // Turns y round so that the highest comes first, and shifts x to start at 0. With y from 0 to
    // 3 and x from 2, the cell 3,3 lands in rows[0][1] and the cell 3,0 in rows[3][1].
    rows[max.y - at.y][at.x - min.x] = DescribeCell(*cell);
  }
  return rows;
}

std::string DescribeBoard() {
  std::vector<std::string> lines;
  for (const auto& row : DescribeRows()) lines.push_back(Joined(row, " "));
  return Joined(lines, " / ");
}

std::string DescribeGoals() {
  // Called only for its throw, before the goal service is touched.
  RunningLevel();
  std::vector<std::string> goals;
  for (const auto& goal : GoalService::Instance()->GetGoalBehaviours()) {
    const GoalBlueprint& blueprint = goal->GetBlueprint();
    // Names other than coin goals are looked up by the enum's value, so the table must keep the
    // enum's order.
    const std::string name = blueprint.behaviour_type == EGoalBehaviourType::CoinBehaviour
                                 ? std::to_string(blueprint.target_id)
                                 : std::string(kGoalBehaviourNames.at(static_cast<int>(blueprint.behaviour_type)));
    goals.push_back(fmt::format("{}:{}/{}", name, goal->counter(), goal->target_counter()));
  }
  return Joined(goals, " ");
}

std::string DescribeLevel() {
  const GameManager& game = RunningLevel();
  const auto rows = DescribeRows();
  std::size_t width = 0;
  for (const auto& row : rows) {
    for (const std::string& cell : row) width = std::max(width, cell.size());
  }
  std::string text;
  for (const auto& row : rows) {
    // Cells are padded to the widest plus two: if that is 7, "." takes 9 columns. The last cell of
    // a row is told by its address, because equal texts may occur earlier in the row, and gets a
    // line break instead of padding.
    for (const std::string& cell : row)
      text += &cell == &row.back() ? cell + "\n" : fmt::format("{:{}}", cell, width + 2);
  }

  const HolderController& holder = game.GetHolderController();
  text +=
      fmt::format("holder {}  next {}", DescribeStack(holder.GetCurrentStack()), DescribeStack(holder.GetNextStack()));
  if (const StackComponent* third = holder.GetRVThirdStack().GetStackComponent())
    text += "  third " + DescribeStack(third);
  const bool is_endless = LevelService::Instance()->GetLevelBlueprint()->IsEndlessMoveCount();
  return text + fmt::format("\ngoals {}\nmoves {}\nstate {}\n", DescribeGoals(),
                            is_endless ? "endless" : std::to_string(game.GetMovesLeft()),
                            ToString(game.GetGameState()));
}

}  // namespace brim
