/*
 * Reseeds the generator with the open level's seed each time the game state turns to Started; with
 * no level open, the sequence runs on.
 */
#include "core/levels/random_service.h"

#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/levels/level_service.h"

namespace brim {

void RandomService::Init() {
  subscription_ = events::Subscribe<GameStateUpdatedEvent>([this](const auto& event) {
    const LevelBlueprint* level = LevelService::Instance()->GetLevelBlueprint();
    if (level && event.game_state == EGameState::Started) UpdateSeed(level->seed);
  });
}

}  // namespace brim
