/*
 * Runs the shop on shipped and small made-up catalogues, checking what is on sale, at what price
 * and for how long. Most tests open a shop through the shared fixture, act on products by name,
 * move the wall clock and ask again, often after reopening the shop so that the answer has to come
 * from stored state. The clock, the player and the settings are shared objects, so the order of
 * waiting, checking and reopening is part of what is tested. The last tests cover offers triggered
 * by level, spending or lives.
 */
#include "core/lives/lives_service.h"
#include "platform/storage/stored_settings.h"
#include "shop/catalogue/purchase_limitations_data.h"
#include "shop/catalogue/shop_time.h"
#include "tests/shop/shop_test.h"

namespace brim {
namespace {

using testing::HasSubstr;
using Visual = ProductData::VisualStates;
using Catalogue = ShopTest;

constexpr int kHour = 3600;

// The argument is spliced in as bare JSON fields, without braces of its own, for a single product
// named "a".
std::string FreeProduct(const std::string& limitation) {
  return R"({"a": {"productID": "a", "BuyMethod": "FREE", "purchaseLimitationsData": {)" + limitation + "}}}";
}

// The text is a format string, so a literal brace added to it would have to be doubled.
std::string Window(int seconds) {
  return fmt::format(R"("isTimeLimitedOffer": true, "timeLimitedOfferDurationInSeconds": {},
      "setTimeLimitedOfferStartTimeAsSoonAsProductBecomesAvailableIfNotDoneBefore": true)",
                     seconds);
}

// Moves the clock and nothing more; the tests call Check separately where the shop has to react.
void Wait(double seconds) { WallClock::Instance().Advance(TimeSpan::FromSeconds(seconds)); }

TEST_F(Catalogue, EveryShippedProductIsSoldAndHasItsArt) {
  OpenShop();
  // A configured product that found no place in the shop would show up as a difference in these
  // counts.
  EXPECT_EQ(Shop().AllProducts().size(), Shop().Config().all_products_data.size());
  for (const ProductData* product : Shop().AllProducts()) {
    SCOPED_TRACE(product->name);
    EXPECT_GT(product->product_image.Size().x, 0);
    for (const auto& reward : product->rewards) EXPECT_GT(reward->image.Size().x, 0);
    // Otherwise "already owned" would pay its rewards again and again.
    const StoreProduct* listed = product->IAPProduct();
    // Products the store does not list give null and are skipped; consumables may be bought again,
    // so they need no limit.
    if (listed && listed->kind != StoreProductKind::Consumable) {
      EXPECT_TRUE(product->HasPurchaseLimitations() && product->PurchaseLimitations()->IsOneTimePurchaseOnly());
    }
  }
}

TEST_F(Catalogue, MistakesNameTheirProduct) {
  // Each row holds the fields of the product "second" and a part of the expected complaint.
  // "first" already says it is contained in "second", so the last row closes a circle, and the one
  // before it makes "second" contain itself.
  const std::pair<const char*, const char*> kCases[] = {
      {R"("productID": "first", "BuyMethod": "IAP")", "no other product"},
      {R"("productID": "", "BuyMethod": "IAP")", "no other product"},
      {R"("productID": "b", "BuyMethod": "FREE")", "purchaseLimitationsData"},
      {R"("productID": "b", "BuyMethod": "IAP", "Rewards": {"Gems": 1})", "a reward"},
      {R"("productID": "b", "BuyMethod": "IAP", "DisabledProducts": ["third"])", "name of a product"},
      {R"("productID": "b", "BuyMethod": "IAP", "DisabledProducts": ["first"])", "off sale"},
      {R"("productID": "b", "BuyMethod": "IAP", "containedInProducts": ["second"])", "contained"},
      {R"("productID": "b", "BuyMethod": "IAP", "containedInProducts": ["first"])", "contained"},
  };
  for (const auto& [fields, complaint] : kCases) {
    const CatalogueFiles files = FilesWith(
        R"({"first": {"productID": "first", "BuyMethod": "IAP", "containedInProducts": ["second"]}, "second": {)" +
        std::string(fields) + "}}");
    // The message must name the faulty product as well as the mistake.
    EXPECT_THAT([&] { ReadCatalogue(files); },
                testing::ThrowsMessage<JsonError>(testing::AllOf(HasSubstr("second"), HasSubstr(complaint))))
        << fields;
  }
}

TEST_F(Catalogue, PricesAndDiscountsRead) {
  OpenShop(FilesWith(R"({
    "quarter": {"productID": "com.torvexa.brimtower.out_of_lives_2", "BuyMethod": "IAP",
                "discountType": "FixedPercent", "discount": 0.25},
    "eighth": {"productID": "com.torvexa.brimtower.coins_1", "BuyMethod": "IAP",
               "discountType": "FixedPercent", "discount": 0.125},
    "same": {"productID": "com.torvexa.brimtower.fail_offer", "BuyMethod": "IAP",
             "discountType": "FixedOriginalPrice", "originalPrice": 1.99},
    "tickets": {"productID": "t", "BuyMethod": "InGameCurrency", "inGameCurrencyId": "ticket", "inGameCurrencyCost": 3}
  })"));
  EXPECT_EQ(Named("quarter").PurchaseCostFormattedString(), "$2.99");
  // The original price is worked back from the store price: 2.99 / (1 - 0.25) is about 3.987,
  // shown as 3.99. Unlike the purchase price, it carries no currency sign.
  EXPECT_EQ(Named("quarter").GetOriginalPriceFormattedString(), "3.99");
  EXPECT_EQ(Named("quarter").GetDiscountFormattedString(), "25% off");
  // 12.5 percent is shown as 12, not 13.
  EXPECT_EQ(Named("eighth").GetDiscountFormattedString(), "12% off");
  // Setting a discount type is not enough to make a discount.
  EXPECT_FALSE(Named("same").HasDiscount());
  EXPECT_EQ(Named("tickets").PurchaseCostFormattedString(), "<sprite name=ticket> x3");
  EXPECT_FALSE(Named("tickets").CanBeBought());

  // Hours run on past a day instead of turning into days: 49 hours and 62 seconds give 49:01:02.
  // Below an hour the hours are left out, and negative time shows as zero.
  EXPECT_EQ(TimerUtils::GetFormattedTimer(TimeSpan::FromSeconds(49 * kHour + 62)), "49:01:02");
  EXPECT_EQ(TimerUtils::GetFormattedTimer(TimeSpan::FromSeconds(-1)), "00:00");
}

TEST_F(Catalogue, DatesAreStoredPackedAndADamagedOneIsNone) {
  const DateTime date = DateTime::Utc(2025, 3, 1, 8);
  SaveDataDateTime("when").Set(date);
  StoredSettings& settings = StoredSettings::Instance();
  // The top two bits of the number hold the kind of date, and 1 << 62 marks Utc, as in .NET's
  // DateTime.ToBinary. The ticks stay below that bit, so adding it does not disturb them.
  EXPECT_EQ(settings.GetString("when"), std::to_string(date.ticks() + (std::int64_t{1} << 62)));
  EXPECT_EQ(settings.GetString("when_kind"), "Utc");
  // A new object has nothing cached, so the date has to come from the settings.
  EXPECT_EQ(SaveDataDateTime("when").GetCachedDateOrRetrieveFromBinary(), date);

  settings.SetString("when", "soon");
  SaveDataDateTime damaged("when");
  damaged.Initialize();
  EXPECT_TRUE(damaged.CachedDate().IsZero());
  // Text is still stored under the key, but because it cannot be read the date counts as not
  // saved.
  EXPECT_FALSE(damaged.HasSavedDate());
}

// --- Limitations

struct Moment {
  int seconds_since_purchase;
  Visual visual;
  const char* text;
};

struct LimitationCase {
  const char* name;
  const char* limitation;
  std::vector<Moment> moments;
};

// The purchase is at 22:50 UTC, 23:50 in the test's zone. The local day ends 600 seconds later, so
// 599 leaves 00:01; the UTC day ends 4200 seconds later, so 600 leaves 01:00:00. Twelve hours are
// 43200 seconds, and 9000 of them gone leave 09:30:00. The twelve-hour limit obeys the
// once-per-day hiding flag too. In the last row a 9000 second cooldown is ignored because a daily
// limit is set.
const LimitationCase kLimitations[] = {
    {"Once", R"("repeatPurchaseStrategy": "OneTimePurchaseOnly")", {{999 * kHour, Visual::Hidden, "Disabled"}}},
    {"OnceButShown",
     R"("repeatPurchaseStrategy": "OneTimePurchaseOnly", "isHiddenIfOneTimePurchaseAlreadyPurchased": false)",
     {{0, Visual::Disabled, "Disabled"}}},
    {"LocalDay",
     R"("repeatPurchaseStrategy": "OnePerDay")",
     {{0, Visual::Disabled, "10:00"}, {599, Visual::Disabled, "00:01"}, {600, Visual::Enabled, "Free"}}},
    {"UniversalDay",
     R"("repeatPurchaseStrategy": "OnePerDay", "dailyPurchaseDateTimeKind": "Utc")",
     {{600, Visual::Disabled, "01:00:00"}, {600 + kHour, Visual::Enabled, "Free"}}},
    {"TwelveHours",
     R"("repeatPurchaseStrategy": "OnePerTwelveHours")",
     {{9000, Visual::Disabled, "09:30:00"}, {12 * kHour, Visual::Enabled, "Free"}}},
    {"TwelveHoursHidden",
     R"("repeatPurchaseStrategy": "OnePerTwelveHours", "isHiddenIfOnePerDayAlreadyPurchased": true)",
     {{12 * kHour - 1, Visual::Hidden, "00:01"}, {12 * kHour, Visual::Enabled, "Free"}}},
    {"Cooldown",
     R"("hasCooldownOnPurchase": true, "cooldownDurationInSeconds": 90)",
     {{0, Visual::Disabled, "01:30"}, {90, Visual::Enabled, "Free"}}},
    {"CooldownHidden",
     R"("hasCooldownOnPurchase": true, "cooldownDurationInSeconds": 90, "isHiddenIfOnCooldown": true)",
     {{89, Visual::Hidden, "00:01"}}},
    {"CooldownOnlyWhenUnlimited",
     R"("repeatPurchaseStrategy": "OnePerDay", "hasCooldownOnPurchase": true, "cooldownDurationInSeconds": 9000)",
     {{600, Visual::Enabled, "Free"}}},
};

class Limitation : public ShopTest, public testing::WithParamInterface<LimitationCase> {};

TEST_P(Limitation, FollowsTheClockAcrossARestart) {
  // Ten minutes before the local midnight.
  const DateTime bought = DateTime::Utc(2025, 3, 5, 22, 50);
  OpenShop(FilesWith(FreeProduct(GetParam().limitation)));
  WallClock::Instance().Set(bought);
  // Shows that the limitation alone does not block the product, so what follows comes from the
  // purchase.
  ASSERT_EQ(Named("a").GetVisualState(), Visual::Enabled);
  Named("a").TryPurchase();

  // After this the purchase time can only come from what was stored.
  Reopen();
  WallClock::Instance().SetZone(TimeSpan::FromHours(1));
  for (const Moment& moment : GetParam().moments) {
    SCOPED_TRACE(moment.seconds_since_purchase);
    // Set from the purchase time and not advanced, so the moments do not add up.
    WallClock::Instance().Set(bought.AddSeconds(moment.seconds_since_purchase));
    EXPECT_EQ(Named("a").GetVisualState(), moment.visual);
    EXPECT_EQ(Named("a").GetFormattedPriceOrLimitationText(), moment.text);
  }
}

// The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, Limitation, testing::ValuesIn(kLimitations),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Catalogue, APlainWindowReopensInPlayButNotAfterTheGameWasClosed) {
  OpenShop(FilesWith(FreeProduct(Window(kHour))));
  EXPECT_TRUE(Named("a").CanBeBought()) << "the check that opens the window is inside it";
  Wait(900);
  // The window opened at the first question above, so 900 of its 3600 seconds are gone.
  EXPECT_EQ(Named("a").TryGetTimeLimitedOfferLeftTimeSpan(), TimeSpan::FromMinutes(45));
  Check();
  Wait(kHour);
  // At 4500 seconds the window is over, and it stays shut until the next Check opens a new one.
  EXPECT_TRUE(Named("a").IsProductHidden());
  Check();
  EXPECT_TRUE(Named("a").CanBeBought());

