// What a player could read and press in the running engine's scene. Points are canvas units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace brim {

// An active node that hears presses.
struct Widget {
  Node* node = nullptr;
  // Where a touch reaches it: its centre, if that is free.
  Vec2 point;
  // Why it cannot be pressed, such as "disabled" or "covered by ..."; empty when it can.
  std::string obstacle;

  bool CanBePressed() const { return obstacle.empty(); }
};

// Those of that name, or all of them, in the scene's order. "Settings/Close" is a Close anywhere under a Settings.
std::vector<Widget> FindWidgets(std::string_view name = {});

// In drawing order and without their tags. Leaves out what is transparent, clipped, off the screen, or behind a
// pop-up's backdrop or the curtain.
std::vector<std::string> VisibleTexts();

Vec2 CanvasCenter(const Node& node);

}  // namespace brim
