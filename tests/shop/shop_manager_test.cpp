/*
 * Drives the shop through start, purchase, refusal and restore on an engine that has the services
 * but no screens. A test sets its conditions through the service settings or the player's balance,
 * acts on products found by name, then reads back balances, records and the log. Time passes only
 * where a test steps frames, so what is checked right after a purchase is its state before the
 * next frame.
 */
#include "core/adverts/ads_manager.h"
#include "core/lives/lives_service.h"
#include "shop/rewards/reward_providers.h"
#include "tests/shop/shop_test.h"

namespace brim {
namespace {

using ShopManager = ShopTest;

// Two failed starts keep the shop shut past 9 seconds, and it opens once within the next 2. The
// clock's speed is 0 during the wait, so the retry must not depend on it.
TEST_F(ShopManager, RetriesAStoreThatFailsToStart) {
  Services().store_failed_starts = 2;
  OpenShop();
  Clock::Instance().SetSpeed(0);
  int openings = 0;
  Shop().OnShopAccessibilityStateChanged.Add([&] { ++openings; });
  // Asked too early, this restores nothing and logs the one error taken below; an error left
  // untaken would fail the test.
  Shop().RestorePurchases();
  RunFor(9);
  EXPECT_FALSE(Shop().IsShopAccessible());
  EXPECT_TRUE(Named("tool_chest").IsProductHidden());
  EXPECT_EQ(log_.TakeErrors("Shop Manager is not initialized"), 1);
  EXPECT_FALSE(Shop().ArePurchasesRestored());

  RunFor(2);
  EXPECT_EQ(openings, 1);
  EXPECT_TRUE(Named("coins_1").CanBeBought());
}

// Both sections list the same product, yet it is reported once and counted once. It stays in the
// configuration, where Named finds it, but is left out of AllProducts and loses its discount.
TEST_F(ShopManager, AProductThatTheStoreLacksIsHiddenInEverySection) {
  const std::string section = R"({"SectionName": "", "SectionViewPrefab": "List", "ProductOnSectionPrefab": "Bundle",
                                  "SectionDisplayData": "blue", "ProductsOnSection": ["a"]})";
  OpenShop(FilesWith(R"({"a": {"productID": "com.torvexa.brimtower.COINS_1", "BuyMethod": "IAP",
                               "discountType": "FixedPercent", "discount": 0.5}})",
                     R"({"ShopSections": ["x", "y"], "Sections": {"x": )" + section + R"(, "y": )" + section + "}}"));
  EXPECT_EQ(log_.TakeErrors("is not on Vorn Purchases catalog"), 1);
  EXPECT_THAT(Shop().AllProducts(), testing::IsEmpty());
  EXPECT_EQ(Shop().Config().GetAllProductsInAllSectionsCount(), 1);
  EXPECT_FALSE(Shop().Config().shop_sections[1]->HasAtLeastOneVisibleProductOnSection());
  EXPECT_FALSE(Named("a").HasDiscount());
}

TEST_F(ShopManager, ProductsWaitForTheServices) {
  // Restart alone brings up an engine without services, unlike Relaunch, so the shop opens before
  // they exist.
  Restart();
  OpenShop();
  Check();
  EXPECT_TRUE(Shop().IsInitialized());
  EXPECT_FALSE(Named("tool_chest").CanBeBought());

  StartServices();
  std::vector<std::string> changed;
  // Subscribed before Check, since products look at themselves again only as frames run. The
  // expected names are in order, so a further or repeated notice fails too.
  Shop().PurchasabilityChanged.Add([&](const ProductData& product) { changed.push_back(product.name); });
  Check();
  EXPECT_THAT(changed, testing::ElementsAre("tool_chest", "hour_of_lives"));
}

TEST_F(ShopManager, AStorePurchaseTakesOnlyItsOwnAnswerAndOnlyOnce) {
  OpenShop();
  const int coins = Player().GetCurrency();
  ProductData& pack = Named("coins_1");
  int refusals = 0;
  pack.TryPurchase();
  // No frame has run since the first attempt, so that purchase is still open and this one is
  // refused at once.
  pack.TryPurchase({}, [&] { ++refusals; });
  EXPECT_EQ(refusals, 1);

  Store& store = Store::Instance();
  // Answers made up here name no transaction of the store's.
  store.purchase_succeeded(*Named("coins_6").IAPProduct(), {});
  store.purchase_failed({}, *Named("coins_6").IAPProduct());
  EXPECT_EQ(Player().GetCurrency(), coins);
  // The first answer closes the open purchase and pays 250; the second finds nothing open and pays
  // nothing.
  store.purchase_succeeded(*pack.IAPProduct(), {});
  store.purchase_succeeded(*pack.IAPProduct(), {});
  EXPECT_EQ(Player().GetCurrency(), coins + 250);
}

