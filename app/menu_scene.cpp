/*
 * Assembles the menu: the user interface makes the empty parts, and the code here fills the home
 * page with buttons and the shop page with its screen, then hands the interface and the greeting
 * pop-ups to the menu's manager. Little happens while it builds. Most of the work sits in handlers
 * that the home and shop pages run later, and these hold references to the buttons and the shop
 * view, which must therefore live as long as the handlers can be called.
 */
#include "app/menu_scene.h"

#include "core/sound/music_component.h"
#include "interface/framework/home/home.h"
#include "interface/menu/main_menu_pages.h"
#include "interface/menu/menu_manager.h"
#include "interface/menu/offer_entries.h"
#include "interface/rating/rating_popup.h"
#include "interface/settings/settings_panel.h"
#include "platform/ui/button.h"
#include "races/classic/classic_race_manager.h"
#include "races/classic/classic_race_menu_link.h"
#include "races/classic/ui_classic_race_button.h"
#include "races/classic/ui_classic_race_start_game.h"
#include "races/solo/race_solo_manager.h"
#include "races/solo/race_solo_pop_up_entry.h"
#include "races/solo/ui_race_solo_button.h"
#include "shop/daily/daily_rewards_menu_button.h"
#include "shop/screens/home_offer_buttons.h"
#include "shop/screens/shop_screen_layout.h"
#include "shop/screens/shop_screen_view.h"
#include "shop/wheel/lucky_spin_entry.h"
#include "shop/wheel/ui_wheel_of_fortune_open_button.h"

namespace brim {
namespace {

// Each side from the top down, with the passes in the order they play.
void AddHomeButtons(Home& home) {
  // Left: daily rewards, the wheel, the two races.
  auto& daily_rewards = home.AddButton<DailyRewards_MenuButton>(Home::Side::Left, "DailyRewards");
  home.OnInit.Add([&daily_rewards] {
    // Init comes before the refresh, which decides on the button's active state.
    daily_rewards.Init();
    daily_rewards.RefreshActiveState();
  });
  auto& wheel = home.AddButton<UIWheelOfFortuneOpenButton>(Home::Side::Left, "WheelOfFortune");
  home.OnInit.Add([&wheel] { wheel.Initialize(); });
  home.AddButton<UIRaceSoloButton>(Home::Side::Left, "RaceSolo");
  // Added before the classic race's pass, so the solo race has its turn first.
  home.AddPass(PlayRaceSoloHomePass);
  auto& classic_race = home.AddButton<UIClassicRaceButton>(Home::Side::Left, "ClassicRace");
  home.OnInit.Add([&classic_race] {
    // The manager may be absent, and then the button is left as it was added.
    if (ClassicRaceManager* race = ClassicRaceManager::Instance())
      race->UpdateButtonAndLeaveEventIfAppropriate(classic_race);
  });
  home.AddPass([] {
    ClassicRaceManager* race = ClassicRaceManager::Instance();
    // The order of the tests matters: without a manager, or with the event off, the pass answers
    // false and no animation starts.
    return race && race->EventEnabled() && race->PlayClassicRaceHomeAnimations();
  });

  // Right: the three offers, then the classic race's reminder.
  AddHomeOfferButtons(home);
  auto& reminder = home.AddButton<UIClassicRaceStartGame>(Home::Side::Right, "ClassicRaceReminder");
  home.OnInit.Add([&reminder] { reminder.Refresh(); });
}

// Built anew at each opening; a purchase takes the player back to the level page.
void FillShopPage(ShopPanelPage& page) {
  // The page's events and the view's own purchase event are joined here, so neither the page nor
  // the view has to know the other's type.
  ShopScreenView& shop = AddShopScreen(page.content());
  page.OnShopOpened.Add([&shop] { shop.Initialize(); });
  page.OnSectionRequested.Add([&shop](std::string_view section) { shop.FocusOnPartOfShopSmoothly(section); });
  shop.onPurchaseSuccess.Add([&shop] { shop.OnPurchaseSuccess_OpenSagaTab(); });
}

// The solo race is added first and the classic race last. Moving a line changes a greeting's place
// in the sequence.
OverlayUISequenceAtCondition Greetings() {
  OverlayUISequenceAtCondition sequence;
  sequence.Add<OverlayUISequenceConditionsRaceSolo>();
  sequence.Add<OverlayUISequenceConditionsStarterPack>();
  sequence.Add<OverlayUISequenceConditionsGoldenPot>();
  sequence.Add<OverlayUISequenceConditionsLuckyLives>();
  sequence.Add<OverlayUISequenceConditionsRatePopup>();
  sequence.Add<OverlayUISequenceConditionsLuckySpin>();
  sequence.Add<OverlayUISequenceConditionsClassicRace>();
  return sequence;
}

}  // namespace

void BuildMenuScene(Node& root) {
  auto& user_interface = root.AddChild("Menu").Add<MenuUserInterfaceManager>();
  // The parts belong to the user interface, so it has to exist before any button or page can be
  // filled.
  const MenuLayout& menu = user_interface.parts();
  menu.settings_button.node().Add<UIOpenSettingsButton>(menu.settings_button);
  AddHomeButtons(menu.home);
  FillShopPage(menu.shop_page);
  // Added after the home and shop handlers are in place, so that they are there for whatever the
  // manager sets off.
  root.AddChild("MenuManager").Add<MenuManager>(user_interface, Greetings());
  root.AddChild("Music").Add<MusicComponent>();
  root.AddChild("MetaEventManagersInitializer").Add<MetaEventManagersInitializer>();
  root.AddChild("ClassicRace").Add<ClassicRaceMenuLink>();
}

}  // namespace brim
