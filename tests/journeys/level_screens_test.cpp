// From the last throw of a level, or from the buttons that abandon it, to wherever the player ends up.
#include <set>

#include "core/player/owed_rewards.h"
#include "core/player/player_service.h"
#include "core/pools/pool_service.h"
#include "core/remote/ab_test_manager.h"
#include "core/settings/settings_service.h"
#include "interface/fail/keep_playing_panel.h"
#include "interface/framework/counters/counter_events.h"
#include "interface/framework/counters/on_the_way.h"
#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/lives/lives_offers.h"
#include "interface/lives/quit_or_retry_panel.h"
#include "interface/lives/refill_panel.h"
#include "interface/win/win_panel.h"
#include "platform/services/local/local_device.h"
#include "shop/purchase/shop_manager.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

constexpr const char* kMovesOffers = "revive_out_of_moves_price_and_content";
constexpr const char* kSpaceOffers = "revive_grid_full_price_and_content";

// Runs the screens against a default save, which the figures below take to hold 1000 coins and
// five lives. The save and both offer lists are in place before a test opens its level.
class ScreensTest : public LevelTest {
 protected:
  ScreensTest() {
    PrepareSave(PlayerData());
    // Offers are used in list order. The second names one power-up and numbers the other; they
    // arrive as products 2 and 0.
    SetRemote(kMovesOffers, R"({"reviveParameters": [{"price": 100, "moves": 1},
                                                     {"price": 200, "moves": 1, "powerups": ["Hammer", 0]}]})");
    SetRemote(kSpaceOffers, R"({"reviveParameters": [{"price": 150, "linesCleared": 1}]})");
  }

  static PlayerService& player() { return *PlayerService::Instance(); }
  // Works by taking lives away, so the target must not be above the present count: from 5 to 4 it
  // takes one.
  static void SetLives(int lives) { player().DecreaseLives("test", "test", {}, player().GetLives() - lives); }
  template <class Screen>
  static Screen& screen() {
    return *OverlayUIManager::Instance()->GetOverlayUIOrNull<Screen>();
  }

  // Nine coins towards a goal of ten already lie in column 0, so the single throw in Win()
  // completes it.
  void OpenEasyLevel() { Open("0x9 . / . .", R"("LevelGoalData": {"0": 10})"); }
  void Win() {
    Throw(0, "0");
    WaitForText("Level complete!");
  }
  void OpenShortLevel() { Open(". . . / . . .", R"("Moves": 1)"); }
  // The column doubles as the coin's value, so throws in columns 0, 1 and 2 put down different
  // coins. The moves run out only if one was left.
  void RunOutOfMoves(int column) {
    RunFor(0.5);
    Throw(column, std::to_string(column));
    RunFor(1);
  }
  // The second tap lands while the screen is on its way out.
  void DoubleTap(std::string_view name) {
    // The place is taken before the first tap, because by the second the button may no longer be
    // found on the front screen.
    const Vec2 point(OverlayUIManager::Instance()->OverlayOnForeground()->root().Find(name)->WorldPosition());
    Tap(name);
    TapAt(point);
    RunFor(1);
  }
};

TEST_F(ScreensTest, AWinPaysOnceAndLeadsToTheNextLevel) {
  SetRemote("coin_on_win", "25");
  OpenEasyLevel();
  const int coins = player().GetCurrency();
  Win();
  // Owed from the win on, and paid as the coins land.
  EXPECT_EQ(OwedRewards::Instance()->Owed(RewardType::Coins), 25);
  EXPECT_EQ(SavedPlayer().currency, coins);
  const UICurrencyPanel& counter = screen<UIWinPanel>().CurrencyPanel();
  EXPECT_TRUE(Sees("+25"));
  EXPECT_EQ(counter.text(), std::to_string(coins));
  // A set keeps each text once, so five or more entries show the counter climbing in steps from
  // 1000 to 1025 and not jumping there.
  std::set<std::string> shown;
  for (int frame = 0; frame < 180; ++frame, Step()) shown.insert(counter.text());
  EXPECT_GE(shown.size(), 5u);
  EXPECT_TRUE(Sees("+0"));
  EXPECT_EQ(counter.text(), std::to_string(coins + 25));
  EXPECT_EQ(player().GetCurrency(), coins + 25);

  EventRecorder<LevelStartedEvent> starts;
  DoubleTap("Next");
  EXPECT_EQ(starts.heard.size(), 1u);
  EXPECT_EQ(player().GetLevel(), 1);
  EXPECT_EQ(State(), "Started");
  EXPECT_EQ(player().GetCurrency(), coins + 25);
}

