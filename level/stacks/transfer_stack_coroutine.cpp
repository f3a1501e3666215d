#include "level/stacks/transfer_stack_coroutine.h"

#include <cmath>

#include "core/common/common_types.h"
#include "core/sound/feedback.h"
#include "level/stacks/item_component.h"
#include "level/stacks/stack_component.h"

namespace brim {
namespace {

constexpr float kFirstHopSeconds = 0.275f;
constexpr float kFastestHopSeconds = 0.175f;
constexpr float kFastestCombo = 5;

// One full roll in the direction of travel. Stacks that merge are side by side, so that is along one axis.
Vec3 FlipToward(Vec3 offset) {
  const Vec3 direction = glm::round(Normalized(offset));
  return Vec3(direction.z, 0, -direction.x) * 360.0f;
}

}  // namespace

TransferStackCoroutine::TransferStackCoroutine(StackComponent& from, StackComponent& to, int combo_count)
    : from_(from), to_(to), combo_count_(combo_count) {}

Routine TransferStackCoroutine::Execute() {
  const int kind = to_->GetItemId();
  const Vec3 flip = FlipToward(to_->node().WorldPosition() - from_->node().WorldPosition());
  sequence_ = tween::Sequence(*this);
  from_->PlayPunchEffect();

  float delay = 0;
  while (!from_->IsEmpty() && from_->GetItemId() == kind) {
    AItemComponent& coin = *from_->Pop();
    sequence_.Insert(delay, Hop(coin, flip));
    to_->Push(coin);
    delay += CommonTypes::STACK_TRANSFER_DELAY_MULTIPLIER;
  }
  co_await sequence_;
}

Tween TransferStackCoroutine::Hop(AItemComponent& coin, Vec3 flip) {
  const float seconds =
      Lerp(kFirstHopSeconds, kFastestHopSeconds, Clamp01(static_cast<float>(combo_count_) / kFastestCombo));
  const auto take_off = [from = from_, is_last = from_->IsEmpty()] {
    if (from) from->TryUpdateHiddenItems(true);
    PlayFeedback(CommonTypes::SFX_TRANSFER);
    if (from && is_last) from->Kill();
  };

  Node& node = coin.node();
  node.SetParent(to_->GetItemsParent(), Pose::KeepWorld);
  // An earlier flip may have ended a hair short of 360 degrees, which would make this one turn twice.
  node.SetRotation(kNoRotation);
  return tween::Sequence(coin)
      .Join(tween::JumpLocal(node, StackComponent::SlotPosition(to_->GetItemsCount()), kCoinJumpPower, seconds))
      .Join(tween::RotateLocal(node, flip, seconds, Turn::Beyond360).OnStart(take_off));
}

}  // namespace brim
