// The looks of the power-up bar and of one of its buttons.
#pragma once

#include <string_view>

namespace brim {

class Image;
class Node;
class Text;

namespace kit {
class PlateButton;
}

// Guidance finds the bar by it.
inline constexpr std::string_view kPowerUpBarTag = "PowerUpBar";

// What the buttons stand on, and the row that holds them.
Node& AddPowerUpShelf(Node& strip);
Node& AddPowerUpRow(Node& strip);

struct PowerUpItemLayout {
  Node& highlight_effect;
  // Scaled by the punch, as the item is by its highlight and the button by the press.
  Node& bump;
  kit::PlateButton& button;
  Image& icon;
  Node& lock_icon;
  Text& required_level_text;
  Node& plus_icon_parent;
  Node& counter_panel_parent;
  Text& amount_text;
};

PowerUpItemLayout BuildPowerUpItemLayout(Node& item);

}  // namespace brim