TEST_F(ScreensTest, LeavingTheWinScreenEarlyForTheMenuKeepsTheCoins) {
  // With 2 the Next button leads to the menu after this win; with 99, as in the tests below, play
  // goes straight on to the next level.
  SetRemote("iap_shop_level_appearance", "2");
  OpenEasyLevel();
  const int coins = player().GetCurrency();
  Win();
  Tap("Next");
  WaitForScene("Menu");
  EXPECT_EQ(player().GetCurrency(), coins + 10);
}

TEST_F(ScreensTest, TheNextButtonReturnsWhenTheMultiplierIsNoLongerOffered) {
  SetRemote("iap_shop_level_appearance", "99");
  OpenEasyLevel();
  // A reference into the live parameters, so the second win in the same session can be given
  // another threshold.
  int& threshold = ABTestManager::Instance()->local_parameters().rv_eol_multiplier_level_appearance;
  threshold = 1;
  Win();
  RunFor(1);
  EXPECT_FALSE(CanTap("Next"));
  Tap("TakePlain");
  WaitForText("Adding coins");
  RunFor(4);
  ASSERT_EQ(State(), "Started");

  // At 99 the multiplier is not offered, and what the first win changed, the button and the label,
  // must have been put back.
  threshold = 99;
  manager().WinDebug();
  WaitForText("Level complete!");
  RunFor(1);
  EXPECT_TRUE(CanTap("Next"));
  EXPECT_FALSE(Sees("Adding coins"));
}

TEST_F(ScreensTest, TheFeatureBarCountsFromThePreviousFeatureAndCompletes) {
  SetRemote("iap_shop_level_appearance", "99");
  OpenEasyLevel();
  // The loaded blueprint is changed in place, which needs the cast. One feature with a target of 2
  // is filled by two wins: 0/2, 1/2, then completed.
  auto& features = const_cast<FlowBlueprint&>(SettingsService::Instance()->GetFlowBlueprint()).feature_blueprints;
  features.assign(1, FeatureBlueprint{});
  features[0].target_experience = 2;
  Win();
  EXPECT_TRUE(Sees("0/2"));
  WaitForText("1/2");
  DoubleTap("Next");
  manager().WinDebug();
  WaitForText("COMPLETED");
}

TEST_F(ScreensTest, RevivesClimbTheListAndThenTheLevelIsLost) {
  OpenShortLevel();
  RunOutOfMoves(0);
  EXPECT_TRUE(Sees("100"));
  DoubleTap("KeepPlaying");
  EXPECT_EQ(State(), "Revive");
  EXPECT_EQ(player().GetCurrency(), 900);

  RunOutOfMoves(1);
  DoubleTap("KeepPlaying");
  EXPECT_EQ(player().GetCurrency(), 700);
  EXPECT_EQ(player().GetProductAmount(0), 1);
  EXPECT_EQ(player().GetProductAmount(2), 1);

  // Both offers are spent (1000 - 100 - 200 = 700), so the third time goes to the fail screen. The
  // life is lost here, and TryAgain takes no second one.
  RunOutOfMoves(2);
  EXPECT_TRUE(Sees("Level failed"));
  EXPECT_EQ(player().GetLives(), 4);
  DoubleTap("TryAgain");
  EXPECT_EQ(State(), "Started");
  EXPECT_EQ(player().GetLives(), 4);

  // A new try starts the list again at 100 coins: 700 - 100 = 600.
  RunOutOfMoves(0);
  DoubleTap("KeepPlaying");
  EXPECT_EQ(player().GetCurrency(), 600);
}

