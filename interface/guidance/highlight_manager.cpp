#include "interface/guidance/highlight_manager.h"

#include "core/routines/coroutine_service.h"
#include "core/settings/highlight_blueprint.h"
#include "interface/guidance/advance_highlight_coroutine.h"
#include "interface/guidance/simple_highlight_coroutine.h"

namespace brim {

void HighlightManager::Run(const AHighlightBlueprint* highlight_blueprint) {
  if (std::shared_ptr<AHighlightCoroutine> running = std::move(highlight_coroutine_)) {
    completion_.Reset();
    cancellation_.Reset();
    CoroutineService::Instance()->Cancel(running);
  }
  if (const auto* simple = dynamic_cast<const SimpleHighlightBlueprint*>(highlight_blueprint)) {
    highlight_coroutine_ = std::make_shared<SimpleHighlightCoroutine>(*simple);
  } else if (const auto* advance = dynamic_cast<const AdvanceHighlightBlueprint*>(highlight_blueprint)) {
    highlight_coroutine_ = std::make_shared<AdvanceHighlightCoroutine>(*advance);
  } else {
    return;
  }
  // Forgotten however it ends: one cancelled with its level must not hold the next one's queue.
  const auto forget = [this](ACoroutine&) {
    completion_.Reset();
    cancellation_.Reset();
    highlight_coroutine_.reset();
  };
  completion_ = highlight_coroutine_->OnCompleted.Subscribe(forget);
  cancellation_ = highlight_coroutine_->OnCanceled.Subscribe(forget);
  CoroutineService::Instance()->Run(highlight_coroutine_);
}

bool HighlightManager::IsRunning() const {
  return highlight_coroutine_ && highlight_coroutine_->HoldInGamePanelQueue();
}

// The runner outlives the scene, whose camera and display the highlight works on.
void HighlightManager::OnDestroy() {
  completion_.Reset();
  cancellation_.Reset();
  if (std::shared_ptr<AHighlightCoroutine> running = std::move(highlight_coroutine_)) {
    if (CoroutineService* routines = CoroutineService::Instance()) routines->Cancel(running);
  }
}

}  // namespace brim
