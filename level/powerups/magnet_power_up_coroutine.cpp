/*
 * Sends a magnet along the target's row and handles each cell as the magnet reaches it. The flight
 * is linear, 20 units in 2 s, so a cell at x = 0 has its turn after 1 s. Coins leave their stack
 * at once and then travel as children of a pole. The magnet goes back to its pool only when the
 * pulls and the flight are over.
 */
#include "level/powerups/magnet_power_up_coroutine.h"

#include "core/common/common_types.h"
#include "core/sound/feedback.h"
#include "core/sound/sound_service.h"
#include "level/blockers/blocker_component.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "level/powerups/magnet_component.h"
#include "level/stacks/item_component.h"
#include "level/stacks/stack_component.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace brim {
namespace {

// The flight begins this far left of the world's centre line and ends as far right of it.
constexpr float kFlightReach = 10;
constexpr float kFlightSeconds = 2;
constexpr float kGrowSeconds = 0.25f;

constexpr float kPullSeconds = 0.25f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kMaxTilt = 7.5f;
constexpr float kMinSpin = 25, kMaxSpin = 50;

// `emptied` is the stack when this is its last coin.
Tween PullCoin(Ref<MagnetComponent> magnet, AItemComponent& coin, Ref<StackComponent> emptied) {
  Random& random = Random::Instance();
  const float tilt_x = random.Range(-kMaxTilt, kMaxTilt);
  const float tilt_z = random.Range(-kMaxTilt, kMaxTilt);
  // The twist grows with the coin's height: at spin 50 a coin at height 1 turns toward -50 degrees
  // about y, one at height 0.5 toward -25, which fans the stack out.
  const float spin = random.Range(kMinSpin, kMaxSpin);

  Node& node = coin.node();
  const float height = node.WorldPosition().y;
  // KeepWorld leaves the coin where it is seen. From then on local zero is the pole itself, so the
  // coin reaches a magnet that is still moving.
  node.SetParent(magnet->GetRandomCollectParent(), Pose::KeepWorld);
  const auto take_off = [emptied] {
    PlayFeedbackNextFrame(CommonTypes::SFX_TRANSFER);
    if (emptied) emptied->Kill();
  };
  // The shrinking fills the last 0.1 s of the pull, from 0.15 to 0.25 s, so the coin is gone just
  // as it arrives.
  return tween::Sequence(coin)
      .Join(tween::MoveLocal(node, Vec3(0), kPullSeconds).SetEase(Ease::Linear).OnStart(take_off))
      .Join(tween::Rotate(node, Vec3(tilt_x, -height, tilt_z) * spin, kPullSeconds).SetEase(Ease::Linear))
      .Insert(kPullSeconds - kShrinkSeconds, tween::Scale(node, 0, kShrinkSeconds))
      .OnComplete([magnet, &coin] {
        coin.Collect(/*to_pool=*/true);
        magnet->PlayPunchEffect();
      });
}

}  // namespace

void MagnetPowerUpCoroutine::OnPanelClosed() const { LogError("[UI] magnetUsePanel.Closed"); }

Routine MagnetPowerUpCoroutine::PlayEffect(Ref<CellComponent> target) {
  const Vec3 row = target->node().WorldPosition();
  const Ref magnet = &TakeTool<MagnetComponent>(EPoolId::Magnet, {-kFlightReach, row.y, row.z});
  const Tween flight = Fly(*magnet);
  magnet->Play();
  SoundService::Instance()->Play(CommonTypes::SFX_MAGNET);

  const Cells cells = board().GetCellComponentsByYCoordinate(target->GetCoordinate().y);
  std::vector<Tween> stack_sequences;
  for (CellComponent* cell : cells) cell->Lock();
  // The loop waits for one cell after another, so they must come from left to right: a cell listed
  // after one further right would be handled late.
  for (const Ref<CellComponent>& cell : cells) {
    co_await Until([&] { return magnet->node().WorldPosition().x >= cell->node().WorldPosition().x; });
    HitBlockers(*cell, EHitCause::Magnet);
    // Asked after the hit, so that it sees what the hit has changed.
    if (cell->HasLockerBlocker() || cell->IsEmpty()) continue;
    stack_sequences.push_back(PullStack(*magnet, *cell->GetStackComponent()));
  }
  for (CellComponent* cell : cells) cell->Unlock();

  // Coins on their way hang from the magnet's poles, so both waits must come before the magnet is
  // pooled.
  for (const Tween& pull : stack_sequences) co_await pull;
  co_await flight;
  PoolService::Instance()->Add(EPoolId::Magnet, *magnet);
}

Tween MagnetPowerUpCoroutine::Fly(MagnetComponent& magnet) {
  // Only the root is scaled, because the magnet's own node already carries the play area's scale.
  // It is full size from 0.25 to 1.75 s, between x = -7.5 and 7.5.
  Node& root = magnet.GetRootParent().SetScale(0);
  return tween::Sequence(*this)
      .Join(tween::MoveX(magnet.node(), kFlightReach, kFlightSeconds).SetEase(Ease::Linear))
      .Join(tween::Scale(root, 1, kGrowSeconds))
      .Insert(kFlightSeconds - kGrowSeconds, tween::Scale(root, 0, kGrowSeconds));
}

Tween MagnetPowerUpCoroutine::PullStack(MagnetComponent& magnet, StackComponent& stack) {
  stack.RevealAllHiddenItems();
  // IsEmpty is asked after each Pop, so with three coins the first two pass null and the third
  // passes the stack, which is then killed as that coin takes off.
  Tween pulls = tween::Sequence(*this);
  while (AItemComponent* coin = stack.Pop()) pulls.Join(PullCoin(magnet, *coin, stack.IsEmpty() ? &stack : nullptr));
  return pulls;
}

}  // namespace brim