TEST_F(ScreensTest, AFullBoardIsSweptOnceAndThenGivenUp) {
  // One cell is free, so the first throw fills the board. The sweep costs 150 and frees a line of
  // two cells, which 4 and 5 fill again; with no second offer in the list the level is then lost.
  Open("1 2 / 3 .");
  Throw(1, "0");
  WaitForText("Out of space");
  DoubleTap("KeepPlaying");
  RunFor(3);
  EXPECT_EQ(player().GetCurrency(), 850);
  Throw(0, "4");
  Throw(1, "5");
  WaitForText("Level failed");
  Tap("FailPanel/Close");
  WaitForScene("Menu");
  EXPECT_EQ(player().GetLives(), 4);
}

TEST_F(ScreensTest, APlayerShortOfCoinsComesBackFromTheShopToTheSameOffer) {
  OpenShortLevel();
  Action close_shop;
  // Takes the shop's place and keeps its callback, so the test decides when the shop closes. One
  // coin short, the player is sent there and nothing is charged.
  screen<UILivesKeepPlayingPanel>().open_shop = [&](Action on_closed) { close_shop = std::move(on_closed); };
  player().SetCurrency(99);
  RunOutOfMoves(0);
  EXPECT_TRUE(Sees("Buy 100"));
  DoubleTap("KeepPlaying");
  EXPECT_EQ(player().GetCurrency(), 99);
  ASSERT_TRUE(close_shop);
  close_shop();
  WaitForText("Buy 100");

  player().IncreaseCurrency(1, "test", "test");
  EXPECT_FALSE(Sees("Buy"));
  Tap("KeepPlaying");
  EXPECT_EQ(State(), "Revive");
  EXPECT_FALSE(Sees("Buy"));
}

// The real shop: coins bought in the level land on the shop's own counter, and the offer comes back affordable.
TEST_F(ScreensTest, CoinsBoughtInTheInGameShopPayForTheRevive) {
  OpenShortLevel();
  player().SetCurrency(99);
  RunOutOfMoves(0);
  WaitForText("Buy 100");
  EXPECT_TRUE(CanTap("com.torvexa.brimtower.fail_offer/Buy"));
  DoubleTap("KeepPlaying");
  ScrollTo("InGameShop/com.torvexa.brimtower.coins_1/Buy");
  Tap("InGameShop/com.torvexa.brimtower.coins_1/Buy");
  Tap("ConfirmPurchase");
  Tap("PurchaseResult/Continue");
  Tap("RewardScreen/OK");
  RunFor(2);
  // The pack brings 250 coins, 99 + 250 = 349, and the revive then takes 100 of them.
  EXPECT_EQ(player().GetCurrency(), 349);
  Tap("InGameShop/Close");
  RunFor(1);
  EXPECT_FALSE(Sees("Buy 100"));
  Tap("KeepPlaying");
  EXPECT_EQ(State(), "Revive");
  EXPECT_EQ(player().GetCurrency(), 249);
}

// The fail offer under the keep-playing screen goes once it is bought.
TEST_F(ScreensTest, TheFailOfferIsBoughtFromUnderTheKeepPlayingScreen) {
  OpenShortLevel();
  const int coins = player().GetCurrency();
  RunOutOfMoves(0);
  Tap("com.torvexa.brimtower.fail_offer/Buy");
  Tap("ConfirmPurchase");
  Tap("PurchaseResult/Continue");
  Tap("RewardScreen/OK");
  RunFor(2);
  EXPECT_EQ(player().GetCurrency(), coins + 600);
  EXPECT_FALSE(CanTap("com.torvexa.brimtower.fail_offer/Buy"));
  EXPECT_TRUE(CanTap("KeepPlaying"));
}

