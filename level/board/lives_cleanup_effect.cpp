/*
 * Runs a visible sweep and the clearing of rows side by side. The event handler places the broom
 * and starts a routine that publishes one event for each coordinate, at the pace of the broom.
 * Board jobs are held from the start of that routine until its last column is done.
 */
#include "level/board/lives_cleanup_effect.h"

#include <algorithm>

#include "core/events/event_service.h"
#include "core/events/lives_events.h"
#include "core/levels/level_blueprint.h"
#include "core/levels/level_service.h"
#include "level/board/board_controller.h"
#include "level/board/broom.h"
#include "level/board/cell_component.h"

namespace brim {

LivesCleanupEffect::LivesCleanupEffect(BoardController& board)
    : board_(board), broom_(node().AddChild("Broom").SetActive(false).Add<Broom>()) {}

void LivesCleanupEffect::Init() { Keep(events::Subscribe(this, &LivesCleanupEffect::OnClearRows)); }

void LivesCleanupEffect::Stop() {
  StopAllRoutines();
  broom_.node().SetActive(false);
}

void LivesCleanupEffect::OnClearRows(const LivesKeepPlayingGrantClearRowsEvent& event) {
  const LevelBlueprint& level = *LevelService::Instance()->GetLevelBlueprint();
  const auto [min_x, max_x] = std::ranges::minmax(level.GetUniqueXCoordinates());
  const Vec2Int start = level.GetBottomLeftCoordinate();

  // Sweep counts columns from its parent, so this node moves to the start cell and the columns are
  // passed relative to it.
  node().SetWorldPosition(board_.GetCellComponent(start)->node().WorldPosition());
  broom_.Sweep(min_x - start.x, max_x - start.x, event.rows_cleared);
  // The last row is included: starting at y = 0, 3 cleared rows give 0 to 2.
  StartRoutine(SendBrimtowerDustedOffEvents(min_x, max_x, start.y, start.y + event.rows_cleared - 1));
}

Routine LivesCleanupEffect::SendBrimtowerDustedOffEvents(int min_x, int max_x, int min_y, int max_y) {
  // The player may throw already, but no merge may work on stacks that are about to be swept away.
  board_.HoldJobs();
  co_await Seconds(Broom::kArriveSeconds);
  for (int x = min_x; x <= max_x; ++x) {
    // The whole rectangle is named, including coordinates where the level has no cell. The third
    // column is due after 0.33 + 2 * 0.18 = 0.69 seconds.
    for (int y = min_y; y <= max_y; ++y) events::Publish(LivesBrimtowerDustedOffEvent{{x, y}});
    co_await Seconds(Broom::kColumnSeconds);
  }
  // The hold goes first, so that the check does not run under it.
  board_.ReleaseJobs();
  board_.CheckGameState();
}

}  // namespace brim
