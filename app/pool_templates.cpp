#include "app/pool_templates.h"

#include "core/sound/sound_component.h"
#include "level/effects/board_effects.h"
#include "level/holder/holder_layout.h"

namespace brim {

void RegisterAllPoolTemplates() {
  RegisterSoundTemplates();
  RegisterEffectTemplates();
  RegisterHolderTemplates();
}

}  // namespace brim