TEST_F(ScreensTest, AWinStreakIsWarnedOfBeforeItIsGivenUp) {
  OpenShortLevel();
  screen<UILivesKeepPlayingPanel>().is_win_streak_at_stake = [] { return true; };
  screen<UILivesQuitOrRetryConfirmationPanel>().is_win_streak_at_stake = [] { return true; };
  Tap("Retry");
  WaitForText("win streak");
  DoubleTap("Close");

  RunOutOfMoves(0);
  EXPECT_FALSE(Sees("win streak"));
  // The first GiveUp only brings the warning and leaves all five lives. The one in the warning
  // costs a life, and a double tap costs no more than that.
  Tap("GiveUp");
  WaitForText("win streak");
  EXPECT_EQ(player().GetLives(), 5);
  DoubleTap("GiveUp");
  EXPECT_EQ(player().GetLives(), 4);
}

TEST_F(ScreensTest, ADamagedOfferListEndsInTheFailScreen) {
  // JSON cut short, a missing list, a negative price, an unknown power-up and a blank text: with
  // each the game must fall back to the fail screen without an offer.
  for (const char* text : {"{", "{}", R"({"reviveParameters": [{"price": -5}]})",
                           R"({"reviveParameters": [{"powerups": ["Axe"]}]})", " "}) {
    SetRemote(kMovesOffers, text);
    OpenShortLevel();
    RunOutOfMoves(0);
    EXPECT_TRUE(Sees("Level failed")) << text;
  }
  EXPECT_TRUE(log_.Contains(kMovesOffers));
}

TEST_F(ScreensTest, ClosingTheGameOnTheOfferCostsALife) {
  OpenShortLevel();
  RunOutOfMoves(0);
  // Losing focus saves the player, and it has to come before the kill for the loss to be found at
  // the next start. The offer was never declined, yet the life is gone.
  SetFocus(false);
  Kill();
  Start();
  EXPECT_EQ(player().GetLives(), 4);
}

TEST_F(ScreensTest, RetryAndQuitCostOneLifeEach) {
  OpenEasyLevel();
  EventRecorder<LevelFailedEvent> failures;
  // A coin the opening board lacks, so its absence later shows that the retry laid the board out
  // afresh.
  Throw(1, "3");
  Tap("Retry");
  RunFor(0.5);
  DoubleTap("Confirm");
  EXPECT_EQ(player().GetLives(), 4);
  EXPECT_THAT(Board(), testing::Not(testing::HasSubstr("3")));

  Tap("Settings");
  Tap("SettingsPanel/Home");
  WaitForText("Quit level?");
  RunFor(0.5);
  DoubleTap("Confirm");
  WaitForScene("Menu");
  EXPECT_EQ(player().GetLives(), 3);
  EXPECT_EQ(failures.heard.size(), 2u);
}

TEST_F(ScreensTest, ALevelThatIsWonCannotBeAbandoned) {
  for (const EFailReason reason : {EFailReason::RetryLevel, EFailReason::BackToMenu}) {
    OpenEasyLevel();
    EventRecorder<LevelFailedEvent> failures;
    UILivesQuitOrRetryConfirmationPanel::Ask(reason);
    // The win comes while the question is still open, so the Confirm that follows is late and must
    // cost no life and report no failure.
    manager().WinDebug();
    Tap("Confirm");
    WaitForText("Level complete!");
    EXPECT_EQ(player().GetLives(), 5);
    EXPECT_TRUE(failures.heard.empty());
  }
}

