/*
 * Ties each power-up type to its routine and each tool's pool id to its component. Every call
 * makes a new routine, so the state of one use does not carry over to the next.
 */
#include "level/powerups/power_up_catalogue.h"

#include "core/settings/power_up_blueprint.h"
#include "level/powerups/cannon_component.h"
#include "level/powerups/cannon_power_up_coroutine.h"
#include "level/powerups/hammer_component.h"
#include "level/powerups/hammer_power_up_coroutine.h"
#include "level/powerups/magnet_component.h"
#include "level/powerups/magnet_power_up_coroutine.h"

namespace brim {

std::shared_ptr<ACoroutine> MakePowerUpCoroutine(const PowerUpBlueprint& blueprint) {
  switch (blueprint.type) {
    case EPowerUp::Shuffle:
      return std::make_shared<ShufflePowerUpCoroutine>(blueprint);
    case EPowerUp::Magnet:
      return std::make_shared<MagnetPowerUpCoroutine>(blueprint);
    case EPowerUp::Hammer:
      return std::make_shared<HammerPowerUpCoroutine>(blueprint);
    case EPowerUp::Cannon:
      return std::make_shared<CannonPowerUpCoroutine>(blueprint);
  }
  // Reached only by a value outside the four cases, so callers must be ready for null.
  return nullptr;
}

// TakeTool asks the pools with these same pairs of id and type, so change both places together.
// Shuffle has no tool.
void RegisterPowerUpTemplates() {
  RegisterPoolTemplate<HammerComponent>(EPoolId::Hammer);
  RegisterPoolTemplate<MagnetComponent>(EPoolId::Magnet);
  RegisterPoolTemplate<CannonComponent>(EPoolId::Cannon);
}

}  // namespace brim
