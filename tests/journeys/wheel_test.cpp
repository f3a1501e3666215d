/*
 * Plays the wheel of fortune through the menu, from the wins that earn a free spin to the paid
 * spin offered after it, and checks that a prize reaches the balance once. Remote settings are put
 * in place before a game starts, and the player starts with no coins, so the coins read later are
 * prizes alone. A prize is owed from the start of a free spin, or from the payment for a bought
 * one, and paid out later; the tests that quit or kill the game rest on that record. Wins and free
 * spins are counted in stored settings that outlast a game, so the spin count is cleared between
 * free spins in different games.
 */
#include <fmt/format.h>

#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/player/owed_rewards.h"
#include "core/player/player_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/storage/stored_settings.h"
#include "shop/wheel/ui_wheel_of_fortune.h"
#include "shop/wheel/ui_wheel_of_fortune_panel.h"
#include "shop/wheel/ui_wheel_of_fortune_panel_iap.h"
#include "shop/wheel/wheel_of_fortune_manager.h"
#include "tests/support/game_test.h"

namespace brim {
namespace {

using Manager = WheelOfFortuneManager;

// Stored as the session at which an offer was last shown, far beyond the few sessions a test
// starts.
constexpr int kManySessions = 1000;

// Eight pieces of coins, 100 to 107, of which only the `winner` can be drawn; or all of them, when it is -1.
std::string CoinWheel(int winner = -1) {
  std::string entries;
  for (int i = 0; i < 8; ++i) {
    // CoinWheel(3) gives the piece of 103 a chance of 10 and the other seven 0, so the draw is
    // certain while the wheel still has eight pieces.
    const int chance = winner < 0 || winner == i ? 10 : 0;
    entries += fmt::format(R"({}{{"type":"Coins","amount":{},"chance":{}}})", i ? "," : "", 100 + i, chance);
  }
  return fmt::format(R"({{"spinningWheelRewards":[{}]}})", entries);
}

class WheelJourney : public GameTest {
 protected:
  // Runs before any game starts. The daily rewards wait for level 99, far above the level index of
  // 0 or 2 these players have, and a test may still set its own value over these.
  WheelJourney() {
    SetRemote("iap_shop_level_appearance", "2");
    SetRemote("spinning_wheel_level_appearance", "1");
    SetRemote("daily_rewards_level_appearance", "99");
  }

  // The greeting brings the free wheel up by itself when a spin is due.
  void StartInMenu(int games_won, int level_index = 2) {
    PlayerData player;
    player.level = level_index;
    player.currency = 0;
    PrepareSave(player);
    Prepare([games_won] {
      StoredSettings& stored = StoredSettings::Instance();
      stored.SetInt(Manager::GAMES_WON_COUNT_KEY, games_won);
      // The offers have greeted this player already.
      for (const char* offer : {"starter_pack", "golden_pot_1", "golden_pot_2", "lucky_lives_1", "lucky_lives_2"}) {
        const std::string id = fmt::format("com.torvexa.brimtower.{}", offer);
        stored.SetInt(fmt::format("UIShownAtCondition.{}.ShownFirstTime", id), 1);
        stored.SetInt(fmt::format("UIShownAtCondition.{}.LastShowAtSessionCount", id), kManySessions);
      }
    });
    Start();
  }
  void AwaitFreeWheel() {
    // A panel on its way out can still count as visible, so both are asked before the wheel is
    // used.
    RunUntil([] { return Free().IsVisible() && !Free().IsHiding(); }, "the free wheel");
  }
  void SpinAndCollect() {
    Tap("WheelOfFortunePanel/Spin");
    Tap("RewardScreen/OK");
  }

  // Looked up anew at every call, because a restarted game has panels of its own and a kept
  // reference would point into the old one. The game must be running, as the result is
  // dereferenced unchecked.
  static UIWheelOfFortunePanel& Free() { return *Overlays().GetOverlayUIOrNull<UIWheelOfFortunePanel>(); }
  static UIWheelOfFortunePanelIAP& Bought() { return *Overlays().GetOverlayUIOrNull<UIWheelOfFortunePanelIAP>(); }
  static OverlayUIManager& Overlays() { return *OverlayUIManager::Instance(); }
  static int Coins() { return PlayerService::Instance()->GetCurrency(); }

