/*
 * Switches or fades a canvas group between its two states.
 */
#include "interface/framework/overlay/overlay_ui_extensions.h"

#include "platform/draw/canvas.h"

namespace brim {

void SetActiveAndInteractableState(CanvasGroup& group, bool is_active) {
  group.SetAlpha(is_active ? 1 : 0).SetInteractable(is_active).SetBlocksRays(is_active);
}

Tween FadeToVisibleState(CanvasGroup& group, bool visible, float seconds, float delay, Action on_completed) {
  group.SetAlpha(visible ? 0 : 1).SetInteractable(false).SetBlocksRays(true);
  // The callback refers to the group, so the group must outlive the tween or the tween must be
  // killed first. The state is settled before `on_completed` runs.
  return tween::Fade(group, visible ? 1 : 0, seconds).SetDelay(delay).OnComplete([&group, visible, on_completed] {
    SetActiveAndInteractableState(group, visible);
    Invoke(on_completed);
  });
}

}  // namespace brim
