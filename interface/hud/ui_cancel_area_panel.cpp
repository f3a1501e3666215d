/*
 * Shows the drop zone from the start of a holder's move until its end, and marks it while the
 * finger is over it. Hover grows the container, swaps the two colours and turns the holder's
 * preview off, then undoes all three when the finger leaves. Once the panel has finished hiding,
 * its look is reset for the next drag.
 */
#include "interface/hud/ui_cancel_area_panel.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/sound/feedback.h"
#include "interface/framework/kit/theme.h"
#include "level/game/game_manager.h"
#include "level/holder/holder_controller.h"
#include "level/holder/holder_events.h"
#include "platform/draw/image.h"

namespace brim {
namespace {

constexpr float kHoverScale = 1.15f;
constexpr float kHoverSeconds = 0.15f;
constexpr Color kActiveBackgroundColor = theme::kStop;
constexpr Color kDeactiveBackgroundColor = Color::Hex(0x5a1f52);

}  // namespace

UICancelAreaPanel::UICancelAreaPanel(Parts parts) : UIPanel(false), parts_(parts) { Paint(false); }

void UICancelAreaPanel::Init() {
  UIPanel::Init();
  Keep(events::Subscribe<HolderMoveStartedEvent>([this](const auto&) {
    parts_.container_parent.SetActive(true);
    UpdateVisualState(true, true);
  }));
  // The words go at once: fading, they would lie over the power-up bar that fades back in beneath them.
  Keep(events::Subscribe<HolderMoveCompletedEvent>([this](const auto&) {
    parts_.container_parent.SetActive(false);
    UpdateVisualState(false, true);
  }));
}

void UICancelAreaPanel::Hover(bool is_over) {
  // A pointer event that comes while the panel is off must not switch the preview or play the
  // sound.
  if (!GetState()) return;
  // A quick enter and exit would otherwise leave two tweens pulling at the same scale.
  tween::Kill(*this, true);
  tween::Scale(parts_.container_parent, is_over ? kHoverScale : 1, kHoverSeconds).SetId(*this);
  Paint(is_over);
  GameManager::Instance()->GetHolderController().UpdatePreviewState(!is_over);
  PlayFeedback(CommonTypes::SFX_CANCEL_AREA);
}

void UICancelAreaPanel::OnVisualStateUpdatedCompleted(bool state) {
  // After showing, nothing is reset, as the finger may already be over the area.
  if (state) return;
  tween::Kill(*this, true);
  parts_.container_parent.SetScale(1);
  Paint(false);
}

void UICancelAreaPanel::Paint(bool is_over) const {
  parts_.outline_image.SetColor(is_over ? kDeactiveBackgroundColor : kActiveBackgroundColor);
  parts_.background_image.SetColor(is_over ? kActiveBackgroundColor : kDeactiveBackgroundColor);
}

}  // namespace brim
