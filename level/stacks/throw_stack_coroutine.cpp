#include "level/stacks/throw_stack_coroutine.h"

#include "core/events/event_service.h"
#include "level/board/board_events.h"
#include "level/board/cell_component.h"
#include "level/holder/holder_controller.h"
#include "level/stacks/stack_component.h"

namespace brim {
namespace {

constexpr float kLineUpSeconds = 0.1f;
constexpr float kSlideSeconds = 0.25f;

}  // namespace

ThrowStackCoroutine::ThrowStackCoroutine(HolderController& holder, StackComponent& stack, CellComponent& cell)
    : holder_(holder), stack_(stack), cell_(cell) {}

Routine ThrowStackCoroutine::Execute() {
  holder_->Lock();
  events::Publish(StackThrowStartedEvent{cell_, stack_});

  cell_->SetStackComponent(*stack_);
  stack_->SetPlace(EStackPlace::Board);
  Node& node = stack_->node();
  node.SetParent(cell_->GetStackParent(), Pose::KeepWorld);
  sequence_ = tween::Sequence(*this)
                  .Append(tween::MoveLocalX(node, 0, kLineUpSeconds))
                  .Append(tween::MoveLocal(node, Vec3(0), kSlideSeconds));
  co_await sequence_;
  // The scene has gone.
  if (!cell_) co_return;

  // A rocket or a broom may have taken the stack in flight; the turn goes on without it.
  if (stack_ && !stack_->IsKilled()) stack_->OnThrowStackComplete(*stack_);
  holder_->Unlock();
  events::Publish(StackThrowCompletedEvent{cell_, stack_});
}

}  // namespace brim
