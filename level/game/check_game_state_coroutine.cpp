/*
 * Makes one decision per run from the goals, the lanes and the moves, and hands it to GameManager.
 * A run that finds the level still open changes nothing.
 */
#include "level/game/check_game_state_coroutine.h"

#include <algorithm>

#include "core/routines/coroutine_service.h"
#include "level/board/board_controller.h"
#include "level/board/sweep_board_coroutine.h"
#include "level/game/game_manager.h"
#include "level/goals/goal_service.h"
#include "level/holder/gate_component.h"
#include "level/holder/pawn_controller.h"

namespace brim {
namespace {

bool HasRoom(const BoardController& board) {
  // One gate with an end cell is enough. With no gates at all the board counts as full.
  return std::ranges::any_of(board.GetGateComponents(), [](const auto& gate) { return gate->GetEndCellComponent(); });
}

}  // namespace

Routine CheckGameStateCoroutine::Execute() {
  GameManager& game = *GameManager::Instance();
  BoardController& board = game.GetBoardController();
  if (GoalService::Instance()->AreAllGoalsCompleted()) {
    game.UpdateGameState(EGameState::Win);
    CoroutineService::Instance()->Run<SweepBoardCoroutine>(board);
    co_return;
  }
  // What is still under way may free a lane or finish a goal, and brings a check of its own.
  if (board.IsSettling()) co_return;
  if (!HasRoom(board)) {
    game.UpdateGameState(EGameState::Fail, false, EFailReason::NotEnoughSpace);
  } else if (game.GetPawnController().IsOutOfMoves()) {
    // Reached only when there is room, so a level that lacks both room and moves reports
    // NotEnoughSpace.
    game.UpdateGameState(EGameState::Fail, false, EFailReason::NoMovesLeft);
  }
}

}  // namespace brim
