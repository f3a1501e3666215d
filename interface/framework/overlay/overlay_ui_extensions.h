// The two states of an overlay's canvas group: opaque, interactable and blocking, or none of the three.
#pragma once

#include "platform/tween/tween.h"

namespace brim {

class CanvasGroup;

void SetActiveAndInteractableState(CanvasGroup& group, bool is_active);
// Fades from the opposite state. Until it ends, the group blocks touches and takes no presses.
Tween FadeToVisibleState(CanvasGroup& group, bool visible, float seconds, float delay = 0, Action on_completed = {});

}  // namespace brim
