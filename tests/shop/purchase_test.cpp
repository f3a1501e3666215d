// Purchases in the whole game, through the store's sheet, the advert and the screens that follow.
#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "platform/services/service_settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/stored_settings.h"
#include "shop/catalogue/purchase_limitations_data.h"
#include "shop/purchase/shop_manager.h"
#include "tests/support/game_test.h"

namespace brim {
namespace {

constexpr int kCoins = 1000;
constexpr const char* kStarterPack = "com.torvexa.brimtower.starter_pack";

class Purchase : public GameTest {
 protected:
  // Every test starts from this save, so an expected balance can be written as kCoins plus the
  // change.
  Purchase() {
    PlayerData player;
    player.currency = kCoins;
    PrepareSave(player);
  }

  static VornPurchaseShopManager& Shop() { return *VornPurchaseShopManager::Instance(); }
  // Dereferences the catalogue's answer, so the id must be one that the catalogue holds.
  static ProductData& Product(std::string_view id) { return *Shop().Config().GetProduct(id); }
  static int Coins() { return PlayerService::Instance()->GetCurrency(); }

  // Writes the shop's events and the two callbacks into heard_ in the order they arrive. Earlier
  // subscriptions are dropped first, or a second call would record each event twice. The events
  // belong to the shop, not to the product, so purchases begun elsewhere are heard as well.
  void Buy(std::string_view id) {
    relays_.Clear();
    relays_ += Shop().PurchaseStarted.Subscribe([this](ProductData&) { heard_ += "started "; });
    relays_ += Shop().PurchaseSucceeded.Subscribe([this](ProductData&) { heard_ += "succeeded "; });
    relays_ += Shop().PurchaseFailed.Subscribe([this](ProductData&) { heard_ += "failed "; });
    // These two words carry no trailing space, so two finished purchases in a row read "donedone".
    relays_ += Shop().PurchaseFinished.Subscribe([this](ProductData&, bool paid) { heard_ += paid ? "done" : "over"; });
    Product(id).TryPurchase([this] { heard_ += "yes "; }, [this] { heard_ += "no "; });
  }
  // As the store remembers it from an earlier installation.
  void OwnTheStarterPack() {
    Prepare([] {
      DataFolder::Instance().Write("store_purchases.json", fmt::format(R"({{"owned": ["{}"]}})", kStarterPack));
    });
  }

  std::string heard_;
  Subscriptions relays_;
};

// One way of paying and its outcome. A null answer means that nothing has to be tapped before the
// result appears.
struct Attempt {
  const char* name;
  const char* product;
  // What the player taps to pay, or to back out.
  const char* answer;
  // The service switch to turn on for this attempt, or null to leave the services working.
  bool ServiceSettings::*fault;
  // 0 for an attempt that fails.
  int coins_gained;
};

constexpr Attempt kAttempts[] = {
    {"StorePaid", "com.torvexa.brimtower.coins_2", "ConfirmPurchase", nullptr, 600},
    {"StoreCancelled", "com.torvexa.brimtower.coins_2", "CancelPurchase", nullptr, 0},
    {"StoreFailed", "com.torvexa.brimtower.coins_2", "ConfirmPurchase", &ServiceSettings::store_fails_purchases, 0},
    {"AdvertWatched", "advert_coins", nullptr, nullptr, 30},
    {"AdvertClosed", "advert_coins", "CloseAdvert", nullptr, 0},
    {"AdvertFailed", "advert_coins", nullptr, &ServiceSettings::adverts_fail_to_show, 0},
    {"Free", "daily_coins", nullptr, nullptr, 20},
    {"Coins", "hour_of_lives", nullptr, nullptr, -600},
};

class EachMethod : public Purchase, public testing::WithParamInterface<Attempt> {};

TEST_P(EachMethod, EndsInItsScreens) {
  const Attempt& attempt = GetParam();
  Start();
  if (attempt.fault) ServiceSettings::Instance().*attempt.fault = true;
  Buy(attempt.product);
  if (attempt.answer) Tap(attempt.answer);

  // Paying with coins lowers the balance, so any change but zero means success: hour_of_lives
  // takes 600 and is still paid.
  const bool is_paid = attempt.coins_gained != 0;
  WaitForText(is_paid ? "All yours!" : "Not this time");
  Tap("Continue");
  if (is_paid) {
    WaitForText("Reward obtained!");
    // Finished has not been heard yet: it comes only after the reward screen has been closed with
    // OK.
    EXPECT_EQ(heard_, "started yes succeeded ");
    Tap("OK");
  } else {
    // Takes the errors out of the log without checking their number, so that this branch serves
    // cancelled, closed and failed attempts alike.
    log_.TakeErrors("OnPurchaseFailedWithError");
  }
  RunFor(4);
  EXPECT_EQ(heard_, is_paid ? "started yes succeeded done" : "started no failed over");
  EXPECT_EQ(Coins(), kCoins + attempt.coins_gained);
  EXPECT_EQ(Product(attempt.product).HasEverBeenPurchased(), is_paid);
  // Settings can be tapped again, so none of the purchase screens is left in the way.
  EXPECT_TRUE(CanTap("Settings"));
}

// With an empty prefix the names read like EachMethod.EndsInItsScreens/StorePaid. GoogleTest needs
// the row names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, EachMethod, testing::ValuesIn(kAttempts),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Purchase, IsOnDiskBeforeAnyoneHearsOfIt) {
  Start();
  int stored_count = 0;
  ProductData& pack = Product(kStarterPack);
  // Reads the count inside the success callback and through a newly built StoredSettings, so the
  // purchase has to be stored before the callback runs.
  pack.TryPurchase([&] { stored_count = StoredSettings().GetInt(pack.GetPurchasedTimesKey()); });
  Tap("ConfirmPurchase");
  RunUntil([&] { return pack.HasEverBeenPurchased(); }, "the payment");
  EXPECT_EQ(stored_count, 1);

