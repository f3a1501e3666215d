// A wheel's looks: the disc that turns with its pieces and separators, the bulbs of the rim, the hub and the arrow at
// the top. The plain wheel is painted in bright suits, the bought one in gold.
#pragma once

#include "interface/framework/kit/theme.h"
#include "platform/scene/node.h"

namespace brim {

class WheelRimLights;

inline constexpr float kWheelSize = 860;

struct UIWheelOfFortuneLayout {
  // Holds the rest; the wheel's behaviour goes on it.
  Node& root;
  // The disc that turns.
  Node& wheel;
  Node& bonus_root;
  Node& arrow;
  WheelRimLights& separators_animator;
  // The pieces' amounts, in letters that stand out from this disc's colours.
  TextStyle amount_style;
};

UIWheelOfFortuneLayout BuildWheelOfFortuneLayout(Node& parent, bool golden);

}  // namespace brim