TEST_F(ScreensTest, ARetryWithoutLivesGoesThroughTheCoinRefill) {
  OpenEasyLevel();
  SetLives(0);
  // One coin below the price of 250. Adding 251 makes 500, enough for two refills, so the 250 left
  // at the end show that the double tap bought one.
  player().SetCurrency(249);
  Tap("Retry");
  Tap("Confirm");
  // Matches 29:50 to 29:59, so the exact second does not matter.
  WaitForText("29:5");
  EXPECT_FALSE(CanTap("Refill"));
  player().IncreaseCurrency(251, "test", "test");
  DoubleTap("Refill");
  EXPECT_EQ(player().GetLives(), 5);
  EXPECT_EQ(player().GetCurrency(), 250);
  DoubleTap("Confirm");
  EXPECT_EQ(player().GetLives(), 4);
  EXPECT_FALSE(OverlayUIManager::Instance()->HasAnyOverlayUIVisible());
}

TEST(RefillCountdown, ReadsInMinutesHoursOrDays) {
  // A negative wait reads as 0:00. Long waits turn to days and hours, rounded down: 1e10 seconds
  // are 115740 days and 17.8 hours, shown as 17h.
  for (const auto& [seconds, text] : {std::pair{545.0, "9:05"},
                                      {-3, "0:00"},
                                      {3.5 * 3600 - 4, "3:29:56"},
                                      {365 * 86400.0 + 1800, "365d 0h"},
                                      {1e10, "115740d 17h"}}) {
    EXPECT_EQ(FormatRefillCountdown(seconds), text);
  }
}

TEST_F(ScreensTest, AClockTurnedBackAYearShowsTheWholeWaitForTheNextLife) {
  OpenEasyLevel();
  SetLives(0);
  player().Save();
  const DateTime year_before = DateTime::UtcNow().AddDays(-365);
  Kill();
  // The clock is turned while the game is down, so the next start meets a save from its future.
  // The wait is a year plus at most half an hour, hence 0h.
  SetClock(year_before);
  Start();
  events::Publish(LivesRefillRequestedEvent{});
  WaitForText("365d 0h");
  EXPECT_EQ(player().GetLives(), 0);
}

TEST_F(ScreensTest, TheLastLifeIsWonBackWithAnAdvertOrTheLevelIsLeft) {
  OpenShortLevel();
  SetLives(1);
  const auto lose = [&] {
    RunOutOfMoves(0);
    Tap("GiveUp");
    Tap("TryAgain");
  };
  lose();
  Tap("Watch");
  RunFor(4);
  // The close button is tapped only if it is there, so an advert that ends by itself passes too.
  if (CanTap("CloseAdvert")) Tap("CloseAdvert");
  DoubleTap("TryAgain");
  EXPECT_EQ(player().GetLives(), 1);

  lose();
  Tap("RefillPanel/Close");
  WaitForScene("Menu");
  EXPECT_EQ(player().GetLives(), 0);
}

TEST_F(ScreensTest, TheRefillClosesOnFullLivesUnlessItsOpenerSaidOtherwise) {
  OpenEasyLevel();
  auto& refill = screen<UILivesRefillPanel>();
  for (const bool stays : {true, false}) {
    SetLives(4);
    // The fourth value keeps the panel open on full lives. It holds for one opening: the second
    // pass sets nothing and the panel must close by itself.
    if (stays) refill.SetupAction({{}, {}, {}, true});
    events::Publish(LivesRefillRequestedEvent{});
    RunFor(0.5);
    player().IncreaseLives(1, "test", "test");
    RunFor(0.5);
    EXPECT_EQ(refill.IsVisible(), stays);
    if (stays) DoubleTap("Close");
  }
}

