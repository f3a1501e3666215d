// Rockets, gems and cars: the blockers that choose a cell and go there.
#include "core/levels/level_service.h"
#include "core/pools/pool_service.h"
#include "level/blockers/blocker_component.h"
#include "level/blockers/firework/rocket_flight.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

class MovingBlockersTest : public LevelTest {
 protected:
  static void Hit(int x, int y, int times = 1) {
    // The hits follow each other with no frame between them. The blocker is looked up anew for
    // each, and at() throws if the cell has none.
    for (int i = 0; i < times; ++i) cell(x, y).GetBlockerComponents().at(0)->TriggerByHammer();
  }
  // Counts the pool's objects that are out at this moment, which is how the tests notice pieces
  // that were not given back.
  static int InUse(EPoolId pool_id) { return PoolService::Instance()->GetContainers().at(pool_id).active_count(); }
};

TEST(RocketFlightTest, ReachesAnyTargetAtAnyFrameRate) {
  // The slowest frame lasts a third of a second, long enough to carry a rocket past a near target,
  // which must still count as reached.
  for (const float frame : {1 / 144.0f, 1 / 60.0f, 1 / 20.0f, 1 / 3.0f}) {
    for (const Vec3 target : {Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(-9, 2, 12), Vec3(0, 10, 0), Vec3(0.6f, 3.5f, 0)}) {
      // The loop below has no limit of its own, so Advance must end each flight by arriving or
      // failing.
      RocketFlight flight{Vec3(0), kNoRotation, target};
      EFlightState state = EFlightState::Flying;
      while (state == EFlightState::Flying) state = flight.Advance(frame);
      EXPECT_EQ(state, EFlightState::Arrived) << frame << " to " << target.x << "," << target.y;
      EXPECT_LT(flight.elapsed, 2);
    }
  }
  // A target out of reach ends the flight as failed instead of keeping the rocket in the air.
  EXPECT_EQ(RocketFlight(Vec3(0), kNoRotation, Vec3(0, 0, 999)).Advance(6), EFlightState::Failed);
}

TEST_F(MovingBlockersTest, RocketsPreferBlockersThenStacksAndCountEvenWithoutATarget) {
  Open("Firework:3 Diamond:1 AdsLocker+2x2 Firework 0x3", R"("LevelGoalData": {"Firework": 7})");
  Hit(0, 0);
  // Two frames in, the rocket is still under way, yet its target is already locked, which keeps
  // other rockets from choosing it.
  Step(2);
  EXPECT_TRUE(board().IsLocked());
  EXPECT_TRUE(cell(1, 0).IsLocked());

  // The diamond is taken, so the volley's others go to the stack and into the sky.
  Hit(0, 0, 2);
  Settle();
  EXPECT_THAT(Board(), testing::EndsWith(" AdsLocker+2x2 Firework ."));
  // All three rockets count, including the one that found no target.
  EXPECT_EQ(Goals(), "Firework:3/7");
  EXPECT_EQ(InUse(EPoolId::Firework), 1);
  // These four belong to the untouched Firework in cell 3, so the volley's own three have gone
  // back.
  EXPECT_EQ(InUse(EPoolId::FireworkPiece), 4);
}

TEST_F(MovingBlockersTest, ARocketTakesTheCoinsThatItsBlowSetsFree) {
  // One blow removes grass, a single layer of ice or a safe, and takes the coins under it as well.
  // With two layers of ice, one remains and protects its coins. The 5 at the end shows that
  // nothing else is hit.
  for (const auto& [target, after] :
       {std::pair{"Grass+2x3", "."}, {"Ice:1+2x3", "."}, {"Ice:2+2x3", "Ice+2x3"}, {"Safe:0:50", "."}}) {
    Open(fmt::format("Firework:1 . {} 5", target));
    Hit(0, 0);
    Settle();
    EXPECT_EQ(Board(), fmt::format(". . {} 5x1", after)) << target;
  }
}

TEST_F(MovingBlockersTest, TheLastRocketWinsOnTheLastMove) {
  Open("Firework:1 .", R"("Moves": 1, "LevelGoalData": {"Firework": 1})");
  // The throw spends the only move, and the rocket it sets off counts towards the goal later, so
  // the level must not be judged failed in between.
  Throw(1, "0x10");
  EXPECT_EQ(State(), "Win");
}

TEST_F(MovingBlockersTest, GemsGoToNearCellsFavouringHighRows) {
  Open(". 5 . / Wood 6 . / Diamond:2 . .", R"("LevelGoalData": {"Diamond": 2})");
  Hit(0, 0);
  Step(2);
  // The gem's cell is described as taken while the gem is still on its way, so the next one looks
  // elsewhere.
  EXPECT_EQ(DescribeCell(cell(0, 2)), "DiamondPiece");
  // One hit more than there are gems left. The third reaches a diamond that has just given its
  // last gem, and must change nothing.
  Hit(0, 0, 2);
  Settle();
  EXPECT_EQ(DescribeCell(cell(2, 2)), "DiamondPiece");
  EXPECT_EQ(DescribeCell(cell(0, 0)), ".");
  // Landed gems are not yet collected; they have to be cleared from the board first.
  EXPECT_EQ(Goals(), "Diamond:0/2");
}

