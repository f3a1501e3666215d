// Hammer and magnet reach up from the far row to where the level display is, so a camera of their own draws them over
// both the board and the display.
#pragma once

#include "platform/scene/node.h"

namespace brim {

class Camera;

// The one layer that the main camera never draws.
inline constexpr Layer kToolLayer = 31;

// It shares the main camera's place, shake and size.
void AddToolCamera(Camera& main_camera);

}  // namespace brim
