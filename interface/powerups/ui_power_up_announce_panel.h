// Introduces a power-up on the level that unlocks it. However it is closed, each showing gives the player one.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/powerups/power_up_screen_layouts.h"

namespace brim {

struct PowerUpBlueprint;

class UIPowerUpAnnouncePanel : public OverlayUIScreenBase {
 public:
  UIPowerUpAnnouncePanel();

  void Init() override;
  // The blueprint belongs to the level flow and outlives the screen.
  void Setup(const PowerUpBlueprint& blueprint);
  void Show(Action on_completed = {}) override;
  void Hide(Action on_completed = {}, bool immediately = false) override;

 private:
  void OnVisualStateUpdated(bool state) override;

  PowerUpAnnounceLayout layout_;
  const PowerUpBlueprint* power_up_blueprint_ = nullptr;
  bool owes_gift_ = false;
};

}  // namespace brim
