#include "core/player/player_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/menu/main_menu.h"
#include "interface/menu/menu_manager.h"
#include "interface/menu/navigation/navigation_bar_layout.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/service_settings.h"
#include "shop/catalogue/product_data.h"
#include "shop/purchase/shop_manager.h"
#include "shop/screens/iap_offer_popup.h"
#include "shop/screens/in_game_shop_panel.h"
#include "shop/screens/shop_screen_view.h"
#include "shop/screens/shop_section_view.h"
#include "tests/support/game_test.h"

namespace brim {
namespace {

constexpr std::string_view kCoinPack = "com.torvexa.brimtower.coins_1/Buy";

class ShopJourney : public GameTest {
 protected:
  ShopJourney() { SetRemote("iap_shop_level_appearance", "2"); }

  void StartInMenu(int coins = 500) {
    PlayerData player;
    player.level = 5;
    player.currency = coins;
    PrepareSave(player);
    Start();
    WaitForScene("Menu");
  }
  void OpenShop() {
    Tap("StarterPackOffer/Close");
    Tap("ShopTab");
    RunFor(0.5);
  }
  static PlayerService& player() { return *PlayerService::Instance(); }
  static ServiceSettings& services() { return ServiceSettings::Instance(); }
  static OverlayUIManager& overlays() { return *OverlayUIManager::Instance(); }
  static ProductData& product(std::string_view id) {
    return *VornPurchaseShopManager::Instance()->Config().GetProduct(id);
  }
  static PageID tab() { return MenuUserInterfaceManager::Instance()->parts().main_menu.navigation_bar().OnTab(); }
};

// Every way a store purchase can end, and what it leaves behind a killed process.
TEST_F(ShopJourney, AStorePurchaseEndsInPaymentCancelOrRefusalAndSurvivesAKill) {
  StartInMenu();
  Tap("StarterPackOffer/Close");
  Tap("AddCoins");
  RunFor(1);
  ScrollTo(kCoinPack);

  Tap(kCoinPack);
  Tap("CancelPurchase");
  WaitForText("Not this time");
  Tap("PurchaseResult/Continue");
  services().store_fails_purchases = true;
  Tap(kCoinPack);
  Tap("ConfirmPurchase");
  WaitForText("Not this time");
  Tap("PurchaseResult/Continue");
  EXPECT_EQ(log_.TakeErrors("OnPurchaseFailedWithError"), 2);
  EXPECT_EQ(player().GetCurrency(), 500);
  EXPECT_EQ(tab(), PageID::Shop);

  services().store_fails_purchases = false;
  Tap(kCoinPack);
  Tap("ConfirmPurchase");
  WaitForText("All yours!");
  EXPECT_EQ(player().GetCurrency(), 750);
  // A buying player is taken back to the level page.
  EXPECT_EQ(tab(), PageID::Saga);
  Kill();
  Start();
  WaitForScene("Menu");
  EXPECT_EQ(player().GetCurrency(), 750);
  EXPECT_EQ(product("com.torvexa.brimtower.coins_1").PurchasedTimesCount(), 1);
}

// An advert, a free gift and coins, each by its own button; a gift then waits for its countdown.
TEST_F(ShopJourney, AdvertsGiftsAndCoinsPayFromTheirTiles) {
  StartInMenu(1000);
  OpenShop();
  const int coins = player().GetCurrency();

  ScrollTo("advert_coins/Buy");
  Tap("advert_coins/Buy");
  Tap("CloseAdvert");
  WaitForText("Not this time");
  Tap("PurchaseResult/Continue");
  EXPECT_EQ(player().GetCurrency(), coins);
  Tap("ShopTab");
  RunFor(0.5);
  ScrollTo("advert_coins/Buy");
  Tap("advert_coins/Buy");
  WaitForText("All yours!");
  Tap("PurchaseResult/Continue");
  Tap("RewardScreen/OK");
  RunFor(2);
  EXPECT_EQ(player().GetCurrency(), coins + 30);

  Tap("ShopTab");
  RunFor(0.5);
  ScrollTo("daily_coins/Buy");
  Tap("daily_coins/Buy");
  Tap("PurchaseResult/Continue");
  Tap("RewardScreen/OK");
  Tap("ShopTab");
  RunFor(1.5);
  // It waits for tomorrow, and counts down to it.
  EXPECT_FALSE(CanTap("daily_coins/Buy"));
  EXPECT_TRUE(Sees("11:59:48"));

  ScrollTo("tool_chest/Buy");
  Tap("tool_chest/Buy");
  WaitForText("All yours!");
  EXPECT_EQ(player().GetCurrency(), coins + 50 - 320);
}

TEST_F(ShopJourney, TheStarterPackGreetsUntilBoughtAndItsButtonGoesWithIt) {
  StartInMenu();
  auto& popup = *overlays().GetOverlayUIOrNull<IAPOfferPopupStarterPack>();
  RunFor(1);
  EXPECT_TRUE(popup.IsVisible());
  EXPECT_TRUE(Sees("Starter Pack"));
  Tap("StarterPackOffer/Close");
  RunFor(0.5);
  EXPECT_FALSE(popup.IsVisible());

  Tap("StarterPack/Open");
  Tap("StarterPackOffer/Buy");
  Tap("ConfirmPurchase");
  WaitForText("All yours!");
  EXPECT_FALSE(overlays().IsOverlayUIOnQueueOrVisible(&popup));
  Tap("PurchaseResult/Continue");
  Tap("RewardScreen/OK");
  RunFor(2);
  EXPECT_FALSE(CanTap("StarterPack/Open"));

  Restart();
  WaitForScene("Menu");
  RunFor(2);
  EXPECT_FALSE(overlays().IsOverlayUIOnQueueOrVisible(&popup));
  EXPECT_FALSE(CanTap("StarterPack/Open"));
}

// In a level, short of coins: the in-game shop shows the short list first and then, once asked, the whole shop.
TEST_F(ShopJourney, TheInGameShopStartsShortAndShowsEveryOfferOnce) {
  StartInMenu();
  bool closed = false;
  InGameShopPanel::ShowWith([&closed] { closed = true; });
  RunFor(1);
  auto& shop = *overlays().GetOverlayUIOrNull<InGameShopPanel>();
  ShopScreenViewInGame& view = shop.ShopScreen();
  using Type = ShopScreenViewInGame::VisibleProductsSectionsType;
  EXPECT_EQ(view.visibleProductsSectionsType(), Type::NonPayersProductSections);
  EXPECT_EQ(view.shopSectionViews().size(), 2);
  EXPECT_TRUE(CanTap("MoreOffers"));

  Tap("MoreOffers");
  EXPECT_FALSE(CanTap("MoreOffers"));
  RunFor(0.9);
  EXPECT_EQ(view.visibleProductsSectionsType(), Type::All);
  EXPECT_EQ(view.shopSectionViews().size(), 5);
  Tap("InGameShop/Close");
  RunFor(0.5);
  EXPECT_TRUE(closed);

  // A player who paid once sees the payers' list.
  product("com.torvexa.brimtower.coins_1").SetPurchasedTimesCount(1);
  InGameShopPanel::ShowWith({});
  RunFor(1);
  EXPECT_EQ(view.visibleProductsSectionsType(), Type::PayersProductSections);
}

// The plus of the coin counter opens the shop where the coin packs are.
TEST_F(ShopJourney, TheCoinPlusCentresTheCoinPacks) {
  StartInMenu();
  Tap("StarterPackOffer/Close");
  Tap("AddCoins");
  RunFor(1.5);
  ShopScreenView& shop =
      *MenuUserInterfaceManager::Instance()->parts().shop_page.content().GetInChildren<ShopScreenView>();
  const float position = shop.scrollRect().NormalizedPosition();
  EXPECT_LT(position, 0.9f);
  EXPECT_GT(position, 0.0f);
  EXPECT_TRUE(CanTap(kCoinPack));
}

}  // namespace
}  // namespace brim
