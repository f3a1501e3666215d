/*
 * Adds one coin of the kind after the collected one to the stack, with the board locked
 * throughout. A coin that did not join its own kind may then be popped and flown to the cell that
 * FindUpgradeTarget picks. Landing runs CollectIfComplete, and its wait is part of this routine,
 * so the board unlocks only once that has ended too.
 */
#include "level/stacks/try_generate_upgraded_item_coroutine.h"

#include <algorithm>

#include "core/events/event_service.h"
#include "level/board/board_controller.h"
#include "level/board/board_events.h"
#include "level/board/board_facts.h"
#include "level/board/cell_component.h"
#include "level/stacks/collect_stack_coroutine.h"
#include "level/stacks/item_component.h"
#include "level/stacks/stack_component.h"
#include "level/stacks/transfer_stack_coroutine.h"

namespace brim {
namespace {

constexpr float kShowSeconds = 0.25f;
constexpr float kJumpSeconds = 0.25f;

}  // namespace

TryGenerateUpgradedItemCoroutine::TryGenerateUpgradedItemCoroutine(BoardController& board, CellComponent& cell,
                                                                   int root_item_id)
    : board_(board), cell_(cell), stack_(cell.GetStackComponent()), root_item_id_(root_item_id) {}

Routine TryGenerateUpgradedItemCoroutine::Execute() {
  board_->Lock();
  const int item_id = root_item_id_ + 1;
  // Asked before AddItem, so the answer concerns what the stack held without the new coin.
  const bool joins_own_kind = stack_->GetItemId() == item_id;
  if (AItemComponent* coin = stack_->AddItem(item_id)) {
    events::Publish(UpgradedItemGeneratedEvent{coin});
    CellComponent* target = joins_own_kind ? nullptr : GetPossibleCellComponent(item_id);
    if (target) co_await SendTopCoinTo(target);
  } else if (stack_->IsEmpty()) {
    // The highest kind leaves nothing behind.
    stack_->Kill();
  }
  board_->Unlock();
}

CellComponent* TryGenerateUpgradedItemCoroutine::GetPossibleCellComponent(int item_id) const {
  const Cells& cells = board_->GetCellComponents();
  // The survey speaks in indices, so the cell goes in as its position in the board's list and the
  // answer is looked up in that same list.
  const auto from = std::find(cells.begin(), cells.end(), cell_.get()) - cells.begin();
  const std::optional<int> target = FindUpgradeTarget(SurveyBoard(*board_), static_cast<int>(from), item_id);
  return target ? cells[*target].get() : nullptr;
}

// The coin belongs to no stack while it flies.
Routine TryGenerateUpgradedItemCoroutine::SendTopCoinTo(Ref<CellComponent> target) {
  target->Lock();
  const Ref<StackComponent> target_stack = target->GetStackComponent();
  const Ref<AItemComponent> coin = stack_->Pop();
  coin->node().SetParent(target_stack->GetItemsParent(), Pose::KeepWorld);

  // The count is read before Push: with three coins on the target, the coin flies to slot 3 and is
  // pushed there on landing.
  const Vec3 slot = StackComponent::SlotPosition(target_stack->GetItemsCount());
  sequence_ = tween::JumpLocal(coin->node(), slot, kCoinJumpPower, kJumpSeconds)
                  .SetDelay(kShowSeconds)
                  .OnStart([left = stack_] {
                    // The callback holds its own copy of the stack handle and settles the stack
                    // that the coin has left: an empty one goes, another updates its hidden items.
                    if (left->IsEmpty()) {
                      left->Kill();
                    } else {
                      left->TryUpdateHiddenItems(true);
                    }
                  });
  co_await sequence_;

  target_stack->Push(*coin);
  co_await CollectIfComplete(*board_, *target);
  target->Unlock();
}

}  // namespace brim
