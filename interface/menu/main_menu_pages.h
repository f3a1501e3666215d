// The main menu's full-screen pages. Every opening and closing is reported to analytics.
#pragma once

#include <string>

#include "interface/framework/home/home.h"
#include "interface/framework/ui_panel.h"

namespace brim {

class MainMenuPanelPage : public UIPanel {
 public:
  MainMenuPanelPage(PageID page_id, std::string analytics_id, bool starts_open);

  PageID ID() const { return page_id_; }

  void Open(bool with_animation) override;
  void Close(bool with_animation) override;

 private:
  PageID page_id_;
  std::string analytics_id_;
};

class HomeMainMenuPanelPage final : public MainMenuPanelPage {
 public:
  explicit HomeMainMenuPanelPage(Home& home) : MainMenuPanelPage(PageID::Saga, "Home", true), home_(home) {}

  // Also initialises the buttons at its sides.
  void Init() override;

 private:
  Home& home_;
};

class ShopPanelPage final : public MainMenuPanelPage {
 public:
  explicit ShopPanelPage(Node& content) : MainMenuPanelPage(PageID::Shop, "Shop", false), content_(content) {}

  void Open(bool with_animation) override;

  // The room between the counters and the tab bar, for the shop's view to fill.
  Node& content() const { return content_; }

  // For that view: build anew, at every opening; and scroll to the section of this name.
  Signal<> OnShopOpened;
  Signal<std::string_view> OnSectionRequested;

 private:
  Node& content_;
};

}  // namespace brim
