/*
 * Turns a highlight's settings into the routine for their concrete kind and hands it to the single
 * slot, which the level-start queue then polls through IsRunning.
 */
#include "interface/guidance/highlight_manager.h"

#include "core/settings/highlight_blueprint.h"
#include "interface/guidance/advance_highlight_coroutine.h"
#include "interface/guidance/simple_highlight_coroutine.h"

namespace brim {

void HighlightManager::Run(const AHighlightBlueprint* highlight_blueprint) {
  // Cancelled before the kind is known, so a null or unknown blueprint still ends the highlight
  // that was running.
  highlight_coroutine_.Cancel();
  if (const auto* simple = dynamic_cast<const SimpleHighlightBlueprint*>(highlight_blueprint)) {
    highlight_coroutine_.Run(std::make_shared<SimpleHighlightCoroutine>(*simple));
  } else if (const auto* advance = dynamic_cast<const AdvanceHighlightBlueprint*>(highlight_blueprint)) {
    highlight_coroutine_.Run(std::make_shared<AdvanceHighlightCoroutine>(*advance));
  }
}

bool HighlightManager::IsRunning() const {
  return highlight_coroutine_ && highlight_coroutine_->HoldInGamePanelQueue();
}

// The runner outlives the scene, whose camera and display the highlight works on.
void HighlightManager::OnDestroy() { highlight_coroutine_.Cancel(); }

}  // namespace brim
