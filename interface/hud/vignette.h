// A red glow along the screen's edges that warns of a loss.
#pragma once

#include "platform/base/color.h"

namespace brim {

class Image;
class Node;

inline constexpr Color kVignetteOff{1, 0, 0, 0};

// `screen` fills the screen. The glow starts out invisible.
Image& AddVignette(Node& screen);

}  // namespace brim
