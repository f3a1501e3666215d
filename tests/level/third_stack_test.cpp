/*
 * Checks the third slot beside the holder, which offers a stack of ten magic coins for an advert.
 * Once unlocked, the stack enters the holder with the next throw or by a direct swap, and takes
 * its kinds from the cells around its landing place. Tests also make sure that an unused stack or
 * offer is gone after a shuffle or a retry.
 */
#include "core/adverts/rv_button.h"
#include "core/levels/level_service.h"
#include "core/pools/pool_service.h"
#include "level/holder/holder_controller.h"
#include "level/holder/rv_third_stack.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

class ThirdStackTest : public LevelTest {
 protected:
  void OpenWithSlot(std::string_view rows, int from_level = 1) {
    if (IsRunning()) Kill();
    // The remote value is set while nothing runs, so the level starts with it.
    SetRemote("rv_additional_pile_level_appearance", std::to_string(from_level));
    Open(rows);
  }
  static RVThirdStack& slot() { return holder().GetRVThirdStack(); }
  void WatchAdvert() {
    Tap("ThirdStack");
    // Stops as soon as the reward is given, without waiting for the level to settle.
    RunUntil([] { return slot().IsRVWatched(); }, "the reward");
  }
  // The kinds that the stack has at the moment it lands.
  std::string ThrowMagicStack(int column) {
    slot().UnlockPile();
    player_.SwapWithThirdStack();
    // Taken before the throw, since another stack is current afterwards. It is read right at the
    // landing, before a merge can move its coins.
    const StackComponent* stack = holder().GetCurrentStack();
    EXPECT_TRUE(player_.Throw(column));
    RunUntil([] { return !holder().IsLocked(); }, "the landing");
    return DescribeStack(stack);
  }
};

TEST_F(ThirdStackTest, IsOfferedFromItsLevelOn) {
  OpenWithSlot(".", 2);
  EXPECT_FALSE(CanTap("ThirdStack"));
  OpenWithSlot(".", 1);
  EXPECT_TRUE(CanTap("ThirdStack"));
}

TEST_F(ThirdStackTest, OneAdvertGivesOneStackWhichTheNextThrowMovesIntoTheHolder) {
  OpenWithSlot(". . . . .");
  WatchAdvert();
  EXPECT_FALSE(CanTap("ThirdStack"));
  Throw(0);
  EXPECT_EQ(CurrentStack(), "0x10");
  // The magic stack went ahead of the waiting one, which kept its place.
  EXPECT_EQ(NextStack(), "3x1");
  EXPECT_TRUE(CanTap("ThirdStack"));

  // Without the draw that the magic stack took, the deal would be of kind 4.
  Throw(4);
  EXPECT_EQ(NextStack(), "1x1");
}

TEST_F(ThirdStackTest, TheMagicStackTakesTheKindsThatItsNeighboursLack) {
  for (const auto& [rows, kinds] : {
           // The neighbours are filled to ten in the order far, left, right, and the last one
           // takes what remains. Here 3x6 lacks 4, so the other 6 are of kind 5; in the third case
           // 3x2 takes 8, and only 2 are left for the 5.
           std::pair{"6 3x6 7 / 5x8 . .", "3x4,5x6"},
           {"6 3x8 7 / 5x7 . 4x9", "3x2,5x3,4x5"},
           {"6 3x2 7 / 5x1 . 4x1", "3x8,5x2"},
           {". . .", "0x10"},
       }) {
    OpenWithSlot(rows);
    EXPECT_EQ(ThrowMagicStack(1), kinds) << rows;
    EXPECT_EQ(CurrentStack(), "2x1");
  }

  OpenWithSlot(". . .");
  Throw(0, "6x10");
  // The cell beside the landing place is empty, yet all ten are of kind 7, the kind that the ten
  // 6s turned into.
  EXPECT_EQ(ThrowMagicStack(2), "7x10");
}

TEST_F(ThirdStackTest, AMagicStackThatIsNeverThrownLeavesNothingBehind) {
  OpenWithSlot(". . . . . . .");
  const PoolContainer& pieces = PoolService::Instance()->GetContainers().at(EPoolId::RainbowCoinPiece);
  slot().UnlockPile();
  player_.SwapWithThirdStack();
  holder().Shuffle();
  EXPECT_EQ(pieces.active_count(), 0);
  Throw(0, "5x2");
  EXPECT_EQ(Board(), "5x2 . . . . . .");

  slot().UnlockPile();
  LevelService::Instance()->Retry();
  EXPECT_FALSE(slot().IsRVWatched());
  // The lanes are two apart so that the stacks cannot merge, and each throw would bring in a magic
  // stack that had survived the retry.
  for (const int column : {0, 2, 4, 6}) Throw(column, "5x2");
  EXPECT_EQ(Board(), "5x2 . 5x2 . 5x2 . 5x2");
}

TEST_F(ThirdStackTest, TheAnnouncementMakesOnePressFreeUntilTheLevelRestarts) {
  OpenWithSlot(".");
  // The pass without a restart comes last, so the free press is still there for the tap below,
  // which gives the reward with no wait for an advert.
  for (const bool restart : {true, false}) {
    slot().UpdateHighlightEffectState(true);
    slot().UpdateHighlightEffectState(false);
    if (restart) LevelService::Instance()->Retry();
    EXPECT_EQ(FindWidgets("ThirdStack").at(0).node->Get<RVButton>()->skip_next_ad(), !restart);
  }
  Tap("ThirdStack");
  EXPECT_TRUE(slot().IsRVWatched());
}

}  // namespace
}  // namespace brim
