/*
 * Plays levels from start to finish to check how the holder deals, swaps, drags and throws its
 * stacks, and how the board is laid out around it. A test opens a board from text, with optional
 * settings, then acts by throws or raw touches and compares the board's text, the sounds, the
 * events or the moves left. Rows run from the far edge to the near one, so y 0 is the last row,
 * next to the holder. Expected kinds such as 2x1 and 3x1 rest on the fixed order of the random
 * draws, so one draw more or less in dealing changes them.
 */
#include "core/camera/camera_manager.h"
#include "core/common/common_types.h"
#include "core/levels/level_service.h"
#include "core/settings/tutorial_blueprint.h"
#include "core/sound/sound_service.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "level/game/area_controller.h"
#include "level/game/level_scene.h"
#include "level/holder/holder_controller.h"
#include "level/holder/holder_events.h"
#include "platform/draw/camera.h"
#include "platform/draw/canvas.h"
#include "platform/draw/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/hit_test.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

class HolderTest : public LevelTest {
 protected:
  // The points for lanes and cells are in screen units, while touches and layout limits use canvas
  // units, whose origin is the middle of the screen.
  static Vec2 OnCanvas(Vec2 screen_point) { return Screen::Instance().ScreenToCanvas(screen_point); }

  void CountRejections() {
    // The comparison adds 1 for the reject sound and 0 for others. The subscription is kept in a
    // member, so it outlasts this call.
    listening_ =
        SoundService::Instance()->played.Subscribe([this](const std::string& key) { rejections_ += key == "Reject"; });
  }
  void Teach(TutorialStep step) {
    step_ = std::move(step);
    // The hook hands out the address of the member, so the step outlives this call, and a second
    // Teach replaces it in place.
    manager().hooks().current_tutorial_step = [this] { return &step_; };
  }

  int rejections_ = 0;
  Subscription listening_;
  TutorialStep step_;
};

// Seed 0 begins 72 81 76, 55 20 55, 90 44 97 out of a hundred, and the third of each three picks one of five kinds.
TEST_F(HolderTest, DealsTheNextStackFirstAndTheSameStacksOnARetry) {
  Open(". .");
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The first three draws end in 76, which lies in the fourth fifth of a hundred and gives kind
    // 3. The second three end in 55, which gives kind 2 to the current stack.
    EXPECT_EQ(NextStack(), "3x1");
    EXPECT_EQ(CurrentStack(), "2x1");
    Throw(1);
    EXPECT_EQ(Board(), ". 2x1");
    // The waiting stack moves up and a new one is dealt behind it: 97 lies in the last fifth, so
    // kind 4.
    EXPECT_EQ(CurrentStack(), "3x1");
    EXPECT_EQ(NextStack(), "4x1");
    // The second pass expects the same kinds, so a retry has to start the draws afresh too.
    LevelService::Instance()->Retry();
  }
}

TEST_F(HolderTest, HidesAMixedStackWhenTheChanceReachesTheDraw) {
  // The settings carry no outer braces, so the only placeholder that the formatter sees is the
  // chance.
  constexpr auto kMixed = R"("HolderRandomItemIds": [0, 1], "HolderMinTypeCount": 2, "HolderMaxTypeCount": 2,
                             "HolderCanGenerateHiddenStack": true, "HolderHiddenStackChance": {})";
  Open(".", fmt::format(kMixed, 55));
  // Equality counts as hidden: a chance of 55 hides this stack and 54 does not. The leading
  // question mark shows the hidden state in the text.
  EXPECT_EQ(NextStack(), "?1x1,0x1");
  Open(".", fmt::format(kMixed, 54));
  EXPECT_EQ(NextStack(), "1x1,0x1");

  // A stack of one kind takes no draw, so the current stack is the one dealt without hiding.
  Open(".", R"("HolderCanGenerateHiddenStack": true, "HolderHiddenStackChance": 100)");
  EXPECT_EQ(CurrentStack(), "2x1");
}

TEST_F(HolderTest, DealsAKindThatAnUpgradeMadeUntilTheLevelRestarts) {
  // The thrown 0 lands beside the nine and completes ten, which become one coin of kind 1, a kind
  // that the settings do not list.
  Open("0x9 . . / . . .", R"("HolderRandomItemIds": [0])");
  const auto deals_upgraded_kind = [] {
    // Stops at the first hit, so that stack stays current. The limit of 20 is what ends the search
    // after the retry, when kind 1 must not come.
    for (int deal = 0; deal < 20 && CurrentStack() != "1x1"; ++deal) holder().Shuffle();
    return CurrentStack() == "1x1";
  };
  Throw(1);
  EXPECT_TRUE(deals_upgraded_kind());
  EXPECT_EQ(NextStack(), "0x1");
  LevelService::Instance()->Retry();
  EXPECT_FALSE(deals_upgraded_kind());
}

