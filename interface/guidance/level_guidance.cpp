#include "interface/guidance/level_guidance.h"

#include "core/settings/highlight_blueprint.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/guidance/highlight_manager.h"
#include "interface/guidance/highlight_service.h"
#include "interface/guidance/tutorial_service.h"
#include "interface/guidance/ui_tutorial_rv_panel.h"

namespace brim {
namespace {

// A screen that is only queued is not waited for: it follows through the overlay queue. The slot locks itself again
// when its level starts, which a retry may not have told it yet.
Routine AnnounceThirdStack(const SimpleHighlightBlueprint& highlight) {
  co_await NextFrame();
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  UITutorialRVPanel& panel = *overlays.GetOverlayUIOrNull<UITutorialRVPanel>();
  panel.Setup(highlight);
  overlays.TryShowOverlayUIOrAddOnQueue(&panel, true, false);
  co_await Until([&panel] { return !panel.IsVisible(); });
}

}  // namespace

bool LevelGuidance::HasHighlights() const { return !HighlightService::Instance()->GetHighlightBlueprints().empty(); }

// The list is the one picked when the level started; a later start replaces the queue and this with it.
Routine LevelGuidance::RunHighlights() {
  const std::vector<const AHighlightBlueprint*> highlights = HighlightService::Instance()->GetHighlightBlueprints();
  for (const AHighlightBlueprint* highlight : highlights) {
    if (highlight->type == EHighlight::Default) {
      HighlightManager::Instance()->Run(highlight);
      co_await Until([] { return !HighlightManager::Instance()->IsRunning(); });
    } else if (const auto* simple = dynamic_cast<const SimpleHighlightBlueprint*>(highlight)) {
      co_await AnnounceThirdStack(*simple);
    }
  }
}

void LevelGuidance::TryExecuteTutorial() { TutorialService::Instance()->TryExecute(); }

}  // namespace brim
