#include "interface/powerups/ui_power_up_use_panel.h"

#include "core/camera/camera_manager.h"
#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/powerups/power_up_screen_layouts.h"
#include "level/game/game_manager.h"

namespace brim {
namespace {

// The board's frame and the blockers are on the default layer.
constexpr LayerMask kLayerMask = MaskOf(kDefaultLayer) | MaskOf(CommonTypes::LAYER_CELL) |
                                 MaskOf(CommonTypes::LAYER_BOARD_STACK) | MaskOf(CommonTypes::LAYER_BOARD_ITEM);

}  // namespace

UIPowerUpUsePanel* UIPowerUpUsePanel::Of(EPowerUp type) {
  const OverlayUIManager& overlays = *OverlayUIManager::Instance();
  if (type == EPowerUp::Cannon) return overlays.GetOverlayUIOrNull<UICannonUsePanel>();
  if (type == EPowerUp::Hammer) return overlays.GetOverlayUIOrNull<UIHammerUsePanel>();
  if (type == EPowerUp::Magnet) return overlays.GetOverlayUIOrNull<UIMagnetUsePanel>();
  return nullptr;
}

UIPowerUpUsePanel::UIPowerUpUsePanel(std::string_view art, std::string_view title, std::string_view instruction) {
  BuildPowerUpUseLayout(*this, art, title, instruction);
}

void UIPowerUpUsePanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  CameraManager::Instance()->HighlightLayers(kLayerMask);
  is_highlighting_ = true;
  state_changes_ = events::Subscribe<GameStateUpdatedEvent>([this](const auto&) {
    if (IsVisible()) Hide({}, /*immediately=*/true);
  });
}

void UIPowerUpUsePanel::Hide(Action on_completed, bool immediately) {
  OverlayUIScreenBase::Hide(std::move(on_completed), immediately);
  state_changes_.Reset();
}

// The board would be drawn over the screen that takes its place. It never comes back: the use has been cancelled.
void UIPowerUpUsePanel::SuspendToBackground(Action on_completed) {
  RestoreCameras();
  OverlayUIScreenBase::SuspendToBackground(std::move(on_completed));
}

void UIPowerUpUsePanel::ClearFromQueue() {
  state_changes_.Reset();
  OverlayUIScreenBase::ClearFromQueue();
}

void UIPowerUpUsePanel::OnHideCompleted() {
  OverlayUIScreenBase::OnHideCompleted();
  RestoreCameras();
}

void UIPowerUpUsePanel::RestoreCameras() {
  // The cameras may have gone with their scene.
  if (std::exchange(is_highlighting_, false) && GameManager::Instance()) CameraManager::Instance()->RestoreHighlights();
}

}  // namespace brim
