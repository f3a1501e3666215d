/*
 * Gathers the registration of every family of pooled objects, from sounds to the solo race's
 * screen, into one call that the service set-up makes before it adds the pool service.
 */
#include "app/pool_templates.h"

#include "core/sound/sound_component.h"
#include "interface/framework/floating_texts/floating_text.h"
#include "interface/hud/hud_layout.h"
#include "interface/menu/map/ui_level_item.h"
#include "interface/powerups/ui_power_ups_panel.h"
#include "level/blockers/blocker_catalogue.h"
#include "level/board/board_templates.h"
#include "level/effects/board_effects.h"
#include "level/holder/holder_layout.h"
#include "level/powerups/power_up_catalogue.h"
#include "races/solo/ui_race_solo_screen.h"

namespace brim {

// A new family of pooled objects needs its own registration call here.
void RegisterAllPoolTemplates() {
  RegisterSoundTemplates();
  RegisterEffectTemplates();
  RegisterFloatingTextTemplates();
  RegisterBoardTemplates();
  RegisterBlockerTemplates();
  RegisterHolderTemplates();
  RegisterLevelMapTemplates();
  RegisterPowerUpTemplates();
  RegisterHudTemplates();
  RegisterPowerUpBarTemplates();
  RegisterRaceSoloTemplates();
}

}  // namespace brim
