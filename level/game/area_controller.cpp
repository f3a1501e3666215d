/*
 * Refits the play area each time the game state becomes Started. The pieces go back to scale 1 and
 * to their resting places, the level is measured in world units, and one factor is worked out for
 * both axes. That factor is kept engine-wide, so ScaleFactor can be asked without a controller at
 * hand.
 */
#include "level/game/area_controller.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/levels/level_service.h"
#include "level/board/board_controller.h"
#include "level/game/game_manager.h"
#include "level/holder/holder_controller.h"
#include "platform/engine.h"
#include "platform/particles/particle_system.h"

namespace brim {
namespace {

constexpr Vec3 kHolderPosition{0, 0, 0.5f};

struct PlayAreaScale {
  float factor = 0;
};

}  // namespace

float AreaController::ScaleFactor() { return Engine::Global<PlayAreaScale>().factor; }

void AreaController::Init() { Keep(events::Subscribe(this, &AreaController::OnGameStateUpdated)); }

void AreaController::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  if (event.game_state == EGameState::Win) parts_.confetti_particle.Play();
  if (event.game_state == EGameState::Started) Fit();
}

void AreaController::Fit() {
  // The bounds are taken in the world, so the last level's scale has to go first or it would count
  // twice.
  parts_.root.SetScale(1);
  GameManager::Instance()->GetHolderController().node().SetPosition(kHolderPosition);
  parts_.next_stack_parent.SetPosition({-kSideAnchorX, 0, kSideAnchorZ});
  parts_.reward_stack_parent.SetPosition({kSideAnchorX, 0, kSideAnchorZ});

  const Bounds bounds = GetBounds();
  OnMeasured(bounds);
  // Read only after OnMeasured, whose listeners may have just resized the safe area.
  const Vec3 room = parts_.safe_area.scale();
  // The tighter axis decides: room 10 by 12 for bounds 8 by 16 gives 1.25 and 0.75, so 0.75 unless
  // the cap is lower. The holder's cube keeps both sizes at 1 or more, so neither division is by
  // zero.
  const float scale = std::min({room.x / bounds.size.x, room.z / bounds.size.z, CommonTypes::MAX_SCALE_FACTOR});
  Engine::Global<PlayAreaScale>().factor = scale;
  parts_.root.SetScale(scale).SetPosition({0, 0, -room.z / 2});
  OnFitted(bounds);
}

Bounds AreaController::GetBounds() const {
  const GameManager& game = *GameManager::Instance();
  const LevelBlueprint& level = *LevelService::Instance()->GetLevelBlueprint();
  const Node& cells = game.GetBoardController().GetCellsParent();

  Vec3 min = cells.WorldPosition();
  Vec3 max = min;
  const auto include_cube_at = [&](Vec3 point) {
    min = glm::min(min, point - 0.5f);
    max = glm::max(max, point + 0.5f);
  };
  const Vec3 center = level.GetCenter();
  for (const Vec2Int cell : level.cell_coordinates) {
    include_cube_at(cells.ToWorld((Vec3(cell.x, 0, cell.y) - center) * CommonTypes::CELL_SPACING));
  }
  if (level.bounds_offset != Vec3(0)) include_cube_at(cells.ToWorld(level.bounds_offset));
  include_cube_at(game.GetHolderController().GetCurrentStackParent().WorldPosition());
  return {(min + max) / 2.0f, max - min};
}

}  // namespace brim
