#include "core/player/owed_rewards.h"
#include "core/player/player_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/menu/main_menu.h"
#include "interface/menu/menu_manager.h"
#include "interface/menu/navigation/navigation_bar_layout.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/service_settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/stored_settings.h"
#include "shop/catalogue/product_data.h"
#include "shop/catalogue/shop_time.h"
#include "shop/purchase/shop_manager.h"
#include "shop/screens/iap_offer_popup.h"
#include "shop/screens/in_game_shop_panel.h"
#include "shop/screens/shop_screen_view.h"
#include "shop/screens/shop_section_view.h"
#include "tests/support/game_test.h"

namespace brim {
namespace {

constexpr std::string_view kCoinPack = "com.torvexa.brimtower.coins_1/Buy";
// Where an earlier version kept the product of a store purchase under way.
constexpr std::string_view kEarlierPurchaseUnderWayKey = "com.dodaridid.vorn-purchase-store.purchase-under-way";

class ShopJourney : public GameTest {
 protected:
  ShopJourney() { SetRemote("iap_shop_level_appearance", "2"); }

  void StartInMenu(int coins = 500, int level = 6) {
    PlayerData player;
    player.level = level - 1;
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
  // Ask again after every restart: each game has screens of its own.
  template <class Screen>
  static Screen& screen() {
    return *OverlayUIManager::Instance()->GetOverlayUIOrNull<Screen>();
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
  // The player's own no is an error of the store's purchase as much as the store's refusal.
  EXPECT_EQ(log_.TakeErrors("error: The purchase was cancelled."), 1);
  EXPECT_EQ(log_.TakeErrors("OnPurchaseFailedWithError"), 1);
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

// An advert that fails, is left or is watched, a free gift and coins, each by its own button; a gift then waits for
// its countdown.
TEST_F(ShopJourney, AdvertsGiftsAndCoinsPayFromTheirTiles) {
  StartInMenu(1000);
  OpenShop();
  const int coins = player().GetCurrency();

  ScrollTo("advert_coins/Buy");
  services().adverts_fail_to_show = true;
  Tap("advert_coins/Buy");
  WaitForText("Not this time");
  Tap("PurchaseResult/Continue");
  services().adverts_fail_to_show = false;
  Tap("ShopTab");
  RunFor(0.5);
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
  const std::string countdown = product("daily_coins").GetFormattedPriceOrLimitationText();
  EXPECT_TRUE(countdown.starts_with("11:59:")) << countdown;

  ScrollTo("tool_chest/Buy");
  Tap("tool_chest/Buy");
  WaitForText("All yours!");
  EXPECT_EQ(player().GetCurrency(), coins + 50 - 320);
}

// As a kill between the store's record and the save left it in earlier versions, which remembered the purchase under
// way in the owed record or, before that, in a stored setting: the next start grants the pack, and only once.
TEST_F(ShopJourney, APackTheStoreHoldsAndTheSaveLacksArrivesAtTheNextStartOnce) {
  for (const bool is_in_a_setting : {false, true}) {
    SCOPED_TRACE(is_in_a_setting ? "in a stored setting" : "in the owed record");
    Prepare([is_in_a_setting] {
      DataFolder::Instance().Clear();
      DataFolder::Instance().Write("store_purchases.json", R"({"owned": ["com.torvexa.brimtower.starter_pack"]})");
      if (is_in_a_setting) {
        StoredSettings::Instance().SetString(kEarlierPurchaseUnderWayKey, "com.torvexa.brimtower.starter_pack");
      } else {
        DataFolder::Instance().Write(OwedRewards::kFileName, R"({"LastId": 1, "Entries": [{"Id": 1, "Grants": [],
                                                         "AwaitedPurchase": "com.torvexa.brimtower.starter_pack"}]})");
      }
    });
    StartInMenu(500);
    RunFor(2);
    EXPECT_EQ(player().GetCurrency(), 1500);
    EXPECT_EQ(player().GetProductAmount(0), 2);
    EXPECT_EQ(product("com.torvexa.brimtower.starter_pack").PurchasedTimesCount(), 1);
    EXPECT_TRUE(Sees("x1000"));
    EXPECT_EQ(SavedPlayer().currency, 1500);
    EXPECT_FALSE(StoredSettings::Instance().HasKey(kEarlierPurchaseUnderWayKey));
    Kill();
    Start();
    RunFor(2);
    EXPECT_EQ(player().GetCurrency(), 1500);
    EXPECT_FALSE(CanTap("StarterPack/Open"));
    Kill();
  }
}

// A kill between the store's charge and the store's record of its finish: the next start gives the goods unless the
// game's own record says they were given, shows what arrived, and finishes the transaction; no later start gives it.
TEST_F(ShopJourney, ACoinPackChargedBeforeAKillIsGivenOnceAndFinished) {
  for (const bool were_given : {false, true}) {
    SCOPED_TRACE(were_given ? "given before the kill" : "charged only");
    Prepare([were_given] {
      DataFolder::Instance().Clear();
      DataFolder::Instance().Write("store_purchases.json", R"({"unfinished": [
          {"transaction": "7", "product": "com.torvexa.brimtower.coins_1"}], "last_transaction": 7})");
      if (were_given) {
        DataFolder::Instance().Write(OwedRewards::kFileName,
                                     R"({"LastId": 3, "Entries": [{"Id": 3, "Grants": [], "Transaction": "7"}]})");
      }
    });
    StartInMenu(500);
    RunFor(2);
    const int coins = were_given ? 500 : 750;
    EXPECT_EQ(player().GetCurrency(), coins);
    EXPECT_EQ(Sees("x250"), !were_given);
    EXPECT_EQ(SavedPlayer().currency, coins);
    EXPECT_THAT(Store::Instance().UnfinishedTransactions(), testing::IsEmpty());
    EXPECT_THAT(*DataFolder::Instance().Read("store_purchases.json"), testing::HasSubstr(R"("unfinished":[])"));
    Kill();
    Start();
    RunFor(2);
    EXPECT_EQ(player().GetCurrency(), coins);
    EXPECT_THAT(*DataFolder::Instance().Read(OwedRewards::kFileName), testing::Not(testing::HasSubstr("Transaction")));
    Kill();
  }
}