TEST_F(HolderTest, SwapExchangesTheStacksWithoutAMoveOrADrag) {
  Open(". . .", R"("Moves": 3)");
  EventRecorder<HolderMoveStartedEvent> drags;
  EventRecorder<HolderSwapEvent> swaps;
  player_.Swap();
  EXPECT_EQ(CurrentStack(), "3x1");
  EXPECT_EQ(NextStack(), "2x1");
  EXPECT_EQ(swaps.heard.size(), 1);

  // A finger that comes during the swap takes the stack only once it has arrived.
  Press(OnCanvas(LevelPlayer::LanePoint(0)));
  EXPECT_TRUE(drags.heard.empty());
  RunFor(0.3);
  EXPECT_EQ(drags.heard.size(), 1);
  Release();
  Settle();
  EXPECT_EQ(Board(), "3x1 . .");
  // One move of three is gone, and that is the throw's; the swap cost nothing.
  EXPECT_EQ(manager().GetMovesLeft(), 2);
}

TEST_F(HolderTest, AStackLandsOnTheLastFreeCellOfItsLane) {
  // A dash is a place without a cell. Lane 1 stops in front of the 5, while lanes 2 and 3 pass
  // over their gaps and reach the far row.
  Open(". 5 . . / . . - . / . . . -");
  for (int column = 0; column < 4; ++column) Throw(column, std::to_string(column));
  EXPECT_EQ(Board(), "0x1 5x1 2x1 3x1 / . 1x1 - . / . . . -");
}

TEST_F(HolderTest, ADragStopsAtTheTracksEndsAndFindsALaneBetweenTwo) {
  Open(". . . .", R"("HolderRandomItemIds": [0])");
  const Vec2 middle = OnCanvas((LevelPlayer::LanePoint(1) + LevelPlayer::LanePoint(2)) / 2.0f);
  Hold("5");
  // The finger goes far to the right, but the stack stops at the end of its track and so still
  // drops into lane 3.
  Drag(middle, {535, middle.y});
  Settle();
  EXPECT_EQ(Board(), ". . . 5x1");
  TapAt({0, middle.y});
  Settle();
  // The tap is midway between lanes 1 and 2, so either will do. Its kind is certain because only
  // kind 0 can be dealt.
  EXPECT_THAT(Board(), testing::AnyOf(". 0x1 . 5x1", ". . 0x1 5x1"));
}

TEST_F(HolderTest, TheStackReturnsFromAFullLaneAGapTheInterfaceAndALockedBoard) {
  Open("5 - .", R"("Moves": 3)");
  CountRejections();
  EventRecorder<HolderMoveCompletedEvent> returns;

  EXPECT_FALSE(player_.Throw(0));
  EXPECT_EQ(rejections_, 1);

  // Canvas x 0 is the middle lane, which is the gap. The stack goes back, but without the reject
  // sound.
  TapAt({0, OnCanvas(LevelPlayer::LanePoint(0)).y});
  EXPECT_EQ(rejections_, 1);

  player_.Aim(2);
  // Locked only after the aim, so it is the release that meets the locked board. This return is
  // silent too.
  board().Lock();
  player_.Release();
  board().Unlock();
  EXPECT_EQ(rejections_, 1);

  player_.Aim(2);
  // The area covers the canvas and is added once the drag has begun, so only the release meets it.
  // Nothing here removes it, so a throw added below would meet it as well.
  Scene::Instance().root().AddChild().Add<Canvas>().node().AddChild().Stretch().Add<HitArea>();
  player_.Release();
  EXPECT_EQ(rejections_, 2);

  // All four attempts report a completed move of the holder, though only two of them were heard as
  // rejections.
  EXPECT_EQ(returns.heard.size(), 4);
  EXPECT_EQ(Board(), "5x1 - .");
  EXPECT_EQ(manager().GetMovesLeft(), 3);
  EXPECT_EQ(holder().GetCurrentStackParent().position(), Vec3(0));
}

TEST_F(HolderTest, ARetryInTheMiddleOfADragOrAFlightLeavesTheHolderAtRest) {
  Open(". . .");
  player_.Aim(0);
  LevelService::Instance()->Retry();
  // The finger is still down when the level restarts, and lifting it must not throw the freshly
  // dealt stack.
  player_.Release();
  EXPECT_EQ(holder().GetCurrentStackParent().position(), Vec3(0));

  ASSERT_TRUE(player_.Throw(0));
  LevelService::Instance()->Retry();
  EXPECT_TRUE(holder().IsInteractable());
  Throw(2);
  // Lane 0 is empty, so the flight that the retry cut short did not land in the new level.
  EXPECT_EQ(Board(), ". . 2x1");
}

