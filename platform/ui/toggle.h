// A control that is on or off, and a group that keeps one of its toggles on.
#pragma once

#include <vector>

#include "platform/ui/selectable.h"

namespace brim {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  explicit Toggle(bool is_on = false) : is_on_(is_on) {}

  bool is_on() const { return is_on_; }
  // Switching on switches the rest of the group off first; the one that is on in a group cannot be switched off.
  void SetOn(bool is_on);
  void SetOnWithoutNotify(bool is_on);
  void SetGroup(ToggleGroup& group);

  // Flips the toggle if it is active, enabled and interactable.
  virtual void Submit();
  void OnPointerClick(const PointerEvent&) override;

  Signal<bool> value_changed;

 private:
  void Set(bool is_on, bool notify);
  void Flip();

  bool is_on_;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace brim