TEST_F(ShopJourney, TheStarterPackGreetsUntilBoughtAndItsButtonGoesWithIt) {
  StartInMenu();
  const auto popup = [] { return &screen<IAPOfferPopupStarterPack>(); };
  RunFor(1);
  EXPECT_TRUE(popup()->IsVisible());
  EXPECT_TRUE(Sees("Starter Pack"));
  Tap("StarterPackOffer/Close");
  RunFor(0.5);
  EXPECT_FALSE(popup()->IsVisible());

  Tap("StarterPack/Open");
  Tap("StarterPackOffer/Buy");
  Tap("ConfirmPurchase");
  WaitForText("All yours!");
  EXPECT_FALSE(overlays().IsOverlayUIOnQueueOrVisible(popup()));
  Tap("PurchaseResult/Continue");
  Tap("RewardScreen/OK");
  RunFor(2);
  EXPECT_FALSE(CanTap("StarterPack/Open"));

  Restart();
  WaitForScene("Menu");
  RunFor(2);
  EXPECT_FALSE(overlays().IsOverlayUIOnQueueOrVisible(popup()));
  EXPECT_FALSE(CanTap("StarterPack/Open"));
}

// The golden pot opens with the day's third spending, greets with its countdown at every session while its window
// runs, and is gone, button and all, once the window has closed: in front of the player, and for later sessions.
TEST_F(ShopJourney, TheGoldenPotGreetsWhileItsWindowRunsAndLeavesWithIt) {
  StartInMenu(1000, /*level=*/19);
  const auto pot = [] { return &screen<IAPOfferPopupGoldenPot>(); };
  Tap("StarterPackOffer/Close");
  EXPECT_FALSE(CanTap("GoldenPot/Open"));
  for (int i = 0; i < 3; ++i) player().DecreaseCurrency(10, "test", "test");

  Restart();
  WaitForScene("Menu");
  RunFor(1);
  EXPECT_TRUE(pot()->IsVisible());
  EXPECT_TRUE(Sees("23:59:59") || Sees("23:59:58"));
  Tap("GoldenPotOffer/Close");
  Tap("StarterPackOffer/Close");
  RunFor(0.5);
  EXPECT_TRUE(CanTap("GoldenPot/Open"));

  AdvanceClock(TimeSpan::FromHours(20));
  Restart();
  WaitForScene("Menu");
  RunFor(1);
  EXPECT_TRUE(pot()->IsVisible());
  const std::optional<TimeSpan> left =
      product("com.torvexa.brimtower.golden_pot_1").TryGetTimeLimitedOfferLeftTimeSpan();
  ASSERT_TRUE(left.has_value());
  EXPECT_TRUE(Sees(TimerUtils::GetFormattedTimer(*left)));
  EXPECT_EQ(static_cast<int>(left->TotalHours()), 3);
  Tap("GoldenPotOffer/Close");
  Tap("StarterPackOffer/Close");

  // Its window ends while the player looks at it: the pop-up and the button go.
  Tap("GoldenPot/Open");
  RunFor(1);
  EXPECT_TRUE(pot()->IsVisible());
  // A change that leaves it for sale keeps it in front.
  ProductData& offer = product("com.torvexa.brimtower.golden_pot_1");
  offer.OnPurchaseLimitationStateChanged(offer);
  RunFor(1);
  EXPECT_TRUE(pot()->IsVisible());
  AdvanceClock(*left);
  RunFor(2);
  EXPECT_FALSE(overlays().IsOverlayUIOnQueueOrVisible(pot()));
  EXPECT_FALSE(CanTap("GoldenPot/Open"));

  AdvanceClock(TimeSpan::FromHours(1));
  Restart();
  WaitForScene("Menu");
  Tap("StarterPackOffer/Close");
  RunFor(1);
  EXPECT_FALSE(overlays().IsOverlayUIOnQueueOrVisible(pot()));
  EXPECT_FALSE(CanTap("GoldenPot/Open"));
}

