/*
 * Pays out the top run of a cell's stack. Execute locks the cell, plays the pulse and waits for
 * the stack's effects to end; SendOff then pops the run into one sequence, which shrinks the coins
 * or throws them into nearby safes. The upgrade starts as the last coin sets off, and the cell is
 * unlocked once both the upgrade and the sequence are over. Cell, stack and safes are held as
 * Refs, because they can vanish during a wait.
 */
#include "level/stacks/collect_stack_coroutine.h"

#include <algorithm>

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/routines/coroutine_service.h"
#include "core/settings/game_settings.h"
#include "core/settings/settings_service.h"
#include "core/sound/feedback.h"
#include "level/blockers/blocker_component.h"
#include "level/board/board_controller.h"
#include "level/board/board_events.h"
#include "level/board/cell_component.h"
#include "level/effects/board_effects.h"
#include "level/goals/goal_service.h"
#include "level/stacks/item_component.h"
#include "level/stacks/stack_component.h"
#include "level/stacks/transfer_stack_coroutine.h"
#include "level/stacks/try_generate_upgraded_item_coroutine.h"

namespace brim {
namespace {

constexpr float kWindUpSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.125f;
constexpr float kSafeJumpSeconds = 0.3f;
constexpr float kSafeStepSeconds = 0.05f;

Tween ShrinkAway(AItemComponent& coin) {
  return tween::Scale(coin.node(), 0, kShrinkSeconds).OnComplete([&coin] { coin.Collect(true); });
}

// Locks the safe when the jump is scheduled, not when it starts, so one lock per coin is held
// until that coin lands. Trigger may be the end of the safe, hence the second check before Unlock.
Tween PayInto(Ref<ACoinCollectorComponent> safe, AItemComponent& coin) {
  safe->Lock();
  return tween::Jump(coin.node(), safe->GetCollectionParent().WorldPosition(), kCoinJumpPower, kSafeJumpSeconds)
      .OnStart([] { PlayFeedback(CommonTypes::SFX_TRANSFER); })
      .OnComplete([safe, &coin] {
        if (safe) safe->Trigger(coin.GetValue());
        if (safe) safe->Unlock();
        coin.Collect(true);
      });
}

}  // namespace

Routine CollectIfComplete(BoardController& board, CellComponent& cell) {
  if (cell.GetConsecutiveItemsCount() < CommonTypes::MIN_MATCH_COUNT) co_return;
  const auto collection = CoroutineService::Instance()->Run<CollectStackCoroutine>(board, cell);
  co_await collection->GetCoroutine();
}

// Spreads the run over the safes in order. With 10 coins and 3 safes, coins 0 to 2 go to safe 0, 3
// to 7 to safe 1, and 8 and 9 to safe 2. Needs at least one coin and one safe.
int ChooseSafe(int coin, int coins, int safes) {
  return RoundToInt(Clamp01(static_cast<float>(coin) / static_cast<float>(coins)) * static_cast<float>(safes - 1));
}

CollectStackCoroutine::CollectStackCoroutine(BoardController& board, CellComponent& cell)
    : board_(board), cell_(cell), stack_(cell.GetStackComponent()) {}

// A scene load does not cancel it, so after each wait it looks whether its cell is still there.
Routine CollectStackCoroutine::Execute() {
  cell_->Lock();
  stack_->PlayPulseEffect();
  co_await Seconds(kWindUpSeconds);
  if (!cell_) co_return;

  const int item_id = stack_->GetItemId();
  const int coins = stack_->GetConsecutiveItemsCount();
  Safes safes = GetSafeComponents();
  co_await Until([this] { return !stack_ || stack_->IsReadyToCollect(); });
  if (!cell_) co_return;

  // Safes that vanished during the wait are dropped before the step is chosen; if none is left,
  // the coins shrink instead.
  std::erase(safes, nullptr);
  const float step = safes.empty() ? CommonTypes::STACK_COLLECT_DELAY_MULTIPLIER : kSafeStepSeconds;
  SendOff(coins, safes, step);
  const Vec3 position = stack_->node().WorldPosition();
  CollectParticleComponent::PlayAt(position);
  PlayFeedback(CommonTypes::SFX_COLLECT);
  events::Publish(CellCollectedEvent{item_id, cell_});
  // There is one step fewer than coins: 10 coins at 0.05 s wait 0.45 s, when the last one leaves
  // but has not landed.
  co_await Seconds(step * static_cast<float>(coins - 1));
  if (!cell_) co_return;

  const auto upgrade = CoroutineService::Instance()->Run<TryGenerateUpgradedItemCoroutine>(*board_, *cell_, item_id);
  AnnounceEarnings(item_id, coins, position);
  if (stack_) stack_->TryUpdateHiddenItems(true);
  co_await upgrade->GetCoroutine();
  co_await sequence_;
  if (cell_) cell_->Unlock();
}

CollectStackCoroutine::Safes CollectStackCoroutine::GetSafeComponents() const {
  Safes safes;
  for (const CellComponent* near : board_->GetCellComponentsAround(cell_->GetCoordinate())) {
    for (ABlockerComponent* blocker : near->GetBlockerComponents()) {
      auto* safe = dynamic_cast<ACoinCollectorComponent*>(blocker);
      // A blocker met through several neighbouring cells is listed once, or ChooseSafe would give
      // it extra coins.
      if (safe && !safe->IsKilled() && std::find(safes.begin(), safes.end(), safe) == safes.end())
        safes.push_back(safe);
    }
  }
  return safes;
}

void CollectStackCoroutine::SendOff(int coins, const Safes& safes, float step) {
  sequence_ = tween::Sequence(*this);
  for (int i = 0; i < coins; ++i) {
    // The count must not exceed the pile, as Pop returns null on an empty stack.
    AItemComponent& coin = *stack_->Pop();
    coin.node().Detach();
    const int safe_count = static_cast<int>(safes.size());
    sequence_.Insert(step * static_cast<float>(i),
                     safes.empty() ? ShrinkAway(coin) : PayInto(safes[ChooseSafe(i, coins, safe_count)], coin));
  }
}

// With the rainbow goal active, 10 coins of value 3 announce 30, otherwise 10. The position is the
// first free slot above what is left of the stack.
void CollectStackCoroutine::AnnounceEarnings(int item_id, int coins, Vec3 position) const {
  const CoinBlueprint& kind = *SettingsService::Instance()->GetGameSettings().GetItemBlueprint(item_id);
  events::Publish(
      CoinsEarnedEvent{.amount = GoalService::Instance()->IsRainbowCoinGoalActive() ? kind.value * coins : coins,
                       .world_position = position + StackComponent::SlotPosition(stack_ ? stack_->GetItemsCount() : 0),
                       .color = kind.color});
}

}  // namespace brim