TEST_F(HolderTest, ObeysTheTutorialsStep) {
  Open(". . / . .");
  CountRejections();
  Teach({.goal = ETutorialGoal::ThrowStack, .board_cell_coordinate = {1, 1}, .disable_holder_swap = true});
  player_.Swap();
  EXPECT_FALSE(player_.Throw(0));
  EXPECT_EQ(rejections_, 1);
  Throw(1);
  // The current stack is still 2x1; had the forbidden swap worked, 3x1 would have landed here.
  EXPECT_EQ(Board(), ". 2x1 / . .");

  Teach({.goal = ETutorialGoal::Swap});
  EXPECT_FALSE(player_.Throw(0));
  player_.Swap();
  // The throw moved 3x1 up with 4x1 behind it, and the swap brings the 4x1 forward.
  EXPECT_EQ(CurrentStack(), "4x1");
}

// What a tall phone adds to a board that its width limits goes mostly above the board, not into a band over the bar.
TEST_F(HolderTest, ATallScreensExtraRoomGoesAboveTheBoard) {
  struct Gaps {
    float above, below;
  };
  const auto gaps = [this](Vec2Int window) {
    SetWindow(window);
    Open(". . . . . . / . . . . . . / . . . . . . / . . . . . .");
    const Vec2 half = Screen::Instance().CanvasSize() / 2.0f;
    // Above is the space from the far row to the underside of the level display; below is the
    // space from the holder's lane to the top of the bar.
    return Gaps{half.y - kLevelDisplayHeight - OnCanvas(LevelPlayer::CellPoint({5, 3})).y,
                OnCanvas(LevelPlayer::LanePoint(0)).y - (kPowerUpBarHeight - half.y)};
  };
  const Gaps reference = gaps({540, 960});
  const Gaps tall = gaps({540, 1260});
  const float extra = (tall.above - reference.above) + (tall.below - reference.below);
  // Without a real difference between the two windows, the shares below would prove nothing.
  ASSERT_GT(extra, 300);
  // The two growths add up to extra, so both limits state one condition: of 400 more units, under
  // 120 may go below and over 280 above.
  EXPECT_LT(tall.below - reference.below, extra * 0.3f);
  EXPECT_GT(tall.above - reference.above, extra * 0.7f);
}

TEST_F(HolderTest, EveryBoardFitsBetweenTheDisplayAndTheBarOnEveryScreen) {
  for (const Vec2Int window : {Vec2Int(540, 960), Vec2Int(540, 1260), Vec2Int(1280, 720)}) {
    for (const Vec2Int size : {Vec2Int(1, 1), Vec2Int(3, 4), Vec2Int(6, 4), Vec2Int(6, 7)}) {
      SCOPED_TRACE(fmt::format("{}x{} in {}x{}", size.x, size.y, window.x, window.y));
      std::string rows;
      // A slash goes before the first cell of each row but the first: 3 by 4 puts one at indices
      // 3, 6 and 9.
      for (int index = 0; index < size.x * size.y; ++index) rows += index > 0 && index % size.x == 0 ? "/ . " : ". ";
      SetWindow(window);
      Open(rows);
      EXPECT_LE(AreaController::ScaleFactor(), 2.5f);

      const Vec2 half = Screen::Instance().CanvasSize() / 2.0f;
      // Subtracting 1 from both parts gives the last column of the farthest row, {5, 6} for a 6 by
      // 7 board.
      const Vec2 far_corner = OnCanvas(LevelPlayer::CellPoint(size - 1));
      EXPECT_LT(far_corner.x, half.x - 120);
      EXPECT_LT(far_corner.y, half.y - kLevelDisplayHeight - 100);
      EXPECT_GT(OnCanvas(LevelPlayer::LanePoint(0)).y, kPowerUpBarHeight - half.y + 200);
      // The cannon stops at this z, which must be in front of the board.
      EXPECT_GT(cell(0, 0).node().WorldPosition().z - AreaController::ScaleFactor(), -2.5f);
    }
  }
}

// A board shown larger on a tall phone has taller stacks, which the room behind it must still hold.
TEST_F(HolderTest, ATallStackOnTheFarRowStaysUnderTheLevelDisplay) {
  // One more than the nine on the board, the height when a tenth coin arrives. The top is
  // therefore computed from the cell and not read from a coin.
  constexpr int kCoins = 10;
  for (const Vec2Int window : {Vec2Int(540, 960), Vec2Int(540, 1170), Vec2Int(540, 1260)}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
    SetWindow(window);
    Open("1x9 1x9 1x9 1x9 / . . . . / . . . . / . . . . / . . . .");
    const Vec3 base = cell(0, 4).node().WorldPosition();
    const float height = kCoins * CommonTypes::STACK_ITEM_SPACING * AreaController::ScaleFactor();
    const Vec2 top = CameraManager::Instance()->GetMainCamera()->WorldToCanvas(base + Vec3(0, height, 0));
    EXPECT_LT(top.y, Screen::Instance().CanvasSize().y / 2 - kLevelDisplayHeight - 20);
  }
}

}  // namespace
}  // namespace brim
