// The looks of the loading screen and of the curtain between scenes. Each fills the node it is given with a canvas.
#pragma once

#include "platform/tween/tween.h"

namespace brim {

class Slider;

// Answers the loading bar.
Slider& BuildLoadingScreen(Node& root);
// Answers the icon's endless animation.
Tween BuildCurtain(Node& root);

}  // namespace brim