TEST_F(MovingBlockersTest, ADiamondKeepsItsGemUntilThereIsRoomAndTheGemMayFillTheBoard) {
  Open("Diamond:2 5");
  Hit(0, 0, 2);
  Settle();
  // Both hits found no free cell, so the diamond still has its two gems.
  EXPECT_EQ(Board(), "Diamond 5x1");

  cell(1, 0).Explode();
  Settle();
  Hit(0, 0);
  Settle();
  // The freed cell takes one gem and the other stays inside, so the diamond remains. The board is
  // now full, which fails the level.
  EXPECT_EQ(Board(), "Diamond DiamondPiece");
  EXPECT_EQ(State(), "Fail");
}

TEST_F(MovingBlockersTest, AFireworkOrADiamondWithoutPiecesGoesAtItsFirstHit) {
  // Zero and negative counts act alike: the first hit removes the blocker and no piece leaves its
  // pool.
  Open("Firework:0 Diamond:-2 . .");
  Hit(0, 0);
  Hit(1, 0);
  Settle();
  EXPECT_EQ(Board(), ". . . .");
  EXPECT_EQ(InUse(EPoolId::FireworkPiece) + InUse(EPoolId::DiamondPiece), 0);
}

TEST_F(MovingBlockersTest, AGemIsCollectedByACollectionBesideItOrByAnyBlow) {
  const auto land_gem = [this] {
    Open("Diamond:1 . . .", R"("LevelGoalData": {"Diamond": 1})");
    Hit(0, 0);
    Settle();
    // A failed assertion here leaves only the lambda, and the test goes on after the call.
    ASSERT_EQ(Board(), ". DiamondPiece . .");
  };
  land_gem();
  // Lane 3 is two cells from the gem, so this collection does not reach it; the one in lane 0 is
  // right beside it.
  Throw(3, "0x10");
  EXPECT_EQ(Goals(), "Diamond:0/1");
  Throw(0, "4x10");
  EXPECT_EQ(Goals(), "Diamond:1/1");

  for (const EHitCause cause : {EHitCause::Hammer, EHitCause::Cannon, EHitCause::Magnet, EHitCause::Firework}) {
    land_gem();
    cell(1, 0).GetBlockerComponents().at(0)->Hit(cause);
    Settle();
    EXPECT_EQ(State(), "Win");
  }
}

TEST_F(MovingBlockersTest, CarsDriveAsFarAsTheyCanOnceTheBoardHasSettled) {
  // A car counts only when it leaves the board, over an edge or into a gap; one that stops at a
  // stack or another car stays. It may halt on grass, and the lane behind it closes up, as the 6
  // does that takes its place.
  for (const auto& [before, after, goals] : {
           std::tuple{". Car:Right . . 5", "0x1 . . Car 5x1", "Car:0/1"},
           {". Car:Right . . Car:Left", "0x1 . . Car Car", "Car:0/1"},
           {". Car:Right . .", "0x1 . . .", "Car:1/1"},
           {". Car:Right", "0x1 .", "Car:1/1"},
           {". Car:Right . - 5", "0x1 . . - 5x1", "Car:1/1"},
           {". Car:Backward / . .", "0x1 . / . .", "Car:1/1"},
           {". 5 / . . / . Car:Forward", "0x1 5x1 / . Car / . .", "Car:0/1"},
           {". Car:Right . 5 / . 6 . .", "0x1 6x1 Car 5x1 / . . . .", "Car:0/1"},
           {". Grass+Car:Right Grass 5 / . . . .", "0x1 Grass Grass+Car 5x1 / . . . .", "Car:0/1"},
       }) {
    Open(before, R"("LevelGoalData": {"Car": 1})");
    Throw(0, "0");
    EXPECT_EQ(Board(), after) << before;
    EXPECT_EQ(Goals(), goals) << before;
  }
}

TEST_F(MovingBlockersTest, ARetryAtAnyMomentLeavesNothingBehind) {
  Open("Firework:1 . Diamond:1 GoalLocker:5+3 / . . . Car:Backward / 6 . . .", R"("RainbowCoinCounter": 500)");
  const std::string start = Board();
  Throw(1, "0x10");
  const std::string end = Board();

  // Tries 20 moments from frame 20 to frame 248, so that the retry falls into different stages of
  // the throw and what it sets off.
  for (int frames = 20; frames < 260; frames += 12) {
    LevelService::Instance()->Retry();
    Hold("0x10");
    ASSERT_TRUE(player_.Throw(1));
    Step(frames);
    LevelService::Instance()->Retry();
    RunFor(1.5);
    EXPECT_TRUE(board().IsIdle()) << frames;
    EXPECT_EQ(Board(), start) << frames;
    // The restarted Firework and Diamond hold one piece each, so a second one in use would be left
    // from the interrupted play.
    EXPECT_EQ(InUse(EPoolId::FireworkPiece), 1) << frames;
    EXPECT_EQ(InUse(EPoolId::DiamondPiece), 1) << frames;
  }
  Throw(1, "0x10");
  // After all the interruptions, a full play must still end as the first one did.
  EXPECT_EQ(Board(), end);
}

}  // namespace
}  // namespace brim