// Lucky lives come to a player down to one life; bought from the home button, they leave at once.
TEST_F(ShopJourney, LuckyLivesComeWithTheLastLifeAndGoOnceBought) {
  StartInMenu(1000, /*level=*/19);
  const auto offer = [] { return &screen<IAPOfferPopupLuckyLives>(); };
  Tap("StarterPackOffer/Close");
  player().DecreaseLives("test", "test", {}, 4);
  Restart();
  WaitForScene("Menu");
  RunFor(1);
  EXPECT_TRUE(offer()->IsVisible());
  Tap("LuckyLivesOffer/Close");
  Tap("StarterPackOffer/Close");

  Tap("LuckyLives/Open");
  Tap("LuckyLivesOffer/Buy");
  Tap("ConfirmPurchase");
  WaitForText("All yours!");
  EXPECT_FALSE(overlays().IsOverlayUIOnQueueOrVisible(offer()));
  Tap("PurchaseResult/Continue");
  Tap("RewardScreen/OK");
  RunFor(2);
  EXPECT_EQ(player().GetCurrency(), 1300);
  EXPECT_FALSE(CanTap("LuckyLives/Open"));
  Restart();
  WaitForScene("Menu");
  RunFor(1);
  EXPECT_FALSE(overlays().IsOverlayUIOnQueueOrVisible(offer()));
}

// Without a store the shop has nothing to sell and no offer greets; it all comes once the store starts.
TEST_F(ShopJourney, AStoreThatDoesNotStartLeavesTheShopEmptyUntilItDoes) {
  Subscription no_store = launched.Subscribe([] { services().store_failed_starts = -1; });
  StartInMenu();
  RunFor(2);
  EXPECT_FALSE(overlays().HasAnyOverlayUIVisible());
  EXPECT_FALSE(CanTap("StarterPack/Open"));
  Tap("AddCoins");
  RunFor(1);
  EXPECT_FALSE(CanTap(kCoinPack));
  EXPECT_FALSE(Sees("Coin Packs"));

  no_store.Reset();
  Restart();
  WaitForScene("Menu");
  Tap("StarterPackOffer/Close");
  RunFor(0.5);
  EXPECT_TRUE(CanTap("StarterPack/Open"));
}

// In a level, short of coins: the in-game shop shows the short list first and then, once asked, the whole shop.
TEST_F(ShopJourney, TheInGameShopStartsShortAndShowsEveryOfferOnce) {
  StartInMenu();
  bool closed = false;
  InGameShopPanel::ShowWith([&closed] { closed = true; });
  RunFor(1);
  ShopScreenViewInGame& view = screen<InGameShopPanel>().ShopScreen();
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

// The shop rebuilds its sections at every opening; a focus asked for before that finds the new ones.
TEST_F(ShopJourney, TheCoinPlusFindsTheCoinPacksOfAShopRebuiltMeanwhile) {
  StartInMenu();
  Tap("StarterPackOffer/Close");
  Tap("AddCoins");
  ShopScreenView& shop =
      *MenuUserInterfaceManager::Instance()->parts().shop_page.content().GetInChildren<ShopScreenView>();
  shop.Initialize();
  RunFor(1.5);
  EXPECT_LT(shop.scrollRect().NormalizedPosition(), 0.9f);
  EXPECT_TRUE(CanTap(kCoinPack));
}

}  // namespace
}  // namespace brim