  // What follows is checked in a new run, so the coins, the lives and the hidden pack must come
  // from what was saved.
  Kill();
  Start();
  EXPECT_EQ(Coins(), kCoins + 1000);
  EXPECT_TRUE(LivesService::Instance()->IsUnlimitedLivesActive());
  EXPECT_TRUE(Product(kStarterPack).IsProductHidden());
}

TEST_F(Purchase, ASecondResultJoinsTheOneInFront) {
  Start();
  Buy("daily_coins");
  RunFor(1);
  // Begun while the first result is still up, and without callbacks, which is why heard_ holds a
  // single "yes". One Continue and one OK then finish both purchases.
  Product("hour_of_lives").TryPurchase();
  Tap("Continue");
  Tap("OK");
  RunFor(4);
  EXPECT_EQ(heard_, "started yes succeeded started succeeded donedone");
  EXPECT_TRUE(CanTap("Settings"));
}

TEST_F(Purchase, AlreadyOwnedCountsAsPaid) {
  OwnTheStarterPack();
  Start();
  Buy(kStarterPack);
  WaitForText("All yours!");
  // The store reports an owned product as an error, which is logged once, but the pack is granted
  // all the same.
  EXPECT_EQ(log_.TakeErrors("OnPurchaseFailedWithError"), 1);
  EXPECT_EQ(Coins(), kCoins + 1000);
}

TEST_F(Purchase, RestoringGrantsOnceHoweverOftenItIsAsked) {
  OwnTheStarterPack();
  Start();
  Tap("Settings");
  Tap("Restore");
  // A second request right behind the button's own. The balance checked after the restart is up by
  // 1000, not 2000.
  Shop().RestorePurchases();
  WaitForText("Purchases restored");
  Tap("Continue");
  RunFor(1);
  EXPECT_TRUE(CanTap("Privacy"));
  EXPECT_FALSE(CanTap("Restore"));

  Kill();
  Start();
  EXPECT_EQ(Coins(), kCoins + 1000);
  // That the purchases were restored is remembered across the restart, so this request is turned
  // down with a message.
  Shop().RestorePurchases();
  EXPECT_TRUE(log_.Contains("Can't restore purchases, they are already restored."));
}

// Offline the store cannot start, and the shop would drop what it restored: the button waits, grey, until it can.
TEST_F(Purchase, RestoringWaitsForAStoreThatCanBeReached) {
  OwnTheStarterPack();
  // Added before Start, so that the game comes up already offline.
  launched.Add([] { ServiceSettings::Instance().online = false; });
  Start();
  Tap("Settings");
  RunFor(1);
  EXPECT_TRUE(Sees("Restore purchases"));
  EXPECT_FALSE(CanTap("Restore"));

  ServiceSettings::Instance().online = true;
  // The settings screen has stayed open since the store was out of reach; the button must come
  // alive without a restart.
  Tap("Restore");
  WaitForText("Purchases restored");
  EXPECT_EQ(Coins(), kCoins + 1000);
}

// The store answers before the remote settings do, and the shipped window is shorter.
TEST_F(Purchase, ARemotelyLengthenedOfferSurvivesARestart) {
  constexpr const char* kPot = "com.torvexa.brimtower.golden_pot_1";
  SetRemote("golden_pot_level_appearance", "0");
  SetRemote("golden_pot_duration_after_trigger", "48");
  Start();
  Product(kPot).ForceSetTimeLimitedOfferStartTime();
  Quit();
  // Thirty hours lie within the remote 48, so the offer must still stand. Judging it by the
  // shipped window before the remote value arrives must not end it for good.
  AdvanceClock(TimeSpan::FromHours(30));
  Start();
  EXPECT_TRUE(Product(kPot).CanBeBought());
}

}  // namespace
}  // namespace brim