TEST_F(ShopManager, ACoinPriceRisesWithEachPurchase) {
  OpenShop();
  // The first chest costs 320 and leaves 329, one coin short of the next price of 330. The exact
  // 330 set later is enough and leaves 0.
  Player().SetCurrency(320 + 329);
  ProductData& chest = Named("tool_chest");
  chest.TryPurchase();
  bool is_refused = false;
  chest.TryPurchase({}, [&] { is_refused = true; });
  EXPECT_TRUE(is_refused);
  EXPECT_EQ(chest.GetFormattedPriceOrLimitationText(), "<sprite name=coin> 330");
  Player().SetCurrency(330);
  chest.TryPurchase();

  // The relaunch drops what was in memory, so the balance and the amount of 2 must come from the
  // save.
  Reopen();
  EXPECT_EQ(Player().GetCurrency(), 0);
  EXPECT_EQ(Player().GetProductAmount(0), 2);
}

TEST_F(ShopManager, AdvertsAreSkippedByTheRemovalFirstAndThenByTickets) {
  OpenShop();
  RewardDataFixedAmount tickets(2);
  tickets.reward_provider = std::make_unique<RewardProviderGlimtsRVTicketsData>();
  tickets.GrantReward({});
  // With no advert to show, the purchase can only go through by skipping it: one ticket goes, 2 to
  // 1. Once no_ads is restored, the next skip leaves the ticket alone.
  Services().adverts_available = false;
  Named("advert_coins").TryPurchase();
  EXPECT_TRUE(Named("advert_coins").HasEverBeenPurchased());
  EXPECT_EQ(Shop().SkipRvTicketBalance(), 1);

  Named("no_ads").RestorePurchase();
  Named("advert_lives").TryPurchase();
  EXPECT_TRUE(LivesService::Instance()->IsUnlimitedLivesActive());
  EXPECT_EQ(Shop().SkipRvTicketBalance(), 1);

  // Taking 5 from a balance of 1 must leave no ticket to spend.
  Shop().IncreaseRvTicketBalance(-5);
  EXPECT_FALSE(Shop().TryReduceRVTicketBalance());
  EXPECT_FALSE(Named("tool_chest_advert").CanBeBought());
}

TEST_F(ShopManager, AShopAdvertIsNotTakenForAnotherPlacements) {
  OpenShop();
  Named("advert_coins").TryPurchase();
  EXPECT_EQ(AdsManager::Instance()->current_placement_unique_name(), "shop_coins");
}

TEST_F(ShopManager, RewardsRecordWhatTheyGave) {
  OpenShop();
  const auto grant = [](RewardType type, int amount) {
    // at(0) throws when a grant returns no record, so even a grant that gives nothing must return
    // one.
    const GrantedRewardData record = Shop().Config().GetReward(type)->GrantReward(amount, {}).at(0);
    return fmt::format("{} {} {} {}", record.item_id, record.item_type_id, record.amount, record.text);
  };
  // Three lives are missing, so one heart records 3, the lives it refilled, and a second heart
  // records 0. Hearts have no text, hence the trailing space.
  Player().DecreaseLives("test", "test", ResourceFlowReason::Other, 3);
  EXPECT_EQ(grant(RewardType::Heart, 1), "lives LIVES 3 ");
  EXPECT_EQ(grant(RewardType::Heart, 1), "lives LIVES 0 ");
  EXPECT_EQ(grant(RewardType::Coins, 250), "coin COINS 250 x250");
  // The amount is in minutes and the text in hours: 1440 / 60 = 24.
  EXPECT_EQ(grant(RewardType::UnlimitedLives, 1440), "lives_infinite LIVES 1440 x24h");
  EXPECT_EQ(grant(RewardType::Magnet, 2), "Magnet BOOSTER 2 x2");
}

}  // namespace
}  // namespace brim
