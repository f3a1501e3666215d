// What is particular to wood, ingots, grass, ice, suitcases, safes and mailboxes.
#include "core/pools/pool_service.h"
#include "core/sound/sound_service.h"
#include "level/blockers/blocker_events.h"
#include "level/blockers/ice/ice_component.h"
#include "level/blockers/safe/safe_component.h"
#include "level/blockers/suitcase/suitcase_component.h"
#include "level/blockers/wood/wood_component.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "platform/draw/mesh.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

// Boards are written as rows from the top down, while y counts from the bottom: with three rows,
// the first is y 2. A stack is its kind and count, so 2x3 is three coins of kind 2.
class BlockerRules : public LevelTest {
 protected:
  template <class T = ABlockerComponent>
  static T& At(int x, int y) {
    // Takes the cell's first blocker. An empty cell or a blocker of another type throws, so a
    // wrongly written board fails the test at once.
    return dynamic_cast<T&>(*cell(x, y).GetBlockerComponents().at(0));
  }
  // Counts the pooled objects now handed out, which shows both how many pieces a model displays
  // and whether they were given back.
  static int InUse(EPoolId pool_id) { return PoolService::Instance()->GetContainers().at(pool_id).active_count(); }
  static bool ShowsTile(int x, int y) { return cell(x, y).node().Get<MeshRenderer>()->enabled(); }

  // Collects ten of a kind in the far cell of an open lane.
  void Collect(int column, int kind) {
    // The second five merge with the first into ten, which are collected and leave one coin of the
    // next kind: kind 0 leaves 1x1 behind.
    for (int half = 0; half < 2; ++half) Throw(column, fmt::format("{}x5", kind));
  }
};

// The coins are collected at (1, 2), which meets both woods only at a corner. The left one goes
// from two layers to one; the right one, opened with a single layer, is gone.
TEST_F(BlockerRules, WoodLosesALayerToADiagonalCollection) {
  Open("- . - / Wood . Wood:1 / . . .");
  Collect(1, 0);
  EXPECT_EQ(Board(), "- 1x1 - / Wood . . / . . .");
  EXPECT_EQ(At<WoodComponent>(0, 1).health(), 1);
}

TEST_F(BlockerRules, EachHasItsOwnSound) {
  // The suitcase holds one piece and the safe asks for 50, so a single blow finishes each of them.
  Open("Wood Ingot Ice Suitcase:0 Safe:0:50 Mailbox / . . . . . .");
  std::vector<std::string> sounds;
  const Subscription listening =
      SoundService::Instance()->played.Subscribe([&](const std::string& key) { sounds.push_back(key); });
  for (int x = 0; x < 6; ++x) At(x, 1).TriggerByHammer();
  Settle();
  EXPECT_THAT(sounds, testing::IsSupersetOf({"WoodImpact", "IngotExplode", "IceImpact", "SuitcaseExplode",
                                             "SafeComplete", "MailboxCollect"}));
}

TEST_F(BlockerRules, AnIngotHoldsTheBoardWhileItLeavesAndCountsOnce) {
  Open("Ingot Ingot / 2x3 . / . .", R"("LevelGoalData": {"Ingot": 2})");
  At(0, 2).TriggerByHammer();
  RunFor(0.4);
  // The second blow lands while the ingot is still leaving. It must neither count again nor reach
  // the ingot beside it; the stack below moves up only once the board is free.
  At(0, 2).TriggerByCannon();
  EXPECT_TRUE(board().IsLocked());
  RunFor(1);
  EXPECT_EQ(Board(), "2x3 Ingot / . . / . .");
  EXPECT_EQ(Goals(), "Ingot:1/2");
  EXPECT_EQ(InUse(EPoolId::Ingot), 1);
}

TEST_F(BlockerRules, GrassLetsStacksThroughAndGoesWithARunOnItsOwnCell) {
  Open("Grass Grass / . Grass / . .");
  Throw(1, "3x2");
  EXPECT_FALSE(ShowsTile(0, 2));
  // Collects on the grass at (0, 2). The grass next to it stays, with the stack that came to rest
  // on it.
  Collect(0, 0);
  EXPECT_EQ(Board(), "1x1 Grass+3x2 / . Grass / . .");
  EXPECT_TRUE(ShowsTile(0, 2));
}

