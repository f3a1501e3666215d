/*
 * Looks up the level's tutorial when the game enters Started and keeps it until TryExecute() runs
 * it as a coroutine. The blueprint is a plain pointer, null when there is nothing to run. Progress
 * is not stored here: both queries ask the coroutine for its step, so they answer "none" once it
 * is gone.
 */
#include "interface/guidance/tutorial_service.h"

#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/player/player_service.h"
#include "core/settings/settings_service.h"
#include "interface/guidance/tutorial_coroutine.h"

namespace brim {

void TutorialService::Init() { subscription_ = events::Subscribe(this, &TutorialService::OnGameStateUpdated); }

// Every start and retry drops what is left of the last level's tutorial, which ends at once without completing.
void TutorialService::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  if (event.game_state != EGameState::Started) return;
  tutorial_coroutine_.Cancel();
  const FlowBlueprint& flow = SettingsService::Instance()->GetFlowBlueprint();
  // The lookup takes the stored level plus one: a GetLevel() of 4 asks for level 5.
  tutorial_blueprint_ = flow.GetTutorialBlueprint(PlayerService::Instance()->GetLevel() + 1);
}

void TutorialService::TryExecute() {
  if (!tutorial_blueprint_) return;
  tutorial_coroutine_.Run(std::make_shared<TutorialCoroutine>(*tutorial_blueprint_));
}

bool TutorialService::IsActive() const { return tutorial_coroutine_ && tutorial_coroutine_->GetCurrentStep(); }

const TutorialStep* TutorialService::GetCurrentTutorialStep() const {
  return tutorial_coroutine_ ? tutorial_coroutine_->GetCurrentStep() : nullptr;
}

}  // namespace brim
