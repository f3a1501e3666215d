#include "interface/guidance/tutorial_service.h"

#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/player/player_service.h"
#include "core/routines/coroutine_service.h"
#include "core/settings/settings_service.h"
#include "interface/guidance/tutorial_coroutine.h"

namespace brim {

void TutorialService::Init() { subscription_ = events::Subscribe(this, &TutorialService::OnGameStateUpdated); }

// Every start and retry drops what is left of the last level's tutorial, which ends at once without completing.
void TutorialService::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  if (event.game_state != EGameState::Started) return;
  if (std::shared_ptr<TutorialCoroutine> running = std::move(tutorial_coroutine_)) {
    completion_.Reset();
    cancellation_.Reset();
    CoroutineService::Instance()->Cancel(running);
  }
  const FlowBlueprint& flow = SettingsService::Instance()->GetFlowBlueprint();
  tutorial_blueprint_ = flow.GetTutorialBlueprint(PlayerService::Instance()->GetLevel() + 1);
}

void TutorialService::TryExecute() {
  if (!tutorial_blueprint_) return;
  tutorial_coroutine_ = std::make_shared<TutorialCoroutine>(*tutorial_blueprint_);
  // Forgotten however it ends, so that it is never cancelled twice.
  const auto forget = [this](ACoroutine&) {
    completion_.Reset();
    cancellation_.Reset();
    tutorial_coroutine_.reset();
  };
  completion_ = tutorial_coroutine_->OnCompleted.Subscribe(forget);
  cancellation_ = tutorial_coroutine_->OnCanceled.Subscribe(forget);
  CoroutineService::Instance()->Run(tutorial_coroutine_);
}

bool TutorialService::IsActive() const { return tutorial_coroutine_ && tutorial_coroutine_->GetCurrentStep(); }

const TutorialStep* TutorialService::GetCurrentTutorialStep() const {
  return tutorial_coroutine_ ? tutorial_coroutine_->GetCurrentStep() : nullptr;
}

}  // namespace brim
