// The whole game inside one small level, played by touch and read back in the notation of level files:
//
//   Open("0x4 . / . .", R"("Moves": 3, "LevelGoalData": {"0": 10})");
//   Throw(1, "0x6");
//   EXPECT_EQ(Goals(), "0:10/10");
#pragma once

#include "core/player/rewards.h"
#include "level/game/game_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/services_test.h"
#include "tools/driver/level_player.h"
#include "tools/driver/level_report.h"

namespace brim {

class CellComponent;

class LevelTest : public GameTest {
 protected:
  // `rows` is the board, the far row first, with "/" between rows. `fields` are further members of the level's JSON;
  // unless they set a goal, the level gets one that is never reached. May be called again for another level.
  void Open(std::string_view rows, std::string_view fields = {});

  // Replaces the coins of the holder's current stack, written as "0x3,1x2".
  static void Hold(std::string_view stack);
  // Throws the current stack, or `stack` in its place, and settles. Fails the test when the throw is refused.
  void Throw(int column, std::string_view stack = {});
  // Gives the player one of a targeted power-up, unlocked or not, and aims it at a cell. Returns as its effect begins.
  void UsePowerUp(EPowerUp type, Vec2Int coordinate);
  void Settle() const { player_.Settle(); }

  static std::string Board() { return DescribeBoard(); }
  static std::string Goals() { return DescribeGoals(); }
  static std::string CurrentStack();
  static std::string NextStack();
  // "Started", "Win", ...
  static std::string_view State() { return ToString(manager().GetGameState()); }

  static GameManager& manager() { return RunningLevel(); }
  static BoardController& board() { return manager().GetBoardController(); }
  static HolderController& holder() { return manager().GetHolderController(); }
  static CellComponent& cell(int x, int y);

  // For what Throw does not cover: aiming, swapping, throws that are refused or not waited for.
  LevelPlayer player_{[this] { Step(); }};
};

}  // namespace brim
