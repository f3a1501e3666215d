/*
 * Picks the highlight list afresh each time play starts; other game states leave the last list in
 * place.
 */
#include "interface/guidance/highlight_service.h"

#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/player/player_service.h"
#include "core/settings/settings_service.h"

namespace brim {

void HighlightService::Init() {
  subscription_ = events::Subscribe(this, &HighlightService::OnGameStateUpdated);
  ILevelStartGuidance::Connect(&level_guidance_);
}

void HighlightService::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  if (event.game_state != EGameState::Started) return;
  const FlowBlueprint& flow = SettingsService::Instance()->GetFlowBlueprint();
  // The flow counts levels one higher than the player service: a stored 4 asks for level 5.
  highlight_blueprints_ = flow.GetHighlightBlueprints(PlayerService::Instance()->GetLevel() + 1);
}

}  // namespace brim
