// Moves one stack's top run onto another of the same kind. The piles change at once; then the coins hop over one by
// one, flipping, and faster the longer the combo.
#pragma once

#include "core/routines/coroutine.h"
#include "platform/base/math.h"
#include "platform/tween/tween.h"

namespace brim {

class AItemComponent;
class StackComponent;

// How high coins arc on their way to another stack or into a safe.
inline constexpr float kCoinJumpPower = 2.5f;

class TransferStackCoroutine : public ACoroutine, public IGameEndCancelable {
 public:
  // `combo_count` is the number of transfers made in this chain before this one.
  TransferStackCoroutine(StackComponent& from, StackComponent& to, int combo_count);

 private:
  Routine Execute() override;
  void OnDestroy() override { sequence_.Kill(); }
  Tween Hop(AItemComponent& coin, Vec3 flip);

  Ref<StackComponent> from_;
  Ref<StackComponent> to_;
  int combo_count_;
  Tween sequence_;
};

}  // namespace brim
