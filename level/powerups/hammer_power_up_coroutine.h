// The hammer smashes one cell: its blockers take a hit or, when it has none, its whole stack is collected.
#pragma once

#include "level/powerups/targeted_power_up_coroutine.h"

namespace brim {

class HammerPowerUpCoroutine final : public ATargetedPowerUpCoroutine {
 public:
  explicit HammerPowerUpCoroutine(const PowerUpBlueprint& blueprint)
      : ATargetedPowerUpCoroutine(blueprint, "hammerUsePanel") {}

 private:
  bool IsTarget(const CellComponent& cell) const override;
  Routine PlayEffect(Ref<CellComponent> target) override;
};

}  // namespace brim