  Step();
  Reopen(TimeSpan::FromHours(2));
  Check();
  // The same Check that reopened the window in play leaves it shut after two hours away.
  EXPECT_TRUE(Named("a").IsProductHidden());
}

TEST_F(Catalogue, ProductsUnlockDisableAndContainEachOther) {
  OpenShop();
  EXPECT_TRUE(Named("encore_pack").IsProductHidden());
  EXPECT_FALSE(Named("encore_pack").CanBeBought());
  EXPECT_FALSE(Named("encore_pack").TryGetTimeLimitedOfferEndDate());
  EXPECT_FALSE(Shop().IsUserAPayerOfInAppPurchase());

  Named("royal_bundle").RestorePurchase();
  Reopen();
  // Buying the bundle also marks the pack it contains as bought, and that outlasts the reopening.
  EXPECT_TRUE(Named("starter_pack").IsProductHidden());
  EXPECT_TRUE(Named("starter_pack").IsIAPProductBought());
  EXPECT_TRUE(Shop().IsUserAPayerOfInAppPurchase());

  Named("starter_pack").DeleteStoredState();
  // Without its own stored state the pack is on sale again, although the bundle's purchase has not
  // been undone.
  EXPECT_TRUE(Named("starter_pack").CanBeBought());
  Named("starter_pack").RestorePurchase();
  EXPECT_TRUE(Named("encore_pack").CanBeBought());
}

