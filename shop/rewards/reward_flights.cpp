/*
 * Maps each reward record to a counter, an icon and a number of icons, then plays one pooled
 * particle effect for it. All bursts share one starting point and are spread around it by their
 * index in the list.
 */
#include "shop/rewards/reward_flights.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/pools/pool_service.h"
#include "interface/framework/home/reward_targets.h"
#include "level/effects/reward_particles.h"
#include "platform/base/log.h"
#include "shop/rewards/reward_texts.h"

namespace brim {
namespace {

constexpr float kSpacingRadius = 300;
constexpr int kMostIcons = 10;

struct Burst {
  IPunchable& target;
  Sprite sprite;
  int count;
};

std::optional<Burst> BurstOf(const GrantedRewardData& reward, const RewardTargets& targets) {
  const std::string& id = reward.item_id;
  // A negative amount becomes 0 and 25 becomes 10, so a large reward does not flood the screen.
  const int count = std::clamp(reward.amount, 0, kMostIcons);
  // Coins fly as ten icons whatever the amount, even for a single coin.
  if (id == RewardItemIds::COIN) return Burst{targets.coins(), GetRewardIcon({RewardType::Coins, 1}), kMostIcons};
  if (id == RewardItemIds::LIVES) return Burst{targets.lives(), GetRewardIcon({RewardType::Heart, 1}), count};
  // The amount is minutes here, so it cannot serve as an icon count.
  if (id == RewardItemIds::LIVES_INFINITE) return Burst{targets.lives(), reward.sprite, 1};
  if (std::ranges::count(kPowerUpNames, id) > 0) return Burst{targets.power_ups(), reward.sprite, count};
  return std::nullopt;
}

Vec3 BurstOffset(std::size_t index, std::size_t count) {
  if (count == 1) return Vec3(0);
  // The half turn-unit puts index 0 at the top. With four rewards, index 0 gives 0.5 pi and the
  // offset (0, 300), and index 1 gives pi and (-300, 0).
  const float angle = (2 * static_cast<float>(index) / static_cast<float>(count) + 0.5f) * kPi;
  return kSpacingRadius * Vec3(std::cos(angle), std::sin(angle), 0);
}

}  // namespace

void SendRewardFX(std::span<const GrantedRewardData> rewards) {
  const RewardTargets* targets = RewardTargets::Existing();
  // Without targets there is no counter to fly to, and the call does nothing.
  if (!targets) return;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const std::optional<Burst> burst = BurstOf(rewards[i], *targets);
    if (!burst) {
      LogError("Reward ItemId {} not recognized: FX not sent when closing reward view.", rewards[i].item_id);
    } else if (burst->sprite) {
      auto* effect = PoolService::Instance()->Get<GenericParticleComponent>(EPoolId::GenericRewardFX);
      effect->SetSprite(burst->sprite);
      // The circle is divided by the length of the whole list, so a reward that is skipped leaves
      // a gap in it.
      effect->Play(targets->GenericFXStartingPoint(), burst->target, burst->count, BurstOffset(i, rewards.size()));
    }
  }
}

}  // namespace brim
