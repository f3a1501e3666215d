/*
 * Remembers engine-wide which owed entry belongs to the latest win, so that the win screen can
 * find it without being handed the id.
 */
#include "level/game/level_reward.h"

#include "core/levels/level_service.h"
#include "platform/engine.h"

namespace brim {
namespace {

struct LevelRewardEntry {
  OwedRewards::Id id = 0;
};

}  // namespace

void OweLevelReward() {
  const int reward = LevelService::Instance()->GetLevelBlueprint()->LevelRewardCurrency();
  Engine::Global<LevelRewardEntry>().id =
      OwedRewards::Instance()->Owe(OwedRewards::CoinsInSteps(reward, "end_of_level", ResourceFlowReason::Progression));
}

OwedRewards::Id OwedLevelReward() {
  OwedRewards::Id& id = Engine::Global<LevelRewardEntry>().id;
  // A fully paid entry is forgotten here, at the first question after it.
  if (id != 0 && !OwedRewards::Instance()->IsOwed(id)) id = 0;
  return id;
}

}  // namespace brim
