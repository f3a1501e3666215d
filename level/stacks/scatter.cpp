/*
 * Empties a stack from the top and gives each coin a flight of its own, staggered within the
 * caller's sequence. The pile is empty as soon as ScatterCoins returns, while goal counting, sound
 * and the stack's Kill wait for the coins to take off.
 */
#include "level/stacks/scatter.h"

#include "core/common/common_types.h"
#include "core/sound/feedback.h"
#include "level/stacks/item_component.h"
#include "level/stacks/stack_component.h"
#include "platform/base/random.h"

namespace brim {
namespace {

constexpr float kReach = 7.5f;
constexpr float kMinJumpPower = 5, kMaxJumpPower = 7.5f;
constexpr float kMinSpin = 25, kMaxSpin = 50;
constexpr float kFlightSeconds = 0.75f;
constexpr float kShrinkSeconds = 0.25f;

// `emptied` is the stack when this is its last coin.
Tween Fling(AItemComponent& coin, Ref<StackComponent> emptied, ScatterStyle style) {
  Random& random = Random::Instance();
  const float dx = random.Range(-kReach, kReach);
  const float dz = random.Range(-kReach, kReach);
  const float power = random.Range(kMinJumpPower, kMaxJumpPower);
  const float spin = random.Range(kMinSpin, kMaxSpin);

  Node& node = coin.node();
  const Vec3 from = node.WorldPosition();
  node.Detach();

  const auto take_off = [&coin, emptied, style] {
    // The coin is counted but kept out of its pool, since it still has to fly; the end of the
    // sequence removes it.
    if (style.counts_for_goals) coin.Collect(false);
    PlayFeedbackNextFrame(CommonTypes::SFX_TRANSFER);
    if (emptied) emptied->Kill();
  };
  // Ends with the later of flight and shrinking: a shrink delay of 0.5 s ends both at 0.75 s.
  return tween::Sequence(coin)
      .Join(tween::Jump(node, {from.x + dx, 0, from.z + dz}, power, kFlightSeconds)
                .SetEase(Ease::Linear)
                .OnStart(take_off))
      .Join(tween::Rotate(node, Vec3(dx, -from.y, dz) * spin, kFlightSeconds).SetEase(Ease::Linear))
      .Insert(style.shrink_delay, tween::Scale(node, 0, kShrinkSeconds))
      .OnComplete([&coin] { coin.Remove(); });
}

}  // namespace

void ScatterCoins(StackComponent& stack, const Tween& sequence, ScatterStyle style) {
  stack.RevealAllHiddenItems();
  float delay = 0;
  while (AItemComponent* coin = stack.Pop()) {
    // The coin is already popped here, so IsEmpty is true just for the last one, which carries the
    // stack to its Kill.
    sequence.Insert(delay, Fling(*coin, stack.IsEmpty() ? &stack : nullptr, style));
    delay += style.interval;
  }
}

}  // namespace brim
