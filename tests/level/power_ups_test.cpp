// What hammer, cannon and magnet do to the board, and that they end cleanly however the level goes on.
#include "core/camera/camera_manager.h"
#include "core/common/common_types.h"
#include "core/levels/level_service.h"
#include "core/pools/pool_service.h"
#include "core/scenes/scene_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "level/game/area_controller.h"
#include "level/holder/holder_controller.h"
#include "level/powerups/cell_picking.h"
#include "level/stacks/item_component.h"
#include "level/stacks/stack_component.h"
#include "platform/draw/camera.h"
#include "platform/tween/tween_player.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

constexpr EPowerUp kTargeted[] = {EPowerUp::Hammer, EPowerUp::Cannon, EPowerUp::Magnet};
// The goal is far above what these boards hold, so the level does not end by winning, and the
// goal's text doubles as a count of the cleared coins of kind 0.
constexpr std::string_view kCountZeros = R"("LevelGoalData": {"0": 99})";

class PowerUpTest : public LevelTest {
 protected:
  static int InUse(EPoolId pool) { return PoolService::Instance()->GetContainers().at(pool).active_count(); }
  static int ToolsInUse() { return InUse(EPoolId::Hammer) + InUse(EPoolId::Cannon) + InUse(EPoolId::Magnet); }

  static void ExpectHolderInPlace() {
    const AreaController& area = manager().GetAreaController();
    // The current stack rests at x 0, the next one at -4.5 and the reward at 4.5. An effect that
    // ended with the holder displaced would show here.
    EXPECT_NEAR(holder().node().WorldPosition().x, 0, 1e-3);
    EXPECT_NEAR(area.GetNextStackParent().WorldPosition().x, -4.5, 1e-3);
    EXPECT_NEAR(area.GetRewardStackParent().WorldPosition().x, 4.5, 1e-3);
  }
};

TEST_F(PowerUpTest, EachClearsItsShareOfTheBoard) {
  // In the first cannon case the lane holds 2, 3 and 4 zeros. The middle three are under two
  // layers of ice, so one layer goes and 2 + 4 = 6 are counted. The magnet does the same along a
  // row.
  const struct {
    const char* what;
    EPowerUp type;
    const char* before;
    Vec2Int target;
    const char* after;
    int zeros_counted;
  } kCases[] = {
      {"a whole stack, and the rest falls", EPowerUp::Hammer, "0x3,1x2 . / 2 . / . .", {0, 2}, "2 . / . . / . .", 3},
      {"ice, not the coins in it", EPowerUp::Hammer, "0x3+Ice:2 . / . .", {0, 1}, "0x3+Ice:1 . / . .", 0},
      {"grass, not the coins on it", EPowerUp::Hammer, "0x3+Grass . / . .", {0, 1}, "0x3 . / . .", 0},
      {"from an empty cell, past a locker",
       EPowerUp::Cannon,
       "0x2 1 / 0x3+Ice:2 . / 0x4 . / . .",
       {0, 0},
       ". 1 / 0x3+Ice:1 . / . . / . .",
       6},
      {"grass and its coins", EPowerUp::Cannon, "0x3+Grass . / . .", {0, 1}, ". . / . .", 3},
      {"hidden coins, past a locker",
       EPowerUp::Magnet,
       "?0x2,1 0x3+Ice:2 0x4 . / 2 . . . / . . . .",
       {3, 2},
       "2 0x3+Ice:1 . . / . . . . / . . . .",
       6},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.what);
    Open(test.after);
    // The expected text comes from opening the wanted board, so the table may use short forms: 2
    // is read back as 2x1.
    const std::string expected = Board();
    Open(test.before, kCountZeros);
    UsePowerUp(test.type, test.target);
    Settle();
    EXPECT_EQ(Board(), expected);
    EXPECT_EQ(Goals(), fmt::format("0:{}/99", test.zeros_counted));
  }
}

TEST_F(PowerUpTest, ASafeIsHitOnceForAllItsCells) {
  for (const EPowerUp type : {EPowerUp::Cannon, EPowerUp::Magnet}) {
    Open(". . . / Safe:1:60 . . / . . .");
    UsePowerUp(type, {0, 1});
    Settle();
    // The safe takes two hits. If a shot along the lane or row counted once for each of its cells,
    // the first use would already open it.
    EXPECT_TRUE(cell(0, 1).HasBlocker()) << ToString(type);
    UsePowerUp(type, {0, 1});
    Settle();
    EXPECT_FALSE(cell(0, 1).HasBlocker()) << ToString(type);
  }
}