TEST_F(ScreensTest, InTheMenuARefillIsCreditedWhenItsHeartsLand) {
  SetRemote("iap_shop_level_appearance", "1");
  Start();
  WaitForScene("Menu");
  Tap("StarterPackOffer/Close");
  SetLives(0);
  Tap("Play");
  Tap("Refill");
  // Nothing is credited at the tap; the count goes from 0 to 5 once the hearts land. The price is
  // 250 of the 1000 coins.
  EXPECT_EQ(player().GetLives(), 0);
  RunFor(3);
  EXPECT_EQ(player().GetLives(), 5);
  EXPECT_EQ(player().GetCurrency(), 750);

  Tap("Settings");
  RunFor(0.5);
  EXPECT_TRUE(CanTap("Music"));
  EXPECT_FALSE(CanTap("SettingsPanel/Home"));
}

// The advert's life is saved at once; the counter takes it as the hearts land, or when they are taken back.
TEST_F(ScreensTest, HeartsStillInFlightWhenALevelOpensAreCreditedAllTheSame) {
  SetRemote("iap_shop_level_appearance", "1");
  Start();
  WaitForScene("Menu");
  Tap("StarterPackOffer/Close");
  SetLives(3);
  Tap("AddLives");
  Tap("Watch");
  const auto hearts_fly = [] {
    return PoolService::Instance()->GetContainers().at(EPoolId::HeartParticle).active_count() > 0;
  };
  // Stops while the hearts are in flight, when the save has four lives and one of them still
  // counts as on the way.
  RunUntil(hearts_fly, "the hearts");
  EXPECT_EQ(SavedPlayer().lives, 4);
  EXPECT_EQ(OnTheWay::Lives().Count(), 1);
  Tap("Play");
  WaitForScene("Game");
  EXPECT_EQ(player().GetLives(), 4);
  EXPECT_EQ(OnTheWay::Lives().Count(), 0);
}

TEST_F(ScreensTest, TheShopsOffersSuitTheLevelAndWhatWasBoughtBefore) {
  OpenEasyLevel();
  RunFor(2);
  const auto& catalogue = VornPurchaseShopManager::Instance()->Config();
  const auto id = [](const ProductData* product) { return product ? product->ProductID() : "none"; };
  EXPECT_EQ(id(ChooseFailOffer(catalogue, ELevelType::Bonus)), FAIL_OFFER);
  EXPECT_EQ(id(ChooseFailOffer(catalogue, ELevelType::VeryHard)), FAIL_OFFER_HARD);
  EXPECT_EQ(id(ChooseOutOfLivesOffer(catalogue, 1)), "none");
  ASSERT_EQ(id(ChooseOutOfLivesOffer(catalogue, 0)), OUT_OF_LIVES_V1);
  catalogue.GetProduct(OUT_OF_LIVES_V1)->SetPurchasedTimesCount(1);
  EXPECT_EQ(id(ChooseOutOfLivesOffer(catalogue, 0)), OUT_OF_LIVES_V2);

  EXPECT_EQ(id(ChooseOutOfLivesOffer({}, 0)), "none");
  EXPECT_EQ(log_.TakeErrors("Product Data not found for id"), 1);
}

TEST_F(ScreensTest, SettingsOutliveARestart) {
  OpenEasyLevel();
  // Sound is tapped twice and ends on as it began; Music and Vibration are tapped once and must
  // still be off after the restart.
  Play("tap Settings\ntap Music\ntap Vibration\ntap Sound\ntap Sound\ntap RateUs");
  EXPECT_THAT(LocalDevice::Instance().last_page(), testing::EndsWith("=com.torvexa.brimtower"));
  Tap("Privacy");
  EXPECT_THAT(LocalDevice::Instance().last_page(), testing::EndsWith("/privacy"));

  Restart();
  Tap("Settings");
  const auto shows_on = [](std::string_view name) {
    return OverlayUIManager::Instance()->OverlayOnForeground()->root().Find(name)->Find("On")->active_self();
  };
  EXPECT_TRUE(shows_on("Sound"));
  EXPECT_FALSE(shows_on("Music"));
  EXPECT_FALSE(shows_on("Vibration"));
}

}  // namespace
}  // namespace brim
