/*
 * Whenever the game state becomes Started, looks up the feature introduced at the player's level
 * and keeps a pointer to it.
 */
#include "core/settings/feature_service.h"

#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/player/player_service.h"
#include "core/settings/settings_service.h"

namespace brim {

void FeatureService::Init() { subscription_ = events::Subscribe(this, &FeatureService::OnGameStateUpdated); }

void FeatureService::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  if (event.game_state != EGameState::Started) return;
  const FlowBlueprint& flow = SettingsService::Instance()->GetFlowBlueprint();
  // Null when the level introduces nothing, which also clears the feature of the level before.
  feature_blueprint_ = flow.GetFeatureBlueprint(PlayerService::Instance()->GetLevel());
}

}  // namespace brim
