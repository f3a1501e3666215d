/*
 * Makes one pass over the board, gathering matching stacks and collecting runs that are complete.
 * Each step plans from a survey, plays its transfers one after another, and surveys again, because
 * the plan has changed the cells. The board stays locked for the whole pass, and the closing event
 * tells whether any stack moved.
 */
#include "level/board/merge_board_coroutine.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/routines/coroutine_service.h"
#include "level/board/board_controller.h"
#include "level/board/board_events.h"
#include "level/board/board_facts.h"
#include "level/board/cell_component.h"
#include "level/stacks/collect_stack_coroutine.h"
#include "level/stacks/transfer_stack_coroutine.h"

namespace brim {

MergeBoardCoroutine::MergeBoardCoroutine(BoardController& board) : board_(board) {}

Routine MergeBoardCoroutine::Execute() {
  board_->Lock();
  std::vector<CellFacts> facts = SurveyBoard(*board_);
  for (int cell = 0; cell < std::ssize(facts); ++cell) {
    if (facts[cell].kind < 0) continue;
    const MergePlan plan = PlanMerge(facts, cell);
    // A group of one has nothing to gather, so it goes on only when its own run is already long
    // enough.
    if (plan.group.size() == 1 && facts[cell].run < CommonTypes::MIN_MATCH_COUNT) continue;

    co_await Gather(plan);
    co_await CollectIfComplete(*board_, CellAt(plan.root));
    // Gather has unlocked the group by now; cells still locked would be surveyed as if they had no
    // coins.
    facts = SurveyBoard(*board_);
  }
  board_->Unlock();
  events::Publish(BoardMergedEvent{is_valid_, board_});
}

Routine MergeBoardCoroutine::Gather(const MergePlan& plan) {
  for (const int cell : plan.group) CellAt(cell).Lock();
  for (const NeighbourCellItem item : plan.transfers) co_await Transfer(item);
  for (const int cell : plan.group) CellAt(cell).Unlock();
}

Routine MergeBoardCoroutine::Transfer(NeighbourCellItem item) {
  StackComponent& from = *CellAt(item.cell).GetStackComponent();
  StackComponent& to = *CellAt(item.parent).GetStackComponent();

  // Read before the increase, so the first transfer of a chain sees 0 and announces no combo.
  const int combo = board_->GetComboCounter();
  const auto transfer = CoroutineService::Instance()->Run<TransferStackCoroutine>(from, to, combo);
  board_->IncreaseComboCounter();
  if (combo > 0) events::Publish(ComboEvent{combo});
  co_await transfer->GetCoroutine();
  // Only a transfer sets this; a pass that merely collects does not.
  is_valid_ = true;
}

CellComponent& MergeBoardCoroutine::CellAt(int index) const { return *board_->GetCellComponents()[index]; }

}  // namespace brim
