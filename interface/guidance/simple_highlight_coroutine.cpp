/*
 * Brings the description panel up, lights the chosen layers, then waits for the panel to go before
 * the header returns. The flag is_killed_, set by the power-up event, both releases the
 * level-start queue and ends a highlight that can't be skipped. Execute leaves the lit layers to
 * OnDestroy, which puts them back.
 */
#include "interface/guidance/simple_highlight_coroutine.h"

#include "core/camera/camera_manager.h"
#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/settings/highlight_blueprint.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/guidance/highlight_panels.h"
#include "interface/guidance/ui_simple_highlight_panel.h"
#include "interface/hud/game_user_interface_manager.h"

namespace brim {

SimpleHighlightCoroutine::SimpleHighlightCoroutine(const SimpleHighlightBlueprint& blueprint)
    : simple_highlight_blueprint_(blueprint) {
  // Listens from construction on, so a power-up used while the panel still waits in the overlay
  // queue counts too: the unskippable wait in Execute then passes at once.
  Keep(events::Subscribe<PowerUpUseStartedEvent>([this](const auto&) { is_killed_ = true; }));
}

Routine SimpleHighlightCoroutine::Execute() {
  const SimpleHighlightBlueprint& blueprint = simple_highlight_blueprint_;
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  simple_highlight_panel_ = overlays.GetOverlayUIOrNull<UISimpleHighlightPanel>();
  if (!CameraManager::Instance()->GetMainCamera() || !simple_highlight_panel_) co_return;
  UISimpleHighlightPanel& panel = *simple_highlight_panel_;

  panel.SetSkipText(blueprint.skip_text);
  panel.SetDescriptionText(blueprint.description_text);
  overlays.TryShowOverlayUIOrAddOnQueue(&panel, true, false);
  // The request may only have queued the panel; the layers must not light up while another screen
  // is still in front.
  co_await Until([&panel] { return panel.IsVisible(); });

  CameraManager::Instance()->HighlightLayers(blueprint.layer_mask);
  is_highlighting_ = true;
  if (blueprint.disable_in_game_header) FadeHeader(false);

  if (blueprint.player_can_skip) {
    co_await Seconds(blueprint.skip_delay_duration);
    panel.EnableSkipButton();
  } else {
    co_await Until([this] { return is_killed_; });
    overlays.TryHideOverlayUIOrRemoveFromQueue(&panel, {}, false);
  }
  co_await Until([&panel] { return !panel.IsVisible(); });
  if (blueprint.disable_in_game_header) FadeHeader(true);
}

// A panel suspended under another screen must not come back without its routine.
void SimpleHighlightCoroutine::OnDestroy() {
  CloseAtOnce(simple_highlight_panel_);
  // The cameras may have gone with their scene.
  if (std::exchange(is_highlighting_, false)) {
    if (CameraManager* cameras = CameraManager::Existing()) cameras->RestoreHighlights();
  }
}

void SimpleHighlightCoroutine::FadeHeader(bool state) const {
  if (const GameUserInterfaceManager* hud = GameUserInterfaceManager::Instance()) {
    hud->UpdateHeaderCanvasState(state, true);
  }
}

}  // namespace brim
