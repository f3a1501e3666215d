// A control that is clicked. It has no look, sound or motion of its own.
#pragma once

#include "platform/ui/selectable.h"

namespace brim {

class Button : public Selectable {
 public:
  // Raises `clicked` if the button is active, enabled and interactable.
  void Click();
  void OnPointerClick(const PointerEvent&) override { Click(); }

  Signal<> clicked;
};

}  // namespace brim