// --- Triggers

class Offers : public ShopTest {
 protected:
  // Spends one unit at a time, so the argument is both the number of spendings and the total.
  static void Spend(int times) {
    for (int i = 0; i < times; ++i) Player().DecreaseCurrency(1, "test", "test");
  }
  static void ReachLevelIndex(int index) {
    PlayerData data = Player().GetPlayerData();
    data.level = index;
    Player().SetPlayerData(data);
  }
  // Gives the first pot in configured order that is on sale, or null. Asking can itself open a
  // window, so where a test places this call matters.
  static const ProductData* Pot() { return FirstThatCanBeBought(Shop().Config().golden_pot_products); }
};

TEST_F(Offers, TheGoldenPotComesWithSpendingAndReturnsAfterEachWindow) {
  OpenShop();
  // A list that arrives twice must not count a spending twice.
  Store::Instance().products_retrieved(*Store::Instance().products());
  ReachLevelIndex(18);
  Spend(2);
  Check();
  EXPECT_EQ(Pot(), nullptr);
  // The third spending is enough, but level index 17 is one short, so both conditions must hold
  // together.
  Spend(1);
  ReachLevelIndex(17);
  EXPECT_EQ(Pot(), nullptr);
  ReachLevelIndex(18);
  Check();
  EXPECT_EQ(Pot(), &Named("golden_pot_1"));

  Wait(23 * kHour);
  Check();
  EXPECT_NE(Pot(), nullptr);
  Wait(kHour);
  Check();
  // A second Check must not reopen the pot, as it would a plain window; it needs new spending.
  Check();
  EXPECT_EQ(Pot(), nullptr);

  Spend(3);
  Check();
  ASSERT_NE(Pot(), nullptr);
  Spend(3);
  Step();
  Reopen(TimeSpan::FromHours(25));
  ReachLevelIndex(18);
  Check();
  EXPECT_EQ(Pot(), nullptr) << "what was spent during the old window does not open a new one";
  Spend(3);
  EXPECT_NE(Pot(), nullptr);
}

