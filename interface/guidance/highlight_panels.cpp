/*
 * Asks the overlay manager where a panel stands, for routines that close or reshow one.
 */
#include "interface/guidance/highlight_panels.h"

#include "interface/framework/overlay/overlay_ui_manager.h"

namespace brim {

void CloseAtOnce(OverlayUIScreenBase* panel) {
  OverlayUIManager* overlays = OverlayUIManager::Instance();
  // During teardown the panel or the manager may be gone already.
  if (panel && overlays && overlays->IsOverlayUIOnQueueOrVisible(panel)) {
    overlays->TryHideOverlayUIOrRemoveFromQueue(panel, {}, true);
  }
}

bool IsAway(const OverlayUIScreenBase& panel) {
  return !OverlayUIManager::Instance()->IsOverlayUIOnQueueOrVisible(&panel) && !panel.IsHiding();
}

}  // namespace brim
