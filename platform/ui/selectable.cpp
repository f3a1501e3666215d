/*
 * Remembers whether a press is held and derives the shown state from that and the control's own
 * flag. A press counts only if the control can act when it lands. Changes of look go through
 * Redraw, whose base version just raises `state_changed`.
 */
#include "platform/ui/selectable.h"

#include "platform/draw/canvas.h"
#include "platform/ui/hit_test.h"

namespace brim {

Selectable::Selectable() {
  if (!node().Get<HitArea>()) node().Add<HitArea>();
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  // A control that is off is redrawn by OnEnable instead.
  if (IsActiveAndEnabled()) Redraw(selection_state(), false);
}

bool Selectable::IsInteractable() const {
  for (const Node* above = &node(); above; above = above->parent()) {
    // The walk starts at the control's own node; a disabled group is passed over.
    const CanvasGroup* group = above->Get<CanvasGroup>();
    if (group && group->enabled() && !group->interactable()) return false;
  }
  return interactable_;
}

SelectionState Selectable::selection_state() const {
  // Disabled wins over a press that is still held.
  if (!interactable_) return SelectionState::Disabled;
  return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  pressed_ = CanAct();
  if (pressed_) Redraw(selection_state(), false);
}

void Selectable::OnPointerUp(const PointerEvent&) {
  if (std::exchange(pressed_, false)) Redraw(selection_state(), false);
}

void Selectable::OnEnable() { Redraw(selection_state(), true); }

// The release will not reach a control that is switched off under the finger.
void Selectable::OnDisable() {
  if (std::exchange(pressed_, false) && !IsDestroyed()) Redraw(selection_state(), true);
}

void Selectable::Redraw(SelectionState state, bool /*instant*/) { state_changed(state); }

}  // namespace brim
