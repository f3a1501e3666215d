// The menu's pages, the tab bar that switches between them, and the play button.
#pragma once

#include <vector>

#include "core/pools/punchable.h"
#include "interface/menu/main_menu_pages.h"
#include "interface/menu/navigation/main_menu_navigation_bar.h"

namespace brim {

class Button;
class ParticleImage;

// Power-ups won in the menu fly to it.
class MainMenuPlayButton : public Component, public IPunchable {
 public:
  MainMenuPlayButton(Button& button, ParticleImage& reward_fx);

  void PlayPunchEffect() override;
  Node& GetTargetTransform() override { return node(); }

 private:
  static void OnClick_Play();

  ParticleImage& reward_fx_;
};

// Answers MenuTabRequestedEvent and CoinShopRequestedEvent.
class MainMenu : public Component {
 public:
  MainMenu(std::vector<MainMenuPanelPage*> pages, MainMenuNavigationBar& navigation_bar);

  void Init();
  // Opens that page and closes the others, leaving the tab bar as it is.
  void ShowPage(PageID page_id);
  // As if the player had pressed the tab.
  void ClickTab(PageID page_id) { navigation_bar_.ClickTab(page_id); }
  MainMenuPanelPage* GetPage(PageID page_id) const;
  MainMenuNavigationBar& navigation_bar() const { return navigation_bar_; }

 private:
  void OpenCoinPacks();

  std::vector<MainMenuPanelPage*> pages_;
  MainMenuNavigationBar& navigation_bar_;
};

}  // namespace brim