TEST_F(BlockerRules, IceThawsByOneWithEveryCollectionAndThenFreesItsCoins) {
  Open(". . . . / Ice:2+4x3 . . . / . . . .");
  EXPECT_EQ(InUse(EPoolId::IcePiece), 3);
  // Column 3 is far from the ice, which thaws all the same: any collection on the board takes one
  // from it.
  Collect(3, 0);
  EXPECT_EQ(At<IceComponent>(0, 1).health(), 1);
  Collect(2, 2);
  EXPECT_EQ(Board(), "4x3 . 3x1 1x1 / . . . . / . . . .");
  EXPECT_EQ(InUse(EPoolId::IcePiece), 0);
}

TEST_F(BlockerRules, ASuitcaseGivesOnePieceOfTheCollectedKindOrElseItsLast) {
  Open("Suitcase:2,1,2,5 . / . .");
  auto& suitcase = At<SuitcaseComponent>(0, 1);
  // Of 2,1,2,5 the first 2 goes, which leaves 1,2,5. The blows then take from the end: 5, 2 and 1.
  Collect(1, 2);
  EXPECT_EQ(InUse(EPoolId::SuitcasePiece), 3);
  for (const int last : {5, 2, 1}) {
    EXPECT_EQ(suitcase.GetRandomSuitcasePieceItemId(), last);
    suitcase.TriggerByHammer();
  }
  EXPECT_FALSE(cell(0, 1).HasBlocker());
}

TEST_F(BlockerRules, ASafeTakesTheWorthOfCoinsAndFreesItsWholeSquare) {
  // The safe is written at (0, 1) but covers four cells, up to (1, 2), and can be reached from
  // there too. The goal of 999 keeps the level from being won when the other two are met.
  Open(". . . / Safe:1:105 . . / . . .", R"("LevelGoalData": {"Safe": 1, "2": 20, "11": 999})");
  auto& safe = At<SafeComponent>(1, 2);
  const Vec3 middle = (cell(0, 1).node().position() + cell(1, 2).node().position()) / 2.0f;
  EXPECT_EQ(safe.node().position(), middle);
  EXPECT_FALSE(ShowsTile(1, 2));
  Collect(2, 2);
  // Coins of kind 2 are worth three each, so ten take 30 from 105. The magnet then takes 50, and
  // of the 25 left eight coins pay 24 and the ninth the rest.
  EXPECT_EQ(safe.counter(), 75);
  safe.TriggerByMagnet();
  EXPECT_EQ(safe.counter(), 25);

  // The ninth coin pays it off; the tenth still lands and is counted.
  Collect(2, 2);
  EXPECT_THAT(Board(), testing::Not(testing::HasSubstr("Safe")));
  EXPECT_EQ(Goals(), "Safe:1/1 2:20/20 11:0/999");
  EXPECT_TRUE(ShowsTile(1, 2));
  RunFor(1);
  EXPECT_EQ(InUse(EPoolId::Safe), 0);
}

// Coins of kind 0 are worth one each, and all ten are spent: 20 becomes 14 on the left and 16 on
// the right.
TEST_F(BlockerRules, TwoSafesSplitTenCoinsSixToFour) {
  Open("Safe:0:20 . Safe:0:20 / . . .");
  Collect(1, 0);
  EXPECT_EQ(At<SafeComponent>(0, 1).counter(), 14);
  EXPECT_EQ(At<SafeComponent>(2, 1).counter(), 16);
}

TEST_F(BlockerRules, APaidSafeWaitsForTheCoinsInFlight) {
  Open("Safe:0:50 . / . .");
  auto& safe = At<SafeComponent>(0, 1);
  // Locked by hand in place of a coin in flight. The blow pays the 50 in full, yet the safe holds
  // the board until it is unlocked, so the test may only settle after that.
  safe.Lock();
  safe.TriggerByHammer();
  RunFor(2);
  EXPECT_TRUE(board().IsLocked());
  safe.Unlock();
  Settle();
  EXPECT_EQ(Board(), ". . / . .");
}

