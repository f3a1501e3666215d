/*
 * Turns a short board notation into a level file, starts the game in it, and plays it through the
 * holder and the level player. Open must come first, as the other helpers reach into the running
 * level. Throw settles the board before it returns, while UsePowerUp settles only before it acts.
 */
#include "tests/support/level_test.h"

#include "core/input/input_service.h"
#include "core/levels/level_service.h"
#include "core/player/player_service.h"
#include "core/routines/coroutine_service.h"
#include "core/settings/feature_service.h"
#include "core/settings/flow_blueprint.h"
#include "level/board/board_controller.h"
#include "level/holder/holder_controller.h"
#include "level/powerups/power_up_catalogue.h"
#include "level/stacks/stack_component.h"

namespace brim {
namespace {

std::string LevelText(std::string_view rows, std::string_view fields) {
  std::string text = R"({"Board": [")";
  // Each slash closes one JSON string and opens the next, so "0x4 . / . ." becomes the rows "0x4 .
  // " and " . .".
  for (const char letter : rows) text += letter == '/' ? R"(", ")" : std::string(1, letter);
  text += R"("])";
  // A plain text search: the name found anywhere in the fields, even inside a value, counts as set
  // and holds back the default goal.
  const auto sets = [&](std::string_view field) { return fields.find(field) != std::string_view::npos; };
  if (!sets("LevelGoalData") && !sets("RainbowCoinCounter")) text += R"(, "LevelGoalData": {"11": 999})";
  if (!fields.empty()) text += fmt::format(", {}", fields);
  return text + "}";
}

}  // namespace

void LevelTest::Open(std::string_view rows, std::string_view fields) {
  if (IsRunning()) Kill();
  StartInLevel(LevelText(rows, fields));
  // The level stands in for the campaign's level at the player's place, whose announcement is not this level's.
  if (FeatureService::Instance()->IsActive()) {
    RunUntil([this] { return CanTap("Continue"); }, "the announcement");
    Tap("Continue");
    RunUntil([] { return InputService::Instance()->IsEnable(); }, "the level after its announcement");
  }
}

void LevelTest::Hold(std::string_view stack) {
  StackComponent& held = *holder().GetCurrentStack();
  held.RemoveItems();
  for (const auto letters : stack | std::views::split(',')) {
    const std::string run(letters.begin(), letters.end());
    const std::size_t times = run.find('x');
    // For "0x3", stoi reads base ten and stops at the x, giving item 0, and the count after it is
    // 3. A run without an x, such as "5", is a single coin. Runs are added in the order written.
    held.AddItems(std::vector(times == std::string::npos ? 1 : std::stoi(run.substr(times + 1)), std::stoi(run)));
  }
}

void LevelTest::Throw(int column, std::string_view stack) {
  if (!stack.empty()) Hold(stack);
  // A refusal is recorded without ending the test, so settling still follows.
  EXPECT_TRUE(player_.Throw(column)) << "column " << column << " refused the stack:\n" << DescribeLevel();
  Settle();
}

void LevelTest::UsePowerUp(EPowerUp type, Vec2Int coordinate) {
  Settle();
  PlayerService::Instance()->GivePowerUp(type, "test");
  const PowerUpBlueprint& blueprint = *LevelService::Instance()->GetFlowBlueprint().GetPowerUpBlueprint(type);
  // The coroutine starts before the tap, so that it is there to receive the cell as its target.
  CoroutineService::Instance()->Run(MakePowerUpCoroutine(blueprint));
  player_.TapCell(coordinate);
}

std::string LevelTest::CurrentStack() { return DescribeStack(holder().GetCurrentStack()); }

std::string LevelTest::NextStack() { return DescribeStack(holder().GetNextStack()); }

CellComponent& LevelTest::cell(int x, int y) {
  CellComponent* found = board().GetCellComponent({x, y});
  // Throws rather than hand out a null reference, so a wrong coordinate fails the test with its
  // numbers.
  if (!found) throw std::out_of_range(fmt::format("the board has no cell {},{}", x, y));
  return *found;
}

}  // namespace brim