  // The amount on the piece drawn nearest the arrow, by where its picture is on the screen.
  static int AmountUnderArrow(const UIWheelOfFortune& wheel) {
    // The arrow is at the top of the wheel, so the piece under it is the one whose picture is
    // highest. Reading the picture instead of the wheel's own result is what lets a test catch a
    // disc that stops at the wrong piece. The wheel must have at least one piece, or there is
    // nothing to return.
    const UIWheelOfFortuneBonusBase* top = nullptr;
    float highest = -1e9f;
    for (const UIWheelOfFortuneBonusBase* bonus : wheel.bonuses()) {
      const float y = bonus->node().Find("Stand")->WorldPosition().y;
      if (y > highest) highest = y, top = bonus;
    }
    return top->BonusData().amount;
  }
};

// Any of the eight pieces can come up on either wheel, so the expected prize is read from the owed
// record rather than known beforehand. Five wins are the first target, which makes a spin due at
// once.
TEST_F(WheelJourney, AFreeSpinThenABoughtOne) {
  SetRemote("spinning_wheel_rewards", CoinWheel());
  SetRemote("spinning_wheel_rewards_upgraded", CoinWheel());
  StartInMenu(5);
  AwaitFreeWheel();
  EXPECT_FALSE(CanTap("WheelOfFortunePanel/Close"));

  Tap("WheelOfFortunePanel/Spin");
  // The wins are spent and the spin is counted as soon as the wheel starts, not when it pays.
  EXPECT_EQ(Manager::GamesWonCount(), 0);
  EXPECT_EQ(Manager::FreeSpinCount(), 1);
  EXPECT_TRUE(Free().wheel().IsSpinning());
  // The piece is owed from the start of the spin, with the spin's count, and paid once the disc has stood still for
  // the pause before the bonus.
  const int won = OwedRewards::Instance()->Owed(RewardType::Coins);
  EXPECT_GT(won, 0);
  EXPECT_EQ(Coins(), 0);
  double still_since = 0;
  double paid_at = 0;
  // Each step ends at now plus one frame, and that is the time noted. still_since moves on with
  // every frame in which the disc turned, so it ends at the last of them, while paid_at keeps the
  // first frame that shows coins. The limit of 20 seconds ends the loop if the wheel never stops.
  for (double now = 0, angle = Free().wheel().DiscAngle(); Free().wheel().IsSpinning() && now < 20;
       now += kFrameSeconds) {
    Step();
    if (Free().wheel().DiscAngle() != angle) still_since = now + kFrameSeconds;
    angle = Free().wheel().DiscAngle();
    if (paid_at == 0 && Coins() > 0) paid_at = now + kFrameSeconds;
  }
  // Both times are known only to a frame, hence the tolerance of two frames around the half
  // second.
  EXPECT_NEAR(paid_at - still_since, 0.5, 2 * kFrameSeconds);
  EXPECT_EQ(Coins(), won);
  EXPECT_EQ(won, AmountUnderArrow(Free().wheel()));
  WaitForText("Lucky Spin Rewards");
  Tap("RewardScreen/OK");

  RunUntil([] { return Bought().IsVisible(); }, "the bought wheel");
  EXPECT_FALSE(Free().root().active_self());
  WaitForText("Super Spin");
  Tap("WheelOfFortunePanelIAP/Buy");
  Tap("ConfirmPurchase");
  Tap("Continue");
  RunUntil([] { return Bought().wheel().IsSpinning(); }, "the bought spin");
  EXPECT_FALSE(CanTap("WheelOfFortunePanelIAP/Close"));
  RunUntil([] { return !Bought().wheel().IsSpinning(); }, "the bought spin's end");
  // The first prize is still in the balance, so it is taken off to leave the second alone.
  EXPECT_EQ(Coins() - won, AmountUnderArrow(Bought().wheel()));
  Tap("RewardScreen/OK");
  RunUntil([] { return !Bought().root().active_self(); }, "the bought wheel to go");
  EXPECT_FALSE(Overlays().HasAnyOverlayUIVisible());
  // One free spin has been taken, so the target has gone from 5 to 10; the bought spin did not
  // raise it further.
  EXPECT_TRUE(Sees("0/10"));
  WaitForText("Complete 10 levels to spin the wheel!");
}

TEST_F(WheelJourney, ABoughtSpinCutShortByAKillPaysItsPrizeOnceAtTheNextStart) {
  SetRemote("spinning_wheel_rewards_upgraded", CoinWheel(3));
  // Before Continue, while the wheel turns, and while it pauses before the bonus.
  for (const double seconds_after_payment : {0.1, 1.0, 30.0, -3.0, -5.2}) {
    SCOPED_TRACE(seconds_after_payment);
    StartInMenu(0);
    RunFor(1);
    // Put up directly, since no free spin goes before it here.
    Overlays().TryShowOverlayUIOrAddOnQueue(&Bought());
    Tap("WheelOfFortunePanelIAP/Buy");
    Tap("ConfirmPurchase");
    // The store answers once its record of the charge is on the disk, at the end of the frame.
    Step();
    EXPECT_EQ(OwedRewards::Instance()->Owed(RewardType::Coins), 103);
    if (seconds_after_payment > 0) {
      RunFor(seconds_after_payment);
    } else {
      Tap("Continue");
      RunFor(-seconds_after_payment);
      // Makes sure the kill comes before the wheel has finished; a later one would only test a
      // prize already paid.
      ASSERT_TRUE(Bought().wheel().IsSpinning());
    }
    EXPECT_EQ(Coins(), 0);
    Kill();
    Start();
    EXPECT_EQ(Coins(), 103);
    // The second kill shows that paying the prize also settled its record: a record left behind
    // would bring the coins to 206.
    Kill();
    Start();
    EXPECT_EQ(Coins(), 103) << "paid once";
    Kill();
  }
}

TEST_F(WheelJourney, ThePieceDrawnUnderTheArrowIsTheOneGranted) {
  // Every piece is made the certain winner once, so an error in the disc's angle cannot hide
  // behind a lucky draw.
  for (int winner = 0; winner < 8; ++winner) {
    SetRemote("spinning_wheel_rewards", CoinWheel(winner));
    StartInMenu(5);
    AwaitFreeWheel();
    Tap("WheelOfFortunePanel/Spin");
    RunUntil([] { return !Free().wheel().IsSpinning(); }, "the spin's end");
    EXPECT_EQ(Coins(), 100 + winner);
    EXPECT_EQ(AmountUnderArrow(Free().wheel()), 100 + winner) << winner;
    Quit();
    // The spin raised the count to 1, for which the target is 10. Left so, the five wins of the
    // next round would not bring the free wheel up.
    Prepare([] { StoredSettings::Instance().DeleteKey(Manager::FREE_SPIN_COUNT_KEY); });
  }
}

TEST_F(WheelJourney, QuittingAtAnyMomentOfASpinGrantsItOnce) {
  // Different winners tell the wheels apart: 103 can only come from the free one and 105 from the
  // bought one.
  SetRemote("spinning_wheel_rewards", CoinWheel(3));
  SetRemote("spinning_wheel_rewards_upgraded", CoinWheel(5));
  // Into the turn, in the pause before the grant, and with the reward on the screen.
  for (const double seconds : {0.0, 2.0, 5.2, 6.5}) {
    StartInMenu(5);
    AwaitFreeWheel();
    Tap("WheelOfFortunePanel/Spin");
    RunFor(seconds);
    Quit();
    Start();
    EXPECT_EQ(Coins(), 103) << seconds;
    // The wins stay spent after the restart, so the same five cannot earn a second spin.
    EXPECT_EQ(Manager::GamesWonCount(), 0);
    Quit();
    Prepare([] { StoredSettings::Instance().DeleteKey(Manager::FREE_SPIN_COUNT_KEY); });
  }

  // A wheel put away in the middle of its turn pays at once, and is free again.
  StartInMenu(5);
  AwaitFreeWheel();
  Tap("WheelOfFortunePanel/Spin");
  RunFor(1);
  Free().Hide({}, /*immediately=*/true);
  RunFor(0.5);
  EXPECT_EQ(Coins(), 103);
  EXPECT_FALSE(Free().wheel().IsSpinning());
  WaitForText("Lucky Spin Rewards");
  Quit();

  // Bought, with the purchase's result still on the screen.
  StartInMenu(0);
  Tap("WheelOfFortune/Open");
  Tap("WheelOfFortunePanel/Close");
  Overlays().TryShowOverlayUIOrAddOnQueue(&Bought());
  Tap("WheelOfFortunePanelIAP/Buy");
  Tap("ConfirmPurchase");
  // Waits until Continue could be tapped but leaves it alone, so the game quits before the bought
  // wheel has turned.
  RunUntil([this] { return CanTap("Continue"); }, "the purchase's result");
  Quit();
  Start();
  EXPECT_EQ(Coins(), 105);
}

TEST_F(WheelJourney, AWheelThatCannotTurnTrapsNobodyAndSellsNothing) {
  // A single piece with a chance of 0 leaves nothing that can be drawn.
  SetRemote("spinning_wheel_rewards", R"({"spinningWheelRewards":[{"type":"Coins","amount":5,"chance":0}]})");
  SetRemote("spinning_wheel_rewards_upgraded", R"({"spinningWheelRewards":[{"type":"Coins","amount":5,"chance":0}]})");
  StartInMenu(5);
  AwaitFreeWheel();
  EXPECT_FALSE(CanTap("WheelOfFortunePanel/Spin"));
  // Calls the handler directly, past the button that cannot be tapped. The five wins left
  // untouched show that no spin began.
  Free().OnClick_FreeSpin();
  EXPECT_EQ(Manager::GamesWonCount(), 5);
  Tap("WheelOfFortunePanel/Close");
  Overlays().TryShowOverlayUIOrAddOnQueue(&Bought());
  RunUntil([] { return Bought().IsVisible(); }, "the bought wheel");
  EXPECT_FALSE(CanTap("WheelOfFortunePanelIAP/Buy"));
  Tap("WheelOfFortunePanelIAP/Close");
}

TEST_F(WheelJourney, WinsCountFromTheWheelsLevelAndTheTargetsClimb) {
  // The flow has three levels, and the menu opens from the first.
  SetRemote("iap_shop_level_appearance", "1");
  SetRemote("spinning_wheel_level_appearance", "2");
  StartInMenu(4, 0);
  EXPECT_FALSE(CanTap("WheelOfFortune/Open"));
  // Moves the player on before telling of the level just won: win_at(2) sets level 2 and reports
  // index 1. With the wheel's level at 2, the win at index 0 is not counted and the one at index 1
  // is.
  const auto win_at = [](int index_after) {
    PlayerService::Instance()->SetLevel(index_after);
    events::Publish(LevelCompletedEvent{index_after - 1});
  };
  win_at(1);
  EXPECT_EQ(Manager::GamesWonCount(), 4);
  EXPECT_FALSE(Manager::FreeSpinAvailable());
  win_at(2);
  EXPECT_EQ(Manager::GamesWonCount(), 5);
  EXPECT_TRUE(Manager::FreeSpinAvailable());

  // The targets fit five more wins for each free spin taken, up to 50: nine spins give 50, and
  // twelve give 50 too instead of 65.
  const std::pair<int, int> kTargets[] = {{0, 5}, {1, 10}, {9, 50}, {12, 50}};
  for (const auto& [spins, target] : kTargets) {
    Manager::SetFreeSpinCount(spins);
    EXPECT_EQ(Manager::CurrentTarget(), target) << spins;
  }
}

TEST_F(WheelJourney, TheMenuButtonShowsTheWayToTheNextSpin) {
  StartInMenu(0);
  RunFor(1.5);
  EXPECT_TRUE(Sees("Complete 5 levels to spin the wheel!"));
  EXPECT_TRUE(Sees("0/5"));
  // Five seconds after the start the hint has gone by itself.
  RunFor(3.5);
  EXPECT_FALSE(Sees("Complete 5 levels"));
  Quit();

  StartInMenu(3);
  RunFor(1.5);
  EXPECT_TRUE(Sees("3/5"));
  EXPECT_FALSE(Sees("Complete"));
  // Not yet due: the wheel shows the way there, and lets the player go.
  Tap("WheelOfFortune/Open");
  RunUntil([] { return Free().IsVisible(); }, "the free wheel");
  EXPECT_FALSE(CanTap("WheelOfFortunePanel/Spin"));
  EXPECT_TRUE(Sees("Win levels for a free spin"));
  Tap("WheelOfFortunePanel/Close");
  Quit();

  SetRemote("spinning_wheel_enabled", "false");
  StartInMenu(3);
  EXPECT_FALSE(CanTap("WheelOfFortune/Open"));
}

TEST_F(WheelJourney, UnreadableRemoteSettingsFallBackOnTheShippedOnes) {
  SetRemote("spinning_wheel_rewards", "{");
  // Begins with a digit, so a target of 5 could also come from reading only that far; the logged
  // error is what shows the value was refused.
  SetRemote("spinning_wheel_increment", "5_oops");
  StartInMenu(5);
  AwaitFreeWheel();
  EXPECT_EQ(Free().wheel().bonuses().size(), 8u);
  EXPECT_EQ(Manager::CurrentTarget(), 5);
  EXPECT_EQ(log_.TakeErrors("spinning_wheel_rewards"), 1);
  EXPECT_GE(log_.TakeErrors("oops"), 1);
}

TEST_F(WheelJourney, APrizeBelowZeroOrBeyondWhatABalanceHoldsGivesWayToTheShippedWheel) {
  for (const std::string_view prize : {"-100", "2147483647"}) {
    SCOPED_TRACE(prize);
    std::string wheel = CoinWheel(0);
    // The first "100" in the text is the amount of the first piece, the only one that can be
    // drawn.
    wheel.replace(wheel.find("100"), 3, prize);
    SetRemote("spinning_wheel_rewards", wheel);
    StartInMenu(5);
    AwaitFreeWheel();
    EXPECT_EQ(log_.TakeErrors("spinning_wheel_rewards"), 1);
    // The shipped wheel's first piece is 25 coins.
    ASSERT_EQ(Free().wheel().bonuses().size(), 8u);
    // Both wheels have eight pieces, so the amount is what tells them apart. One bad prize
    // discards the whole remote wheel, not just its piece.
    EXPECT_EQ(Free().wheel().bonuses()[0]->BonusData().amount, 25);
    Quit();
  }
}

}  // namespace
}  // namespace brim
