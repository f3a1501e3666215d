// The look of the menu: the home page on its landscape, the shop's page, and the bars above and below both.
#pragma once

#include "platform/scene/node.h"

namespace brim {

class Button;
class Home;
class MainMenu;
class ShopPanelPage;
class UICurrencyPanel;
class UILevelsPanel;
class UILivesPanel;

struct MenuLayout {
  UILevelsPanel& levels_panel;
  UICurrencyPanel& currency_panel;
  UILivesPanel& lives_panel;
  MainMenu& main_menu;
  Home& home;
  ShopPanelPage& shop_page;
  Button& settings_button;
};

// Makes `canvas` the menu's canvas.
MenuLayout BuildMenuLayout(Node& canvas);
// Has the home page's landscape, the largest picture of the game, made ahead of the first menu.
void PrepareHomePage();

}  // namespace brim