TEST_F(BlockerRules, ValuesBeyondWhatTheModelsShowArePlayedByEachBlockersOwnRule) {
  Open(
      "Wood:5 Ice:9 Safe:0:0 Suitcase Suitcase:0,0,0,0,0,0,0,40 Firework:9 Diamond:7 GoalLocker:6 / "
      ". . . . . . . . / . . . . . . . .",
      R"("RainbowCoinCounter": 5, "LevelGoalData": {"11": 999})");
  // Wood is cut down to its two layers, while ice keeps all nine; the suitcase, firework and
  // diamond only show as many pieces as their models have.
  EXPECT_EQ(At<WoodComponent>(0, 2).health(), 2);
  EXPECT_EQ(At<IceComponent>(1, 2).health(), 9);
  EXPECT_EQ(InUse(EPoolId::SuitcasePiece), 6);
  EXPECT_EQ(InUse(EPoolId::FireworkPiece), 4);
  EXPECT_EQ(InUse(EPoolId::DiamondPiece), 4);

  // The safe waits for its first blow; a suitcase without pieces outlasts every one.
  RunFor(1);
  for (int x = 0; x < 4; ++x) At(x, 2).TriggerByHammer();
  Settle();
  const std::string free_rows = " / . . . . . . . . / . . . . . . . .";
  EXPECT_EQ(Board(), "Wood Ice . Suitcase Suitcase Firework Diamond GoalLocker" + free_rows);
  At(0, 2).TriggerByHammer();
  At(3, 2).TriggerByHammer();
  Settle();
  EXPECT_EQ(Board(), ". Ice . Suitcase Suitcase Firework Diamond GoalLocker" + free_rows);

  // The rainbow goal stops at its target, below the locker's number.
  Collect(3, 0);
  EXPECT_EQ(Goals(), "11:0/999 RainbowCoin:5/5");
  // One blow and one collection have taken two from the nine.
  EXPECT_EQ(At<IceComponent>(1, 2).health(), 7);
  EXPECT_EQ(InUse(EPoolId::SuitcasePiece), 5);
  EXPECT_THAT(Board(), testing::HasSubstr("GoalLocker"));
}

TEST_F(BlockerRules, DeliveriesPlayInTurnAndTheGoalShutsEveryMailbox) {
  Open("Mailbox Mailbox / . .", R"("LevelGoalData": {"Mailbox": 2, "11": 999})");
  const EventRecorder<MailboxTriggeredEvent> deliveries;
  // All three blows fall at once, but the deliveries leave one by one: none by 0.25 seconds, then
  // one more with each 0.85. The third is still sent although the goal asks for two.
  for (int hit = 0; hit < 3; ++hit) At(0, 1).TriggerByHammer();
  RunFor(0.25);
  for (const std::size_t sent : {0u, 1u, 2u, 3u}) {
    EXPECT_EQ(deliveries.heard.size(), sent);
    RunFor(0.85);
  }

  // The goal is met, so this blow sends nothing and the count stays at three. The mailbox now
  // stands as a locker that no longer draws merges.
  At(1, 1).TriggerByHammer();
  Settle();
  EXPECT_EQ(deliveries.heard.size(), 3u);
  EXPECT_FALSE(At(1, 1).HasMergePriority());
  EXPECT_TRUE(cell(1, 1).HasLockerBlocker());
}

TEST_F(BlockerRules, TheLastMoveWaitsForItsDeliveries) {
  // Three blows and the collection beside the mailbox make four deliveries. With the only move
  // spent, a target of 4 is a win and 5 a loss, provided the level is judged after the last
  // delivery has counted.
  for (const auto& [target, state] : {std::pair(4, "Win"), std::pair(5, "Fail")}) {
    Open("Mailbox 0x5 / . .", fmt::format(R"("Moves": 1, "LevelGoalData": {{"Mailbox": {}}})", target));
    for (int hit = 0; hit < 3; ++hit) At(0, 1).TriggerByFirework();
    Throw(1, "0x5");
    EXPECT_EQ(Goals(), fmt::format("Mailbox:4/{}", target));
    EXPECT_EQ(State(), state);
  }
}

}  // namespace
}  // namespace brim
