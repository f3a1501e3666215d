// The magnet clears one row. It flies across from left to right, hitting the blockers that it passes and pulling in
// every coin that no locker holds.
#pragma once

#include "level/powerups/targeted_power_up_coroutine.h"
#include "platform/tween/tween.h"

namespace brim {

class MagnetComponent;
class StackComponent;

class MagnetPowerUpCoroutine final : public ATargetedPowerUpCoroutine {
 public:
  explicit MagnetPowerUpCoroutine(const PowerUpBlueprint& blueprint)
      : ATargetedPowerUpCoroutine(blueprint, "magnetUsePanel") {}

 private:
  void OnPanelClosed() const override;
  Routine PlayEffect(Ref<CellComponent> target) override;

  Tween Fly(MagnetComponent& magnet);
  Tween PullStack(MagnetComponent& magnet, StackComponent& stack);
};

}  // namespace brim