TEST_F(Offers, SpendingCountsOnlyTodayAndOnlyAfterTheEarlierPurchase) {
  OpenShop();
  ReachLevelIndex(18);
  Spend(2);
  // The purchase restarts the count: two spendings before it and two after make four, but only the
  // last two count.
  Named("golden_pot_1").RestorePurchase();
  Spend(2);
  EXPECT_EQ(Pot(), nullptr);
  Wait(24 * kHour);
  // Yesterday's two no longer count, so this makes two and not four; the third below brings the
  // next pot, the first being bought.
  Spend(2);
  EXPECT_EQ(Pot(), nullptr);
  Spend(1);
  EXPECT_EQ(Pot(), &Named("golden_pot_2"));
}

TEST_F(Offers, LuckyLivesNeedFewLivesOnlyToOpen) {
  OpenShop();
  ReachLevelIndex(18);
  Player().DecreaseLives("test", "test", ResourceFlowReason::Other, 3);
  EXPECT_FALSE(Named("lucky_lives_1").CanBeBought());
  Player().DecreaseLives("test", "test");
  // Lives are now low enough, but running unlimited lives keep the offer shut until the 61 second
  // wait outlasts them.
  LivesService::Instance()->AddUnlimitedLivesTime(1, "test");
  EXPECT_FALSE(Named("lucky_lives_1").CanBeBought());
  Wait(61);
  EXPECT_TRUE(Named("lucky_lives_1").CanBeBought());
  Player().IncreaseLives(4, "test", "test");
  // The question before opened the offer, so refilled lives no longer close it.
  EXPECT_TRUE(Named("lucky_lives_1").CanBeBought());
}

}  // namespace
}  // namespace brim
