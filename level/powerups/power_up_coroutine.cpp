/*
 * Spends one unit of the player's stock and runs the power-up that needs no target, with its start
 * and completion events around the work.
 */
#include "level/powerups/power_up_coroutine.h"

#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/player/player_service.h"
#include "core/settings/power_up_blueprint.h"
#include "level/game/game_manager.h"
#include "level/holder/holder_controller.h"

namespace brim {

void APowerUpCoroutine::Spend() const {
  PlayerService::Instance()->ConsumeBooster(blueprint_.product_id, "gameplay", blueprint_.name);
}

Routine ShufflePowerUpCoroutine::Execute() {
  events::Publish(PowerUpUseStartedEvent{EPowerUp::Shuffle});
  GameManager::Instance()->GetHolderController().Shuffle();
  Spend();
  events::Publish(PowerUpUseCompletedEvent{.is_valid = false, .type = EPowerUp::Shuffle});
  // Nothing above suspends; this statement is what makes the function a coroutine.
  co_return;
}

}  // namespace brim
