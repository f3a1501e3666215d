/*
 * Checks what opens the locked cells of a board: a watched advert, a payment in coins, or a
 * counter that reaches a number. Tests tap the locker or throw a stack, let the level settle, and
 * read the board's text, where an opened cell shows its content or a dot. The refusals matter as
 * much: a locker that stays shut must take no coins.
 */
#include "core/adverts/rv_button.h"
#include "core/player/player_service.h"
#include "level/blockers/blocker_events.h"
#include "level/blockers/lockers/currency_locker_component.h"
#include "level/board/cell_component.h"
#include "platform/services/service_settings.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

class LockerTest : public LevelTest {
 protected:
  static PlayerService& player() { return *PlayerService::Instance(); }
  void WatchAdvertOn(Vec2Int coordinate) {
    player_.TapCell(coordinate);
    // Waits for the configured length of the advert and 2 seconds more, then lets the lane fall.
    RunFor(ServiceSettings::Instance().advert_seconds + 2);
    Settle();
  }
};

TEST_F(LockerTest, AnAdvertOpensOnlyItsOwnCellAndTheLaneFalls) {
  Open("AdsLocker AdsLocker / . 0x2");
  WatchAdvertOn({1, 1});
  // The 0x2 moves from the near row into the opened cell behind it.
  EXPECT_EQ(Board(), "AdsLocker 0x2 / . .");
}

TEST_F(LockerTest, WithoutAnAdvertTheCellStaysLockedUntilThereIsOne) {
  Open("AdsLocker .");
  ServiceSettings::Instance().adverts_available = false;
  Tap("AdvertLock");
  RunFor(0.2);
  EXPECT_TRUE(Sees("NOT READY"));
  EXPECT_EQ(Board(), "AdsLocker .");
  ServiceSettings::Instance().adverts_available = true;
  WatchAdvertOn({0, 0});
  EXPECT_EQ(Board(), ". .");
}

TEST_F(LockerTest, APooledAdvertLockerTakesNoRewardForItsOldCell) {
  Open("AdsLocker AdsLocker");
  WatchAdvertOn({0, 0});
  // Stands for a later level's locker on the cell that the idle one had.
  EventRecorder<BlockerKillStartedEvent> kills;
  FindWidgets("AdvertLock")
      .at(0)
      .node->Get<RVButton>()
      ->Initialize(
          "RV_GRID_LOCKER", [] {}, {}, "_0_0");
  WatchAdvertOn({1, 0});
  // The remaining button now has an empty callback and the old cell's suffix, so a kill would mean
  // that the idle locker still answers to that suffix.
  EXPECT_EQ(kills.heard.size(), 0);
}

TEST_F(LockerTest, TheCoinLockerTakesItsPriceOrNothing) {
  Open("CurrencyLocker:100 .");
  // One coin short of the price; the exact price, tried below, is enough and leaves 0.
  player().SetCurrency(99);
  Tap("CoinLock");
  RunFor(0.2);
  EXPECT_TRUE(Sees("LOW BALANCE"));
  EXPECT_EQ(player().GetCurrency(), 99);

  player().SetCurrency(100);
  Tap("CoinLock");
  Settle();
  EXPECT_EQ(Board(), ". .");
  EXPECT_EQ(SavedPlayer().currency, 0);
}

TEST_F(LockerTest, TheCoinLockerTakesNothingOnceTheLevelIsOver) {
  Open("CurrencyLocker:100 .");
  player().SetCurrency(100);
  manager().WinDebug();
  // Read after the win, so that coins paid for winning do not blur the comparison.
  const int coins = player().GetCurrency();
  cell(0, 0).node().GetInChildren<CurrencyLockerComponent>()->TryUnlock();
  EXPECT_EQ(player().GetCurrency(), coins);
  EXPECT_EQ(Board(), "CurrencyLocker .");
}

TEST_F(LockerTest, GoalLockersOpenWhenTheRainbowCounterReachesTheirNumber) {
  Open("GoalLocker:10+3x2 GoalLocker:10 GoalLocker:11 . 4", R"("RainbowCoinCounter": 500)");
  // Ten coins bring the counter to 10, which opens both lockers marked 10 and leaves the one
  // marked 11.
  Throw(3, "0x10");
  ASSERT_EQ(Goals(), "RainbowCoin:10/500");
  EXPECT_EQ(Board(), "3x2 . GoalLocker 1x1 4x1");
}

}  // namespace
}  // namespace brim
