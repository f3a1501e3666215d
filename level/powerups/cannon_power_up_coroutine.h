// The cannon clears one column. The holder slides out of its way, and its ball hits every cell in turn: the blockers
// first, then the coins, unless a locker still stands there.
#pragma once

#include "level/powerups/targeted_power_up_coroutine.h"

namespace brim {

class CannonComponent;

class CannonPowerUpCoroutine final : public ATargetedPowerUpCoroutine {
 public:
  explicit CannonPowerUpCoroutine(const PowerUpBlueprint& blueprint)
      : ATargetedPowerUpCoroutine(blueprint, "cannonUsePanel") {}

 private:
  void OnPanelClosed() const override;
  Routine PlayEffect(Ref<CellComponent> target) override;

  Routine Fire(Ref<CannonComponent> cannon, int column);
  // The cannon rolls along its column while the holder and the two side anchors slide to their places.
  Routine Roll(Ref<CannonComponent> cannon, float cannon_z, float holder_x, float side_x);
};

}  // namespace brim
