/*
 * Fades a panel in or out and destroys its node once it has closed, so the next Instance call
 * builds a new one.
 */
#include "interface/framework/ui_singleton_panel.h"

#include "core/storage/resource_service.h"
#include "interface/framework/ui_panel.h"
#include "platform/draw/canvas.h"

namespace brim {

UISingletonPanelBase::UISingletonPanelBase(int canvas_order)
    : canvas_group_(node().Add<CanvasGroup>(0.0f).SetBlocksRays(false)) {
  node().Add<Canvas>(canvas_order);
}

bool UISingletonPanelBase::CanBeBuilt() { return ResourceService::Instance() != nullptr; }

void UISingletonPanelBase::UpdateVisualState(bool state, bool with_animation) {
  // state_ starts false, so closing a panel that was never opened ends here and leaves it built.
  if (std::exchange(state_, state) == state) return;
  tween::Kill(PanelFadeId(*this));
  if (!with_animation) return Complete(state);

  tween::Fade(canvas_group_, state ? 1 : 0, UIPanel::kFadeSeconds)
      .SetId(PanelFadeId(*this))
      .OnStart([this, state] {
        OnVisualStateUpdateStarted(state);
        // Touches are blocked from the start of the opening and, on closing, until the node is
        // destroyed.
        if (state) canvas_group_.SetBlocksRays(true);
      })
      .OnComplete([this, state] { Complete(state); });
}

void UISingletonPanelBase::Kill() { node().Destroy(); }

void UISingletonPanelBase::Complete(bool state) {
  OnVisualStateUpdateCompleted(state);
  if (state) {
    canvas_group_.SetAlpha(1).SetBlocksRays(true);
  } else {
    Kill();
  }
}

}  // namespace brim
