/*
 * Reassigns stacks to their new cells lane by lane, then plays all the slides together. The cells
 * change hands at once, before anything moves on screen, and the board's lock covers the time
 * until the picture has caught up. BoardFellEvent follows even if nothing had to move.
 */
#include "level/board/fall_board_coroutine.h"

#include <deque>
#include <ranges>

#include "core/events/event_service.h"
#include "level/board/board_controller.h"
#include "level/board/board_events.h"
#include "level/board/cell_component.h"
#include "level/holder/gate_component.h"
#include "level/stacks/stack_component.h"

namespace brim {
namespace {

constexpr float kStartDelay = 0.125f;
constexpr float kSlideSeconds = 0.25f;

}  // namespace

FallBoardCoroutine::FallBoardCoroutine(BoardController& board) : board_(board) {}

Routine FallBoardCoroutine::Execute() {
  board_->Lock();
  sequence_ = tween::Sequence(*this);
  for (const GateComponent* gate : board_->GetGateComponents()) CompactLane(*gate);
  // A pass without slides skips the start delay as well.
  if (!sequence_.IsEmpty()) co_await sequence_.SetDelay(kStartDelay);
  // Unlocked before the event, so that listeners no longer meet this job's lock.
  board_->Unlock();
  events::Publish(BoardFellEvent{board_});
}

// Each stack slides to the farthest free cell below the nearest wall.
void FallBoardCoroutine::CompactLane(const GateComponent& gate) {
  std::deque<CellComponent*> free_cells;
  // Walks from the far end, with the farthest free cell at the front of the queue. With rows 4 and
  // 3 empty and stacks on 2 and 1, the stack on 2 goes to 4 and frees 2, then the one on 1 goes to
  // 3.
  for (CellComponent* cell : std::views::reverse(gate.GetCellComponents())) {
    if (cell->HasLockerBlocker()) {
      // Free cells beyond a wall are out of reach for the stacks before it.
      free_cells.clear();
    } else if (cell->IsEmpty()) {
      free_cells.push_back(cell);
    } else if (!free_cells.empty()) {
      Slide(*cell, *free_cells.front());
      free_cells.pop_front();
      free_cells.push_back(cell);
    }
  }
}

void FallBoardCoroutine::Slide(CellComponent& from, CellComponent& to) {
  StackComponent& stack = *from.GetStackComponent();
  from.ResetStackComponent();
  to.SetStackComponent(stack);
  // Keeping the world pose leaves the stack where it was seen, so the tween to local zero shows
  // the whole slide.
  stack.node().SetParent(to.GetStackParent(), Pose::KeepWorld);
  sequence_.Join(tween::MoveLocal(stack.node(), Vec3(0), kSlideSeconds));
}

}  // namespace brim
