/*
 * Fades a panel's canvas group in and out, or switches it at once; both ways call the started and
 * completed hooks around the change.
 */
#include "interface/framework/ui_panel.h"

#include "platform/draw/canvas.h"

namespace brim {

CanvasGroup& CanvasGroupOn(Node& node) {
  CanvasGroup* group = node.Get<CanvasGroup>();
  return group ? *group : node.Add<CanvasGroup>();
}

UIPanel::UIPanel(bool starts_open) : canvas_group_(CanvasGroupOn(node())) {
  if (!starts_open) canvas_group_.SetAlpha(0).SetBlocksRays(false);
}

// An alpha of 0.5 counts as closed.
void UIPanel::Init() { state_ = Approximately(canvas_group_.alpha(), 1); }

void UIPanel::Open(bool with_animation) {
  UpdateVisualState(true, with_animation);
  // Without animation the completed hook has already run by now; with it, the fade has yet to
  // finish.
  OnOpening();
}

void UIPanel::Close(bool with_animation) { UpdateVisualState(false, with_animation); }

void UIPanel::UpdateVisualState(bool state, bool with_animation) {
  state_ = state;
  const TweenId fade_id = PanelFadeId(*this);
  tween::Kill(fade_id);

  if (!with_animation) {
    OnVisualStateUpdatedStarted(state);
    delayed_state_ = state;
    canvas_group_.SetAlpha(state ? 1 : 0).SetBlocksRays(state);
    OnVisualStateUpdatedCompleted(state);
    return;
  }

  tween::Sequence(*this)
      .SetId(fade_id)
      .Append(tween::Fade(canvas_group_, state ? 1 : 0, kFadeSeconds))
      .OnStart([this, state] {
        // Closing lets touches through from the start of the fade; opening blocks them only at its
        // end.
        if (!state) canvas_group_.SetBlocksRays(false);
        OnVisualStateUpdatedStarted(state);
      })
      .OnComplete([this, state] {
        if (state) {
          canvas_group_.SetBlocksRays(true);
          OnOpened();
        } else {
          OnClosed();
        }
        // Set after OnOpened and OnClosed, which therefore still read the old GetDelayedState.
        delayed_state_ = state;
        OnVisualStateUpdatedCompleted(state);
      });
}

}  // namespace brim
