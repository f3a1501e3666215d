// The game's button: every click plays a sound and a haptic, and it can shrink while pressed.
#pragma once

#include <string>

#include "platform/services/device.h"
#include "platform/ui/button.h"

namespace brim {

struct UIButtonOptions {
  std::string click_sound_key = "Click";
  HapticPreset click_haptic_preset = HapticPreset::LightImpact;
  bool scale_animation = true;
  // Its node's scale while pressed; released, it returns to 1.
  float scale_animation_power = 0.94f;
};

class UIButton : public Button {
 public:
  explicit UIButton(UIButtonOptions options = {});

 protected:
  void Redraw(SelectionState state, bool instant) override;

 private:
  UIButtonOptions options_;
  bool scaled_ = false;
};

}  // namespace brim
