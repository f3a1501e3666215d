// The running level as text, in the notation of level files. All but DescribeStack throw outside the game scene.
#pragma once

#include <string>
#include <vector>

namespace brim {

class CellComponent;
class GameManager;
class StackComponent;

GameManager& RunningLevel();

// Runs from the bottom up, as "0x3,1x4", after a "?" when some are hidden; "." for none.
std::string DescribeStack(const StackComponent* stack);
// Its blockers by name, then its stack, joined by "+": "Grass+1x2".
std::string DescribeCell(const CellComponent& cell);
// The far row first, and "-" where there is no cell.
std::vector<std::vector<std::string>> DescribeRows();
// On one line: "0x3 . - / . Wood .".
std::string DescribeBoard();
// "0:4/10 Wood:1/2", naming coin goals by their kind.
std::string DescribeGoals();
// The board in columns, then the holder, the goals, the moves and the state.
std::string DescribeLevel();

}  // namespace brim
