// The base of the controls. A control takes touches over its node's whole rectangle, and on the graphics under it.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_handlers.h"

namespace brim {

enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public Component, public PressHandler {
 public:
  Selectable();

  // The control's own flag. Without it the control still blocks touches, but does not act and shows as Disabled.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // The flag, and every canvas group above allows it.
  virtual bool IsInteractable() const;
  // Groups do not count here: a screen that is still animating in does not look greyed out.
  SelectionState selection_state() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  // For looks that are not a subclass. Also raised when the control is enabled.
  Signal<SelectionState> state_changed;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The visual-state redraw; `instant` when the control has just been enabled.
  virtual void Redraw(SelectionState state, bool instant);
  bool CanAct() const { return IsActiveAndEnabled() && IsInteractable(); }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace brim
