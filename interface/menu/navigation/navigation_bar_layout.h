// The look of the tab bar along the menu's bottom edge.
#pragma once

#include "interface/menu/navigation/main_menu_navigation_bar.h"

namespace brim {

// Without the strip that a system bar covers.
inline constexpr float kNavigationBarHeight = 170;

// Starts on the home tab.
MainMenuNavigationBar& BuildNavigationBar(Node& canvas);

}  // namespace brim
