/*
 * Turns the level blueprint into live cells, gates, stacks and blockers, and writes the first two
 * into the board's own lists. The steps depend on each other: gates and contents look up their
 * cells through the board, so the cells must be there first. Nothing waits in between, and
 * BoardGeneratedEvent is published once all of it stands.
 */
#include "level/board/generate_board_strategy.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/levels/level_blueprint.h"
#include "core/levels/level_service.h"
#include "core/pools/pool_service.h"
#include "level/blockers/blocker_catalogue.h"
#include "level/board/board_controller.h"
#include "level/board/board_events.h"
#include "level/board/cell_component.h"
#include "level/holder/gate_component.h"
#include "level/stacks/stack_component.h"

namespace brim {
namespace {

// A second record for the same cell piles its coins on the first one's.
void PlaceCoins(CellComponent& cell, const LevelCellData& data) {
  // The stack is made on demand, so a cell whose records hold no coins has none, rather than an
  // empty one.
  if (!cell.GetStackComponent())
    cell.SetStackComponent(StackComponent::Spawn(cell.GetStackParent(), EStackPlace::Board));
  StackComponent& stack = *cell.GetStackComponent();
  for (const LevelItemData& run : data.level_item_data) {
    // Runs are added in the record's order: 2 of id 3 and then 1 of id 5 become AddItem(3),
    // AddItem(3), AddItem(5).
    for (int i = 0; i < run.count; ++i) stack.AddItem(run.id);
  }
  if (data.is_hidden) stack.SetAsHiddenCell();
}

}  // namespace

// The blueprint is dereferenced here, so a level must be loaded before the strategy is created.
GenerateBoardStrategy::GenerateBoardStrategy(BoardController& board)
    : board_(board), level_(*LevelService::Instance()->GetLevelBlueprint()) {}

void GenerateBoardStrategy::Execute() {
  GenerateCells();
  GenerateGates();
  GeneratePreCellData();
  events::Publish(BoardGeneratedEvent{board_});
}

void GenerateBoardStrategy::GenerateCells() {
  const Vec3 center = level_.GetCenter();
  board_.cell_components_.clear();
  for (const Vec2Int coordinate : level_.cell_coordinates) {
    CellComponent& cell = PoolService::Instance()->Spawn<CellComponent>(EPoolId::Cell, board_.GetCellsParent());
    // Subtracting the centre puts the level's middle at the parent's origin. With a centre of (2,
    // 0, 3), coordinate (0, 0) lands 2 spacings to the left and 3 down the board.
    cell.node().SetPosition((Vec3(coordinate.x, 0, coordinate.y) - center) * CommonTypes::CELL_SPACING);
    cell.Init(coordinate);
    board_.cell_components_.push_back(cell);
  }
}

void GenerateBoardStrategy::GenerateGates() {
  board_.gate_components_.clear();
  for (const int x : level_.GetUniqueXCoordinates()) {
    Cells lane;
    for (const Vec2Int coordinate : level_.GetCoordinates(x)) lane.push_back(board_.GetCellComponent(coordinate));
    // The gate hangs on the first cell of its lane. A lane has at least one, as its x was taken
    // from the level's coordinates, and front() must be read before the lane is moved away below.
    GateComponent& gate = PoolService::Instance()->Spawn<GateComponent>(EPoolId::Gate, lane.front()->node());
    gate.Init(std::move(lane));
    board_.gate_components_.push_back(gate);
  }
}

void GenerateBoardStrategy::GeneratePreCellData() {
  for (const LevelCellData& data : level_.level_cell_data) {
    CellComponent* cell = board_.GetCellComponent(data.coordinate);
    // Records that name a coordinate without a cell are skipped, here and in the blocker loop.
    if (cell && !data.level_item_data.empty()) PlaceCoins(*cell, data);
  }
  // After all coins, so that ice encloses those of its cell's later records too.
  for (const LevelCellData& data : level_.level_cell_data) {
    if (CellComponent* cell = board_.GetCellComponent(data.coordinate)) PlaceBlocker(board_, *cell, data);
  }
}

}  // namespace brim
