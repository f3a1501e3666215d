/*
 * Links the tab bar to the pages. Requests for a tab go through the bar, and its TabActivated
 * signal makes ShowPage switch the pages, so bar and page change together.
 */
#include "interface/menu/main_menu.h"

#include <algorithm>

#include "core/events/event_service.h"
#include "interface/framework/counters/counter_events.h"
#include "interface/menu/menu_manager.h"
#include "platform/particles/particle_image.h"
#include "platform/ui/button.h"

namespace brim {
namespace {

constexpr std::string_view kCoinPacksSection = "Coin Packs";

}  // namespace

MainMenuPlayButton::MainMenuPlayButton(Button& button, ParticleImage& reward_fx) : reward_fx_(reward_fx) {
  button.clicked.Add(OnClick_Play);
}

void MainMenuPlayButton::OnClick_Play() { MenuManager::Instance()->Play(); }

void MainMenuPlayButton::PlayPunchEffect() {
  PunchFromRest(node());
  reward_fx_.Play();
}

MainMenu::MainMenu(std::vector<MainMenuPanelPage*> pages, MainMenuNavigationBar& navigation_bar)
    : pages_(std::move(pages)), navigation_bar_(navigation_bar) {
  navigation_bar.TabActivated.Add([this](PageID page_id) { ShowPage(page_id); });
}

void MainMenu::Init() {
  Keep(events::Subscribe<MenuTabRequestedEvent>([this](const auto& event) { ClickTab(event.page); }));
  Keep(events::Subscribe<CoinShopRequestedEvent>([this](const auto&) { OpenCoinPacks(); }));
  for (MainMenuPanelPage* page : pages_) page->Init();
}

void MainMenu::ShowPage(PageID page_id) {
  // Pages that do not match are told to close even if they are closed already, and an id that no
  // page has closes them all.
  for (MainMenuPanelPage* page : pages_) {
    if (page->ID() == page_id) {
      page->Open(true);
    } else {
      page->Close(true);
    }
  }
}

MainMenuPanelPage* MainMenu::GetPage(PageID page_id) const {
  // Searches by each page's ID; the answer is null when none matches.
  const auto page = std::ranges::find(pages_, page_id, &MainMenuPanelPage::ID);
  return page == pages_.end() ? nullptr : *page;
}

void MainMenu::OpenCoinPacks() {
  // The tab comes first because opening the shop page has its view built anew; a section asked for
  // earlier would be lost in that.
  ClickTab(PageID::Shop);
  // A dynamic_cast of null gives null, so a menu without a shop page skips the request.
  if (auto* shop = dynamic_cast<ShopPanelPage*>(GetPage(PageID::Shop))) shop->OnSectionRequested(kCoinPacksSection);
}

}  // namespace brim