TEST_F(PowerUpTest, ATouchOnTopOfATallStackMeansThatStack) {
  Open("1 . / 0x9 . / . .");
  // Seen from the camera, the top of nine coins lies away from its own cell and towards the one
  // behind, so picking by the ground alone could name the wrong stack.
  const Vec3 top = cell(0, 1).GetStackComponent()->Peek()->node().WorldPosition();
  EXPECT_EQ(PickCell(board(), Vec2(CameraManager::Instance()->GetMainCamera()->WorldToScreen(top))), &cell(0, 1));
}

TEST_F(PowerUpTest, EachReachesTheFarCornerOfAnyBoardAtTwentyFramesASecond) {
  SetWindow({540, 1260});
  for (const Vec2Int size : {Vec2Int(3, 4), Vec2Int(6, 4), Vec2Int(5, 5), Vec2Int(3, 7), Vec2Int(6, 7)}) {
    std::string rows;
    for (int i = 0; i < size.x * size.y; ++i) {
      // The first row is the far one, so its last cell is the far corner, the same one as size - 1
      // below. It is tested first because the other cells only differ in the slash.
      rows += i == size.x - 1 ? "0x2 " : i > 0 && i % size.x == 0 ? "/ . " : ". ";
    }
    for (const EPowerUp type : kTargeted) {
      SCOPED_TRACE(fmt::format("{} on {}x{}", ToString(type), size.x, size.y));
      Open(rows, kCountZeros);
      UsePowerUp(type, size - 1);
      // 80 steps of a twentieth make 4 seconds, within which the whole effect has to end.
      for (int frame = 0; frame < 80; ++frame) Engine::Instance().Step(1.0 / 20);
      EXPECT_EQ(Goals(), "0:2/99");
      EXPECT_TRUE(board().IsIdle());
      EXPECT_EQ(ToolsInUse(), 0);
      ExpectHolderInPlace();
    }
  }
}

TEST_F(PowerUpTest, RetryingMidEffectLeavesNothingBehind) {
  Open("0x3 1x2 0x2 / 2 . . / . . .", kCountZeros);
  RunFor(2);
  const std::string fresh = Board();
  // Counted after two quiet seconds, so tweens that run in a level at rest belong to the number to
  // return to.
  const int tweens = TweenPlayer::Instance().Count();
  for (const EPowerUp type : kTargeted) {
    // Zero retries before a single frame of the effect; the other times cut it at later stages.
    // The level is not reopened between rounds, so leftovers would carry over into the next.
    for (const double seconds : {0.0, 0.3, 0.5, 0.75, 1.0, 1.4, 1.9}) {
      SCOPED_TRACE(fmt::format("{} retried after {} s", ToString(type), seconds));
      UsePowerUp(type, {0, 2});
      RunFor(seconds);
      LevelService::Instance()->Retry();
      RunFor(2);
      EXPECT_EQ(Board(), fresh);
      EXPECT_EQ(Goals(), "0:0/99");
      EXPECT_TRUE(board().IsIdle());
      EXPECT_EQ(ToolsInUse(), 0);
      EXPECT_EQ(TweenPlayer::Instance().Count(), tweens);
      EXPECT_FALSE(OverlayUIManager::Instance()->HasAnyOverlayUIVisible());
      ExpectHolderInPlace();
    }
  }
}

TEST_F(PowerUpTest, LeavingMidEffectLeavesNothingBehind) {
  for (const EPowerUp type : kTargeted) {
    for (const double seconds : {0.0, 0.4, 0.8, 1.0}) {
      SCOPED_TRACE(fmt::format("{} left after {} s", ToString(type), seconds));
      // Opened again in each round, because the last one ended in the menu.
      Open("0x3 1x2 0x2 / . . .");
      UsePowerUp(type, {0, 1});
      RunFor(seconds);
      SceneService::Instance()->LoadScene(CommonTypes::SCENE_MENU);
      RunFor(3);
      // No level is left here, so coins and stacks must be back in their pools as well, not just
      // the tools.
      EXPECT_EQ(ToolsInUse() + InUse(EPoolId::Coin) + InUse(EPoolId::Stack), 0);
    }
  }
}

}  // namespace
}  // namespace brim
