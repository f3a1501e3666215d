// What a level asks of the layers above it. The game scene connects them; one that is left empty does nothing, or
// answers no.
#pragma once

#include <functional>

#include "platform/base/signal.h"

namespace brim {

class OverlayUIScreenBase;
struct TutorialStep;
enum class EPowerUp;

struct LevelHooks {
  // Initialises the in-level display: after the camera and before the controllers, so it hears states in that order.
  Action init_interface;
  // Whether the offer to continue a lost level is queued or in front.
  std::function<bool()> is_keep_playing_offer_open;
  // Asks the player whether to retry.
  Action confirm_retry;
  // The scripted tutorial's current step, or none.
  std::function<const TutorialStep*()> current_tutorial_step;
  // The screen that is shown while that power-up is aimed, or none.
  std::function<OverlayUIScreenBase*(EPowerUp)> power_up_use_panel;
};

}  // namespace brim
